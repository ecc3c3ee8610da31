#pragma once

#include "PresetLists.h"
#include "appearance/DesignContext.h"
#include "appearance/VandoriumLookAndFeel.h"
#include "session/EditorSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The main window's two preset lists, "Library Presets" and "Vandorium
    Presets", with the current library's name: what they show follows the
    session, and a click, a drop or a right-click on a row goes to it.
*/
class PresetListsPanel final : public juce::Component,
                               public PresetListDropTarget,
                               private EditorSession::Listener,
                               private PresetListBoxModelListener
{
public:
    PresetListsPanel (EditorSession& session, const DesignContext& design);
    ~PresetListsPanel() override;

    /** Where the panel stands in the main window, at the window's scale. */
    juce::Rectangle<int> designBounds() const;

    void resized() override;

    /** A screen reader reads the lists as one group. */
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::group);
    }

    BXListBox& getLibraryList() noexcept { return libraryList; }
    BXListBox& getDeviceList() noexcept { return deviceList; }

    /** What a right-click on a preset offers: what applies to it. */
    juce::PopupMenu presetMenu (EditorSession::PresetList list, int index);

    void presetDropped (const BXListBox& source, int sourceRow, const BXListBox& target, int targetRow) override;

private:
    // EditorSession::Listener
    void libraryReplaced() override;
    void libraryRowsChanged (int rowToSelect) override;
    void librarySelectionCleared() override;
    void librarySelectionRestored (int row) override;
    void bankReplaced (DeviceLink::BankChange) override;
    void bankSlotChanged (int slot) override;
    void deviceSlotSelected (int slot) override;

    // PresetListBoxModelListener
    void presetSelected (BXVandoriumLibrary* library, int row) override;
    void presetMenuRequested (BXVandoriumLibrary* library, int row) override;

    EditorSession::PresetList listOf (const BXListBox& list) const;
    void installListModel (BXListBox& list);
    void showBankOrigin();
    void showLibraryName();

    EditorSession& session;
    const DesignContext design;
    VandoriumLookAndFeel scrollbarLook; // before the lists: it outlives them
    std::unique_ptr<PresetListBoxModel> libraryModel, deviceModel;
    BXListBox libraryList { design }, deviceList { design };
    juce::Label libraryName { "Library Name" };

    // Set while the panel selects a row itself, so the list's report of it
    // is not taken for the user's choice.
    bool selectingForTheSession = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetListsPanel)
};

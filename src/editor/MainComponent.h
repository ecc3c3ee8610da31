#pragma once

#include "AdvancedViewComponent.h"
#include "BasicViewComponent.h"
#include "EditorCommands.h"
#include "GlobalViewComponent.h"
#include "HeaderComponent.h"
#include "PointerWatch.h"
#include "PresetLists.h"
#include "StatusLine.h"
#include "appearance/VandoriumLookAndFeel.h"
#include "dialogs/HelpCommands.h"
#include "session/EditorSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The content of the main window: the header, the two preset lists, the
    three parameter views with their switch, and the tooltip window. It shows
    an editor session and forwards what the user does to it; the data lives
    in the session.
*/
class MainComponent final : public juce::Component,
                            public juce::DragAndDropContainer,
                            public juce::ApplicationCommandTarget,
                            private juce::Button::Listener,
                            private EditorSession::Listener,
                            private PresetListBoxModelListener,
                            public PresetListDropTarget
{
public:
    explicit MainComponent (EditorSession& session);
    ~MainComponent() override;

    //==============================================================================
    void paint (juce::Graphics&) override;

    /** The frame around the control that has the keyboard. */
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    /** Shows the view whose switch is on. */
    void showSelectedView();

    /** Creates or removes the tooltip window to match the settings. */
    void applyTooltipSetting();

    /** What "Library Manager" (the "Folder" button) opens. */
    std::function<void()>& onOpenLibraryManager() noexcept { return openLibraryManager; }

    /** What "Quit" runs: the window asks what to do with unsaved work first. */
    std::function<void()>& onQuit() noexcept { return quitRequested; }

    /** The window's commands: the menu, the buttons and the logos run them. */
    juce::ApplicationCommandManager& getCommandManager() noexcept { return commandManager; }

    // juce::ApplicationCommandTarget
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const InvocationInfo& info) override;

    /** The settings dialog, the manuals and the website ("Vandorium Logo",
        "Brax Logo" and the menu); without them those commands do nothing.
    */
    void setHelpCommands (HelpCommands* commands) noexcept { help = commands; }

    /** Shows the settings dialog modally, carries out the command that closed
        it, then matches the tooltip window to the tooltip switch.
    */
    void showSettingsDialog();
    void openMakerWebsite();

    EditorSession& getSession() noexcept { return session; }

    /** What a right-click on a preset offers: what applies to it. */
    juce::PopupMenu presetMenu (EditorSession::PresetList list, int index);
    juce::TooltipWindow* getTooltipWindow() noexcept { return tooltipWindow.get(); }

    /** Gives the name display back once the pointer has left the knob whose
        value it shows, though no word of the leaving came.
    */
    PointerWatch& getKnobPointerWatch() noexcept { return knobPointerWatch; }

    /** Shows a knob's value with its caption in the name display, as while it
        is under the mouse or turning (for milliseconds; 0: until cleared).
    */
    void showValueOf (juce::Slider& knob, int milliseconds = 0);

private:
    //==============================================================================
    void buttonClicked (juce::Button*) override;

    // EditorSession::Listener
    void presetLoaded (juce::NotificationType) override;
    void soundChanged (const CurrentSound::Changes&) override;
    void libraryReplaced() override;
    void libraryRowsChanged (int rowToSelect) override;
    void librarySelectionCleared() override;
    void librarySelectionRestored (int row) override;
    void bankReplaced (DeviceLink::BankChange) override;
    void bankSlotChanged (int slot) override;
    void syncStateChanged (DeviceLink::SyncState) override;
    void deviceSlotSelected (int slot) override;
    void connectionChanged (bool connected) override;
    void instrumentBusyChanged (bool busy) override;
    void historyChanged() override;
    void editRefusedWhileComparing() override;
    void statusReported (const juce::String& text, double progress) override;

    // The knobs' mouse: the value in the name display.
    void listenToKnobs (bool shouldListen);
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    juce::Slider* knobOf (juce::Component* component) const;

    // The lists
    void presetSelected (BXVandoriumLibrary* library, int row) override;
    void presetMenuRequested (BXVandoriumLibrary* library, int row) override;

public:
    void presetDropped (const BXListBox& source, int sourceRow, const BXListBox& target, int targetRow) override;

private:
    EditorSession::PresetList listOf (const BXListBox& list) const;

    void installListModel (BXListBox& list);
    void showBankOrigin();
    void showLibraryName();
    void showSound (const CurrentSound::Changes& changes);

    EditorSession& session;
    HelpCommands* help = nullptr;
    std::function<void()> openLibraryManager, quitRequested;
    juce::ApplicationCommandManager commandManager; // before the header, whose buttons run it

    // Declared before the children: the looks outlive every child.
    VandoriumLookAndFeel knobLook, bigKnobLook, roundButtonLook, scrollbarLook;
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;
    juce::Image basicBackground, advancedBackground, globalBackground;
    const juce::Image* currentBackground = nullptr;
    std::unique_ptr<juce::Drawable> backgroundDrawable;
    std::unique_ptr<PresetListBoxModel> libraryModel, deviceModel;

    // Children, in the order of creation and stacking.
    BasicViewComponent basicView;
    AdvancedViewComponent advancedView;
    GlobalViewComponent globalView;
    HeaderComponent header;
    juce::ToggleButton basicViewButton { "Basic View" }, advancedViewButton { "Advanced View" }, globalViewButton { "Global View" };
    BXListBox libraryList, deviceList;
    juce::Label libraryName { "Library Name" };
    StatusLine statusLine;

    // Set while the window selects a row itself, so the list's report of it
    // is not taken for the user's choice.
    bool selectingForTheSession = false;

    // Gives the name display back once the pointer is off the knob it shows.
    PointerWatch knobPointerWatch { [this]
                                    { header.clearDisplay(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};

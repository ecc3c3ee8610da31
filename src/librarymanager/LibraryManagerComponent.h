#pragma once

#include "FindPresetField.h"
#include "LibraryManagerButtons.h"
#include "LibraryManagerLists.h"
#include "appearance/DesignPanel.h"
#include "appearance/VandoriumLookAndFeel.h"
#include "editor/StatusLine.h"
#include "session/EditorSession.h"
#include "session/LibraryManagerCommands.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The library manager's content: every library beside the presets of the
    selected one, the buttons of the seven commands, drag and drop between
    the lists, the search field and the keyboard. The commands and their
    rules live in LibraryManagerCommands; this lays them out and shows what
    they changed.
*/
class LibraryManagerComponent final : public DesignPanel,
                                      public juce::DragAndDropContainer,
                                      public LibraryManagerDropTarget,
                                      private juce::FocusChangeListener,
                                      private EditorSession::Listener,
                                      private LibraryManagerCommands::Listener,
                                      private LibraryListBoxModelListener,
                                      private PresetListBoxModelListener
{
public:
    explicit LibraryManagerComponent (EditorSession& session, const DesignContext& design = DesignContext::dialogs());
    ~LibraryManagerComponent() override;

    void paint (juce::Graphics&) override;

    /** The picture's row that stretches as the window grows taller: through
        the middle of the lists, where every column is plain.
    */
    static constexpr int stretchRow = 250;
    int extraHeight() const;
    void resized() override;

    /** The control that had the keyboard last (the libraries list at
        first): it has it again once a box over the manager has closed.
        Nothing while a box is open.
    */
    juce::Component* controlToRefocus();

    /** Asks the window around the manager to close, as Escape does; nothing
        while a box of the manager is open.
    */
    void requestClose();

    /** The closing rule (see LibraryManagerCommands::close). */
    bool tryToClose() { return commands.close(); }

    void handleListDrop (BXLibraryManagerListBox& source, int sourceRow, BXLibraryManagerListBox& target, int targetRow) override;

    /** The seven commands, as their buttons run them. */
    void newLibrary() { commands.newLibrary(); }
    void renameLibrary() { commands.renameLibrary(); }
    void deleteLibrary() { commands.deleteLibrary(); }
    void importLibrary() { commands.importLibrary(); }
    void exportLibrary() { commands.exportLibrary(); }
    /** "UNDO": the newest merge, rename or deletion, one at a time. */
    void undoLastDrop() { commands.undo(); }
    void sendAll() { commands.sendAll(); }

    /** The search field: the presets list shows only the presets whose name
        contains the text (every library's with "ALL" selected); empty shows
        them all. The text stays when another library is selected.
    */
    void setSearchText (const juce::String& text);
    juce::String getSearchText() const { return findField.getText(); }

    juce::ListBox& getLibrariesList() noexcept { return librariesList; }

    /** The row of the library of that name in the libraries list, or -1. */
    int getLibraryRowOf (const juce::String& name) const { return commands.getCatalogue().rowOf (name); }

private:
    void orderFocusByColumns();
    void statusReported (const juce::String& text, double progress) override { statusLine.show (text, progress); }
    void globalFocusChanged (juce::Component* focused) override;
    void librariesChanged (int rowToSelect) override;
    void contentsChanged() override;
    void librarySelected (BXVandoriumLibrary* library) override;
    void presetSelected (BXVandoriumLibrary* library, int row) override;

    void showLibraries (int rowToSelect);
    void showPresetsOf (BXVandoriumLibrary* library);
    void applySearch();
    void updateCommandButtons();

    EditorSession& session;
    juce::WeakReference<EditorSession> sessionAlive { &session };
    StatusLine statusLine;
    LibraryManagerCommands commands { session, session.getDialogs(), *this };
    bool opening = true;
    BXVandoriumLibrary noLibrary; // what the presets list shows with no library selected

    // Before the children: the looks outlive them.
    VandoriumLookAndFeel listLook;
    std::unique_ptr<LibraryListBoxModel> librariesModel;
    std::unique_ptr<PresetListBoxModel> presetsModel;

    LibraryManagerButtons buttons { design };
    BXLibraryManagerListBox librariesList, presetsList;
    FindPresetField findField { design, listLook };
    juce::Component::SafePointer<juce::Component> lastControl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryManagerComponent)
};

#pragma once

#include "LibraryManagerLists.h"
#include "appearance/VandoriumLookAndFeel.h"
#include "dialogs/KeyboardKeeper.h"
#include "dialogs/MessageBoxLook.h"
#include "editor/StatusLine.h"
#include "session/EditorSession.h"
#include "session/LibraryCatalogue.h"
#include "session/LibraryDrops.h"
#include "session/LibraryNaming.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The library manager's content: every library beside the presets of the
    selected one, the seven commands, merging by drag and drop, an undo of every merge, rename and deletion while it is open,
    and the preview of a preset on the instrument. The rules live in
    LibraryCatalogue and LibraryDrops; this lays them out and asks the user.
*/
class LibraryManagerComponent final : public juce::Component,
                                      public juce::DragAndDropContainer,
                                      public LibraryManagerDropTarget,
                                      private juce::FocusChangeListener,
                                      private EditorSession::Listener,
                                      private LibraryListBoxModelListener,
                                      private PresetListBoxModelListener
{
public:
    explicit LibraryManagerComponent (EditorSession& session);
    ~LibraryManagerComponent() override;

    void paint (juce::Graphics&) override;

    /** The frame around the control that has the keyboard. */
    void paintOverChildren (juce::Graphics&) override;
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

    /** The closing rule: a library row other than "ALL" must be selected; it
        becomes the main window's current library. False (and a message)
        when the window must stay open.
    */
    bool tryToClose();

    void handleListDrop (BXLibraryManagerListBox& source, int sourceRow, BXLibraryManagerListBox& target, int targetRow) override;

    /** The seven commands, as their buttons run them. */
    void newLibrary();
    void renameLibrary();
    void deleteLibrary();
    void importLibrary();
    void exportLibrary();
    /** "UNDO": the newest merge, rename or deletion, one at a time. */
    void undoLastDrop();
    void sendAll();

    /** The search field: the presets list shows only the presets whose name
        contains the text (every library's with "ALL" selected); empty shows
        them all. The text stays when another library is selected.
    */
    void setSearchText (const juce::String& text);
    juce::String getSearchText() const { return findField.getText(); }

    juce::ListBox& getLibrariesList() noexcept { return librariesList; }

    /** The row of the library of that name in the libraries list, or -1. */
    int getLibraryRowOf (const juce::String& name) const { return catalogue.rowOf (name); }

private:
    /** The search field's Escape with nothing to clear closes the manager. */
    struct FieldKeys final : juce::KeyListener
    {
        explicit FieldKeys (LibraryManagerComponent& m)
            : manager (m)
        {
        }
        bool keyPressed (const juce::KeyPress& key, juce::Component*) override;
        LibraryManagerComponent& manager;
    };

    void orderFocusByColumns();
    void statusReported (const juce::String& text, double progress) override { statusLine.show (text, progress); }
    void globalFocusChanged (juce::Component* focused) override;
    void librarySelected (BXVandoriumLibrary* library) override;
    void presetSelected (BXVandoriumLibrary* library, int row) override;

    void showLibraries (int rowToSelect);
    void refreshLists();
    void renameTo (int row, const juce::String& typed, const LibraryNaming::AskAgain& askAgain);
    void offerRepair (juce::uint64 identity, const juce::String& problem);
    void exportTo (juce::uint64 identity, const juce::File& chosen);
    UserDialogs& dialogs() { return session.getDialogs(); }
    void showPresetsOf (BXVandoriumLibrary* library);
    void applySearch();
    void updateCommandButtons();
    bool report (const LibraryCatalogue::Outcome& outcome);
    juce::File startFolder() const;
    int selectedLibraryRow() const { return librariesList.getSelectedRow(); }

    EditorSession& session;
    juce::WeakReference<EditorSession> sessionAlive { &session };
    StatusLine statusLine;
    LibraryCatalogue catalogue;
    bool askAboutDamage = true;
    LibraryHistory history; // its deleted libraries' files go when the manager closes
    BXVandoriumLibrary noLibrary; // what the presets list shows with no library selected

    // Before the children: the looks outlive them.
    VandoriumLookAndFeel buttonLook, listLook;
    std::unique_ptr<juce::Drawable> background;
    std::unique_ptr<LibraryListBoxModel> librariesModel;
    std::unique_ptr<PresetListBoxModel> presetsModel;

    /** A command's button; with the keyboard, Space and Return press it. */
    struct KeyButton final : juce::ImageButton
    {
        bool keyPressed (const juce::KeyPress& key) override
        {
            if (! key.isKeyCode (juce::KeyPress::spaceKey) && ! key.isKeyCode (juce::KeyPress::returnKey))
                return juce::ImageButton::keyPressed (key);

            triggerClick();
            return true;
        }
    };

    struct Command
    {
        KeyButton button;
        juce::Label caption;
    };

    std::vector<std::unique_ptr<Command>> commands;
    BXLibraryManagerListBox librariesList, presetsList;
    juce::TextEditor findField { "Find Preset" };
    FieldKeys fieldKeys { *this };
    juce::Component::SafePointer<juce::Component> lastControl;
    CallbackGuard guard;

    Command& command (const juce::String& name);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryManagerComponent)
};

/** The modal window around the library manager. */
class LibraryManagerDialog final : public juce::DialogWindow
{
public:
    LibraryManagerDialog (EditorSession& session, juce::Component* over);
    ~LibraryManagerDialog() override;

    /** Opens the manager modally over a component; it deletes itself when closed. */
    static void open (EditorSession& session, juce::Component* over);

    void closeButtonPressed() override;

    /** Escape closes it from wherever the keyboard is in it. */
    bool keyPressed (const juce::KeyPress& key) override;

    /** Repainted whole once it is in front again: without a compositing
        window manager a closed box could stay painted over it.
    */
    void activeWindowStatusChanged() override;

    LibraryManagerComponent& getManager() noexcept { return manager; }

private:
    MessageBoxLook look; // the title bar's
    LibraryManagerComponent manager;
    std::unique_ptr<KeyboardKeeper> keeper;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryManagerDialog)
};

#pragma once

#include "CallbackGuard.h"
#include "EditorSession.h"
#include "LibraryCatalogue.h"
#include "LibraryDrops.h"
#include "LibraryHistory.h"
#include "LibraryNaming.h"
#include "UserDialogs.h"

/** The library manager without its window: the libraries it lists, the
    library selected among them, and its seven commands (NEW, RENAME,
    DELETE, LOAD, SAVE, SEND, UNDO), the merges by drop and the repair of a
    damaged library, with every refusal and question. Refusals come before
    any question; each question answers later, and the answer finds its
    library again by identity: the folder may have changed meanwhile.
    The window hears which lists to read again.
*/
class LibraryManagerCommands final
{
public:
    /** What the manager's window hears: which of its lists changed. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** The libraries were read again (one made, loaded, deleted,
            repaired or brought back): the libraries list shows them with
            that row selected, or none for -1, and the presets follow.
        */
        virtual void librariesChanged (int rowToSelect) = 0;

        /** What the libraries hold changed (a merge, a rename, an undo) in
            the same rows: every list shows what the files hold now, the
            selection kept.
        */
        virtual void contentsChanged() = 0;
    };

    LibraryManagerCommands (EditorSession& session, UserDialogs& dialogs, Listener& listener);

    LibraryCatalogue& getCatalogue() noexcept { return catalogue; }
    const LibraryCatalogue& getCatalogue() const noexcept { return catalogue; }
    const LibraryHistory& getHistory() const noexcept { return history; }

    /** The libraries list's selected row, which the commands act on: 0 for
        "ALL", -1 for none. The manager opens on the current library's row.
    */
    int getSelectedRow() const noexcept { return selectedRow; }

    /** A row chosen in the libraries list. A damaged user library is not an
        empty one: the user is told why, and offered the repair. whenSelected
        runs once the row is the selected one, before any question: the
        window shows the row's commands while the question is up.
    */
    void select (int row, const std::function<void()>& whenSelected = {});

    /** Which commands the selected row allows: only their buttons show. */
    struct Availability
    {
        bool rename = false, remove = false, save = false, undo = false, sendAll = false;
    };

    Availability available() const;

    void newLibrary();
    void renameLibrary();
    void deleteLibrary();

    /** "LOAD": a library file from anywhere copied into the library folder. */
    void importLibrary();

    /** "SAVE": a copy of the selected library, or a bank file of it. */
    void exportLibrary();

    /** "UNDO": the newest merge, rename or deletion, one at a time. */
    void undo();

    /** "SEND": the selected library as the instrument's bank. */
    void sendAll();

    /** A row dragged from one list onto a row of another (-1 for none). */
    void drop (LibraryDrops::Kind kind, int draggedRow, int targetRow);

    /** A preset of the presets list chosen: the instrument plays its own sound. */
    void preview (const BXVandoriumLibrary& library, int presetRow);

    /** The closing rule: a library row other than "ALL" must be selected; it
        becomes the main window's current library. False (and a message)
        when the manager must stay open.
    */
    bool close();

    /** Where the file choosers start. */
    juce::File startFolder() const;

    static constexpr const char* closeRefusal = "You must select a Presets Library first to close this view";

private:
    void renameTo (int row, const juce::String& typed, const LibraryNaming::AskAgain& askAgain);
    void exportTo (juce::uint64 identity, const juce::File& chosen);
    void offerRepair (juce::uint64 identity, const juce::String& problem);
    bool report (const LibraryCatalogue::Outcome& outcome);
    bool isSendable (int row) const noexcept { return row >= 1 && row < (int) catalogue.size(); }

    /** Selects a row of the libraries read again, and tells the window. */
    void showLibraries (int rowToSelect);

    EditorSession& session;
    UserDialogs& dialogs;
    Listener& listener;
    LibraryCatalogue catalogue;
    LibraryHistory history; // its deleted libraries' files go when the manager closes
    int selectedRow = -1;
    CallbackGuard guard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryManagerCommands)
};

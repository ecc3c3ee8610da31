/*
 * Carries out the library manager's commands on a LibraryCatalogue held here, with a
 * LibraryHistory for UNDO and the session for the current library, the instrument and the status
 * line. Each command reads selectedRow and refuses at once when that row does not allow it.
 * Otherwise it asks through UserDialogs, and the answer's callback, passed through guard, finds
 * its library again with rowWithIdentity and gives up on a negative row. Outcomes go through
 * report, which chooses between an error box and a status line. The Listener then hears either
 * that the libraries were read again (showLibraries) or that their contents changed in the same
 * rows.
 */
#include "LibraryManagerCommands.h"

#include "model/AppFolders.h"

// The catalogue is built from the session's library folder and resource folder before the body
// runs, so rowOf below already sees the folder's libraries.
LibraryManagerCommands::LibraryManagerCommands (EditorSession& s, UserDialogs& d, Listener& l)
    : session (s)
    , dialogs (d)
    , listener (l)
    , catalogue (s.getSettings().libraryFolder, s.getSettings().getResourceFolder())
{
    // Every rename the catalogue reports reaches the session with the old and new names.
    catalogue.onRenamed = [this] (const juce::String& oldName, const juce::String& newName)
    { session.libraryRenamed (oldName, newName); };

    // Whatever rowOf gives for the current library's name becomes the starting selection. The
    // commands test that row themselves, so a row no command accepts only disables them.
    selectedRow = catalogue.rowOf (session.getSettings().currentLibraryName);
}

//==============================================================================
void LibraryManagerCommands::select (int row, const std::function<void()>& whenSelected)
{
    // The row is stored before whenSelected runs and before any repair question, so both already
    // see it as the selection.
    selectedRow = row;

    // whenSelected is optional: an empty std::function is skipped.
    if (whenSelected != nullptr)
        whenSelected();

    // An unreadable library is not an empty one: say so, and offer the rescue.
    if (const auto problem = catalogue.problemOf (row); problem.isNotEmpty() && catalogue.isUserLibrary (row))
        offerRepair (catalogue.identityOf (row), problem);
}

LibraryManagerCommands::Availability LibraryManagerCommands::available() const
{
    const auto row = selectedRow;
    // RENAME and DELETE share one test, isUserLibrary. SAVE follows canExport, and UNDO needs only
    // some record in the history. SEND needs a row from 1 to the last, so row 0 ("ALL") and -1
    // never allow it.
    return { catalogue.isUserLibrary (row), catalogue.isUserLibrary (row), catalogue.canExport (row), history.hasRecord(), isSendable (row) };
}

void LibraryManagerCommands::showLibraries (int rowToSelect)
{
    // The selection is set before the listener is told, so a window reading getSelectedRow during
    // librariesChanged sees the new row.
    selectedRow = rowToSelect;
    listener.librariesChanged (rowToSelect);
}

bool LibraryManagerCommands::report (const LibraryCatalogue::Outcome& outcome)
{
    // An error always wins and is shown in a box, even on an outcome marked done. A status line
    // appears only for a done outcome whose status is not empty.
    if (outcome.error.isNotEmpty())
        dialogs.showNotice ("Error", outcome.error);
    else if (outcome.done && outcome.status.isNotEmpty())
        session.reportStatus (outcome.status);

    // The result is done alone, whatever was shown, so callers decide on their next step from
    // success only.
    return outcome.done;
}

juce::File LibraryManagerCommands::startFolder() const
{
    // The choosers go on from the folder last used with them.
    const juce::File libraries (catalogue.getLibraryFolder());
    // When the library folder is missing or is not a directory, the choosers start in the
    // documents folder instead.
    return libraries.isDirectory() ? libraries : AppFolders::current().documents;
}

// It takes the identity rather than the row, so the answer to the question can find the library
// again after the folder changed.
void LibraryManagerCommands::offerRepair (juce::uint64 identity, const juce::String& problem)
{
    const auto& library = catalogue.getLibrary ((size_t) catalogue.rowWithIdentity (identity));
    // The wording depends on getKeptElementCount. Above zero, part of the file was read ("could
    // not be read in full"); at zero, nothing was. The problem text completes the sentence after
    // "its file".
    const auto message = "The library '" + library.getName() + (library.getKeptElementCount() > 0 ? "' could not be read in full: its file " : "' could not be read: its file ") + problem + ".\n\n"
                         + "\"Repair\" keeps every intact preset in it and keeps the original file as a .bak copy beside it.";

    // Choice 1 is "Repair". "Leave it", any other answer, or a library gone by the time of the
    // answer does nothing.
    dialogs.choose ("Damaged library", message, { "Leave it", "Repair" }, guard ([this, identity] (int choice)
                                                                                 {
                                                                                     const auto row = catalogue.rowWithIdentity (identity);

                                                                                     if (choice != 1 || row < 0)
                                                                                         return;

                                                                                     const auto outcome = catalogue.repairLibrary (row);

                                                                                     // A failed repair is reported like any outcome. A
                                                                                     // done one shows its information in a notice, not a
                                                                                     // status line, and then the libraries are read again
                                                                                     // with the outcome's row selected.
                                                                                     if (! outcome.done)
                                                                                     {
                                                                                         report (outcome);
                                                                                         return;
                                                                                     }

                                                                                     dialogs.showNotice ("Information", outcome.information);
                                                                                     showLibraries (outcome.selectedRow); }));
}

void LibraryManagerCommands::preview (const BXVandoriumLibrary& library, int presetRow)
{
    // A presetRow outside the library, such as -1 for no selection, is ignored.
    if (presetRow >= 0 && presetRow < (int) library.presets.size())
        session.previewPreset (library.presets[(size_t) presetRow]);
}

bool LibraryManagerCommands::close()
{
    // Closing uses the same rule as SEND. With row 0 ("ALL") or -1 selected, the refusal box shows
    // and the manager stays open.
    if (! isSendable (selectedRow))
    {
        dialogs.showNotice ("Error", closeRefusal);
        return false;
    }

    // The selected library becomes the session's current one before true lets the window close.
    session.setCurrentLibrary (catalogue.getLibrary ((size_t) selectedRow));
    return true;
}

//==============================================================================
void LibraryManagerCommands::newLibrary()
{
    // The prompt opens on the catalogue's proposed name. An outcome marked retypeName brings the
    // prompt back with the error above the question, holding the typed text, instead of an error
    // box.
    LibraryNaming::ask (dialogs, { "New Library", "Enter the new library name" }, catalogue.proposeNewName(), guard ([this] (const juce::String& typed, const LibraryNaming::AskAgain& askAgain)
                                                                                                                     {
                                                                                                                         const auto outcome = catalogue.createLibrary (typed);

                                                                                                                         if (outcome.retypeName)
                                                                                                                         {
                                                                                                                             askAgain (outcome.error);
                                                                                                                             return;
                                                                                                                         }

                                                                                                                         // report runs first, so its message shows in every
                                                                                                                         // case. The list is read again on success and also
                                                                                                                         // on a failure that still names a row. For example,
                                                                                                                         // done false with selectedRow 3 rereads the list,
                                                                                                                         // while done false with selectedRow -1 leaves it
                                                                                                                         // alone.
                                                                                                                         if (report (outcome) || outcome.selectedRow >= 0)
                                                                                                                             showLibraries (outcome.selectedRow); }));
}

void LibraryManagerCommands::renameLibrary()
{
    const auto row = selectedRow;

    // Only user libraries can be renamed; any other row stops here without a message.
    if (! catalogue.isUserLibrary (row))
        return;

    // The identity is taken now because the answer may come after the folder changed. Each
    // attempt, retyped ones included, looks the row up again.
    const auto identity = catalogue.identityOf (row);

    LibraryNaming::ask (dialogs, { "Rename a library", "Library name" }, catalogue.getLibrary ((size_t) row).getName(), guard ([this, identity] (const juce::String& typed, const LibraryNaming::AskAgain& askAgain)
                                                                                                                               {
                                                                                                                                   // A library gone meanwhile ends the attempt
                                                                                                                                   // silently, and the prompt does not come back.
                                                                                                                                   if (const auto now = catalogue.rowWithIdentity (identity); now >= 0)
                                                                                                                                       renameTo (now, typed, askAgain); }));
}

void LibraryManagerCommands::renameTo (int row, const juce::String& typed, const LibraryNaming::AskAgain& askAgain)
{
    // The identity is read both before and after renameLibrary, because the record keeps both and
    // the library's identity may differ after the rename.
    const auto identityBefore = catalogue.identityOf (row);
    const auto oldName = catalogue.getLibrary ((size_t) row).getName();
    const auto outcome = catalogue.renameLibrary (row, typed);

    // A name the user can correct returns to the prompt. Nothing is recorded or reported, and the
    // lists stay as they are.
    if (outcome.retypeName)
    {
        askAgain (outcome.error);
        return;
    }

    // Only a done rename is recorded. Its new name is read back from the catalogue rather than
    // taken from typed, so the record holds the name the library actually got.
    if (outcome.done)
        history.keep (LibraryHistory::Rename { identityBefore, catalogue.identityOf (row), oldName, catalogue.getLibrary ((size_t) row).getName() });

    report (outcome);
    // Any outcome that was not a retype makes the lists show what the files hold now, with the
    // selection kept.
    listener.contentsChanged();
}

void LibraryManagerCommands::deleteLibrary()
{
    const auto row = selectedRow;

    if (! catalogue.isUserLibrary (row))
        return;

    const auto identity = catalogue.identityOf (row);
    // The question names the library as it is when asked.
    const auto question = "Are you sure to delete the selected library\n'" + catalogue.getLibrary ((size_t) row).getName() + "'\n(UNDO brings it back while this window stays open) ?";

    dialogs.confirm (question, guard ([this, identity] (bool yes)
                                      {
                                          // Only the library the user agreed to delete.
                                          if (const auto now = catalogue.rowWithIdentity (identity); yes && now >= 0)
                                          {
                                              // The deletion goes through the history, which keeps
                                              // the file aside and records the step so that UNDO
                                              // can bring it back. Afterwards no row is selected.
                                              report (history.deleteLibrary (catalogue, now));
                                              showLibraries (-1);
                                          } }));
}

void LibraryManagerCommands::importLibrary()
{
    // The chooser accepts library files and bank files ending in .syx in either case. Cancel gives
    // no file and does nothing.
    dialogs.chooseFileToOpen ("Please select the Vandorium Library you want to load...", startFolder(), "*.vandorium;*.syx;*.SYX", guard ([this] (std::optional<juce::File> chosen)
                                                                                                                                          {
                                                                                                                                              if (! chosen.has_value())
                                                                                                                                                  return;

                                                                                                                                              const auto outcome = catalogue.importLibrary (*chosen);
                                                                                                                                              report (outcome);

                                                                                                                                              // Only a done import reads the libraries again,
                                                                                                                                              // selecting the row the outcome names.
                                                                                                                                              if (outcome.done)
                                                                                                                                                  showLibraries (outcome.selectedRow); }));
}

void LibraryManagerCommands::exportLibrary()
{
    const auto row = selectedRow;

    if (! catalogue.canExport (row))
        return;

    const auto identity = catalogue.identityOf (row);
    // The suggested file sits in startFolder, named after the library with the library file
    // extension.
    const auto suggested = startFolder().getChildFile (catalogue.getLibrary ((size_t) row).getName() + BXVandoriumLibrary::fileExtension);

    dialogs.chooseFileToSave ("Save a copy of the library (name it .syx for a bank file)", suggested, "*.vandorium;*.syx;*.SYX", guard ([this, identity] (std::optional<juce::File> chosen)
                                                                                                                                        {
                                                                                                                                            // Only the identity goes on with the chosen file,
                                                                                                                                            // not the row, since the chooser may answer after
                                                                                                                                            // the folder changed.
                                                                                                                                            if (chosen.has_value())
                                                                                                                                                exportTo (identity, *chosen); }));
}

void LibraryManagerCommands::exportTo (juce::uint64 identity, const juce::File& chosen)
{
    const auto row = catalogue.rowWithIdentity (identity);

    // A library gone while the chooser was open ends the export silently.
    if (row < 0)
        return;

    // A bank holds 32 presets: a longer library is not silently cut short.
    const auto question = LibraryCatalogue::bankFileQuestion (catalogue.getLibrary ((size_t) row));

    // No question is asked when the chosen file is not a bank file or bankFileQuestion returns
    // empty; both go straight to exportLibrary.
    if (! LibraryCatalogue::isBankFile (chosen) || question.isEmpty())
    {
        report (catalogue.exportLibrary (row, chosen));
        return;
    }

    // chosen is captured by value so that the file is still known when the answer comes; the row
    // is looked up again then.
    dialogs.confirm (question, guard ([this, identity, chosen] (bool yes)
                                      {
                                          if (const auto now = catalogue.rowWithIdentity (identity); yes && now >= 0)
                                              report (catalogue.exportLibrary (now, chosen)); }));
}

void LibraryManagerCommands::undo()
{
    // Refused before the question when it cannot be done.
    if (const auto refusal = history.refusal (catalogue); refusal.isNotEmpty())
    {
        dialogs.showNotice ("Error", refusal);
        return;
    }

    // The question names the newest record's step. The history acts only after a yes.
    dialogs.confirm (history.question(), guard ([this] (bool yes)
                                                {
                                                    if (! yes)
                                                        return;

                                                    const auto outcome = history.undo (catalogue);
                                                    // A refused or failed undo keeps its record, so UNDO
                                                    // can be tried again. Either way report shows the
                                                    // outcome before the lists are refreshed.
                                                    report (outcome);

                                                    // A library brought back is shown selected.
                                                    if (outcome.done && outcome.selectedRow >= 0 && outcome.selectedRow != selectedRow)
                                                        showLibraries (outcome.selectedRow);
                                                    else
                                                        listener.contentsChanged(); }));
}

void LibraryManagerCommands::sendAll()
{
    const auto row = selectedRow;

    // Rows 0 and -1 and any row past the end stop here without a message.
    if (! isSendable (row))
        return;

    // auto drops the reference, so library is a copy. Captured by value, it is what is sent on
    // yes, even if the folder changes while the question is up.
    const auto library = catalogue.getLibrary ((size_t) row);

    // Refused at once: there is nothing to ask when it cannot be sent.
    if (! session.canSendLibrary (library))
        return;

    dialogs.confirm (LibraryCatalogue::sendAllQuestion (library), guard ([this, library] (bool yes)
                                                                         {
                                                                             if (yes)
                                                                                 session.sendLibraryToDevice (library); }));
}

void LibraryManagerCommands::drop (LibraryDrops::Kind kind, int draggedRow, int targetRow)
{
    // decide turns the drag into a refusal, a question or neither. The selected row, the two rows
    // and the catalogue all go into that choice.
    auto decision = LibraryDrops::decide (kind, selectedRow, draggedRow, targetRow, catalogue);

    if (decision.refusal.isNotEmpty())
    {
        dialogs.showNotice ("Error", decision.refusal);
        return;
    }

    // With no refusal and no question, the drop ends silently.
    if (decision.question.isEmpty())
        return;

    // Identities are taken now because the confirmation may answer after rows have moved.
    const auto targetIdentity = catalogue.identityOf (decision.targetRow);
    const auto sourceIdentity = catalogue.identityOf (decision.sourceRow);

    dialogs.confirm (decision.question, guard ([this, decision, targetIdentity, sourceIdentity] (bool yes) mutable
                                               {
                                                   // The rows as they are now: the answer may come late.
                                                   decision.targetRow = catalogue.rowWithIdentity (targetIdentity);
                                                   decision.sourceRow = sourceIdentity == 0 ? 0 : catalogue.rowWithIdentity (sourceIdentity);

                                                   // The decision is a mutable copy in this callback,
                                                   // so its rows are refreshed here before use. A no,
                                                   // or either library gone, ends the drop with nothing
                                                   // written.
                                                   if (! yes || decision.targetRow < 0 || decision.sourceRow < 0)
                                                       return;

                                                   // apply is handed the history so that the step it
                                                   // takes can be recorded for UNDO. The lists are then
                                                   // refreshed in the same rows.
                                                   report (LibraryDrops::apply (decision, catalogue, history));
                                                   listener.contentsChanged(); }));
}

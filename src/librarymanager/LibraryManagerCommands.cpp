/*
 * Each command asks through an asynchronous dialog and does its work in the answer's callback,
 * wrapped in guard. Before asking, a command records the library's identity from the catalogue. In
 * the answer, it finds the row again with rowWithIdentity and drops the command if the library is
 * gone. Outcomes go through report, and the lists are then refreshed with refreshLists or
 * reselected with showLibraries. Changes that UNDO can reverse are kept in history: renames
 * directly, deletions through history.deleteLibrary, and drops through LibraryDrops::apply.
 */
#include "LibraryManagerComponent.h"

// The manager's commands as the user answers their boxes: make, rename and
// delete libraries, load and save files, undo, send, and drops on the lists.
// Every answer finds its library again by identity: the folder may have
// changed while a box was open.

void LibraryManagerComponent::newLibrary()
{
    // The dialog proposes a fresh name. When the catalogue asks for the name to be retyped, the
    // question reopens with its error instead of ending.
    LibraryNaming::ask (dialogs(), { "New Library", "Enter the new library name" }, catalogue.proposeNewName(), guard ([this] (const juce::String& typed, const LibraryNaming::AskAgain& askAgain)
                                                                                                                       {
                                                                                                                          const auto outcome = catalogue.createLibrary (typed);

                                                                                                                          if (outcome.retypeName)
                                                                                                                          {
                                                                                                                              askAgain (outcome.error);
                                                                                                                              return;
                                                                                                                          }

                                                                                                                          // The libraries are shown again when report returns
                                                                                                                          // true, or when the outcome names a row to select.
                                                                                                                          if (report (outcome) || outcome.selectedRow >= 0)
                                                                                                                              showLibraries (outcome.selectedRow); }));
}

void LibraryManagerComponent::renameLibrary()
{
    const auto row = selectedLibraryRow();

    // A row that is not a user library is left alone.
    if (! catalogue.isUserLibrary (row))
        return;

    const auto identity = catalogue.identityOf (row);

    LibraryNaming::ask (dialogs(), { "Rename a library", "Library name" }, catalogue.getLibrary ((size_t) row).getName(), guard ([this, identity] (const juce::String& typed, const LibraryNaming::AskAgain& askAgain)
                                                                                                                                 {
                                                                                                                                     // If the library was removed while the box was open,
                                                                                                                                     // the typed name is dropped.
                                                                                                                                     if (const auto now = catalogue.rowWithIdentity (identity); now >= 0)
                                                                                                                                         renameTo (now, typed, askAgain); }));
}

void LibraryManagerComponent::renameTo (int row, const juce::String& typed, const LibraryNaming::AskAgain& askAgain)
{
    // Both identities and both names go into history, so UNDO can find the library after the
    // rename and give back its old name.
    const auto identityBefore = catalogue.identityOf (row);
    const auto oldName = catalogue.getLibrary ((size_t) row).getName();
    const auto outcome = catalogue.renameLibrary (row, typed);

    if (outcome.retypeName)
    {
        askAgain (outcome.error);
        return;
    }

    // Only a rename that was done is kept for undo; report and the refresh happen in every case.
    if (outcome.done)
        history.keep (LibraryHistory::Rename { identityBefore, catalogue.identityOf (row), oldName, catalogue.getLibrary ((size_t) row).getName() });

    report (outcome);
    refreshLists();
}

void LibraryManagerComponent::deleteLibrary()
{
    const auto row = selectedLibraryRow();

    if (! catalogue.isUserLibrary (row))
        return;

    const auto identity = catalogue.identityOf (row);
    const auto question = "Are you sure to delete the selected library\n'" + catalogue.getLibrary ((size_t) row).getName() + "'\n(UNDO brings it back while this window stays open) ?";

    dialogs().confirm (question, guard ([this, identity] (bool yes)
                                        {
                                            // Only the library the user agreed to delete.
                                            if (const auto now = catalogue.rowWithIdentity (identity); yes && now >= 0)
                                            {
                                                // The deletion goes through history so UNDO can
                                                // bring the library back. Showing the libraries with
                                                // -1 leaves none selected.
                                                report (history.deleteLibrary (catalogue, now));
                                                showLibraries (-1);
                                            } }));
}

void LibraryManagerComponent::importLibrary()
{
    dialogs().chooseFileToOpen ("Please select the Vandorium Library you want to load...", startFolder(), "*.vandorium;*.syx;*.SYX", guard ([this] (std::optional<juce::File> chosen)
                                                                                                                                            {
                                                                                                                                               // A cancelled choice arrives as an empty optional
                                                                                                                                               // and does nothing.
                                                                                                                                               if (! chosen.has_value())
                                                                                                                                                   return;

                                                                                                                                               const auto outcome = catalogue.importLibrary (*chosen);
                                                                                                                                               report (outcome);

                                                                                                                                               // The libraries are shown again only when the import
                                                                                                                                               // was done.
                                                                                                                                               if (outcome.done)
                                                                                                                                                   showLibraries (outcome.selectedRow); }));
}

void LibraryManagerComponent::exportLibrary()
{
    const auto row = selectedLibraryRow();

    // canExport decides which rows may be exported at all.
    if (! catalogue.canExport (row))
        return;

    const auto identity = catalogue.identityOf (row);
    // The suggested file is named after the library, with the library file extension, in the start
    // folder.
    const auto suggested = startFolder().getChildFile (catalogue.getLibrary ((size_t) row).getName() + BXVandoriumLibrary::fileExtension);

    dialogs().chooseFileToSave ("Save a copy of the library (name it .syx for a bank file)", suggested, "*.vandorium;*.syx;*.SYX", guard ([this, identity] (std::optional<juce::File> chosen)
                                                                                                                                          {
                                                                                                                                              // Only the identity is passed on: exportTo finds the
                                                                                                                                              // row again, since the answer may come after the
                                                                                                                                              // catalogue has changed.
                                                                                                                                              if (chosen.has_value())
                                                                                                                                                  exportTo (identity, *chosen); }));
}

void LibraryManagerComponent::exportTo (juce::uint64 identity, const juce::File& chosen)
{
    const auto row = catalogue.rowWithIdentity (identity);

    if (row < 0)
        return;

    // A bank holds 32 presets: a longer library is not silently cut short.
    const auto question = LibraryCatalogue::bankFileQuestion (catalogue.getLibrary ((size_t) row));

    // When the target is not a bank file, or the library raises no question, the export runs at
    // once without asking.
    if (! LibraryCatalogue::isBankFile (chosen) || question.isEmpty())
    {
        report (catalogue.exportLibrary (row, chosen));
        return;
    }

    // Otherwise the export waits for a yes, and the row is looked up once more after the answer.
    dialogs().confirm (question, guard ([this, identity, chosen] (bool yes)
                                        {
                                            if (const auto now = catalogue.rowWithIdentity (identity); yes && now >= 0)
                                                report (catalogue.exportLibrary (now, chosen)); }));
}

void LibraryManagerComponent::undoLastDrop()
{
    // Refused before the question when it cannot be done.
    if (const auto refusal = history.refusal (catalogue); refusal.isNotEmpty())
    {
        dialogs().showNotice ("Error", refusal);
        return;
    }

    dialogs().confirm (history.question(), guard ([this] (bool yes)
                                                  {
                                                                                    if (! yes)
                                                                                        return;

                                                                                    // undo works on the catalogue as it is when the
                                                                                    // answer comes, not as it was when the question
                                                                                    // opened.
                                                                                    const auto outcome = history.undo (catalogue);
                                                                                    report (outcome);

                                                                                    // A library brought back is shown selected.
                                                                                    if (outcome.done && outcome.selectedRow >= 0 && outcome.selectedRow != selectedLibraryRow())
                                                                                        showLibraries (outcome.selectedRow);
                                                                                    else
                                                                                        refreshLists(); }));
}

void LibraryManagerComponent::sendAll()
{
    const auto row = selectedLibraryRow();

    // Row 0 is never sent, and neither is a negative row or a row past the catalogue's end.
    if (row < 1 || row >= (int) catalogue.size())
        return;

    // auto makes library a copy, and the answer's lambda captures it by value, so the send uses
    // the library as it was when the question was asked.
    const auto library = catalogue.getLibrary ((size_t) row);

    // Refused at once: there is nothing to ask when it cannot be sent.
    if (! session.canSendLibrary (library))
        return;

    dialogs().confirm (LibraryCatalogue::sendAllQuestion (library), guard ([this, library] (bool yes)
                                                                           {
                                                                               if (yes)
                                                                                   session.sendLibraryToDevice (library); }));
}

void LibraryManagerComponent::handleListDrop (BXLibraryManagerListBox& source, int sourceRow, BXLibraryManagerListBox& target, int targetRow)
{
    using LibraryDrops::Kind;
    std::optional<Kind> kind;

    // Only three drop pairs are handled: a preset onto the library list, a library onto the
    // library list, and a library onto the preset list. Any other pair is ignored.
    if (&source == &presetsList && &target == &librariesList)
        kind = Kind::presetOntoLibrary;
    else if (&source == &librariesList && &target == &librariesList)
        kind = Kind::libraryOntoLibrary;
    else if (&source == &librariesList && &target == &presetsList)
        kind = Kind::libraryOntoPresets;

    if (! kind.has_value())
        return;

    // decide gives a refusal, a question, or neither. With neither, the drop ends without doing
    // anything.
    auto decision = LibraryDrops::decide (*kind, selectedLibraryRow(), sourceRow, targetRow, catalogue);

    if (decision.refusal.isNotEmpty())
    {
        dialogs().showNotice ("Error", decision.refusal);
        return;
    }

    if (decision.question.isEmpty())
        return;

    // Identities are taken from the decided rows, not the raw drop rows, so the answer can find
    // the same libraries again.
    const auto targetIdentity = catalogue.identityOf (decision.targetRow);
    const auto sourceIdentity = catalogue.identityOf (decision.sourceRow);

    dialogs().confirm (decision.question, guard ([this, decision, targetIdentity, sourceIdentity] (bool yes) mutable
                                                 {
                                                     // The rows as they are now: the answer may come late.
                                                     decision.targetRow = catalogue.rowWithIdentity (targetIdentity);
                                                     // A source identity of 0 maps back to row 0 without
                                                     // a lookup; any other identity is looked up like the
                                                     // target's.
                                                     decision.sourceRow = sourceIdentity == 0 ? 0 : catalogue.rowWithIdentity (sourceIdentity);

                                                     // A no, or either library gone (a row of -1), ends
                                                     // the drop.
                                                     if (! yes || decision.targetRow < 0 || decision.sourceRow < 0)
                                                         return;

                                                     // history is passed along with the drop, and UNDO
                                                     // later reads it from there.
                                                     report (LibraryDrops::apply (decision, catalogue, history));
                                                     refreshLists(); }));
}

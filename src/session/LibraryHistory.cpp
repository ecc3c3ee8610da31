/*
 * Keeps the library manager's undo stack of merges, renames and deletions, each tied to a library
 * by identity rather than by row. refusal checks the last record against the catalogue as it is
 * now, question words it for a confirmation, and undo reverts it and pops it only on success. A
 * deletion through deleteLibrary moves the file aside instead of removing it, so undo can move it
 * back; the destructor deletes those kept files, so deletions can be undone only while the history
 * exists.
 */
#include "LibraryHistory.h"

#include "StartUpLibrary.h"
#include "model/SafeFileWriter.h"

namespace
{
juce::String goneSince (const juce::String& name)
{
    return "The library '" + name + "' was deleted, renamed or replaced since: nothing was undone.";
}

juce::String nameTakenNow (const juce::String& name)
{
    return "A library called '" + name + "' exists now: nothing was undone.";
}

// Visit merges several lambdas into one overload set for std::visit, one handler for each record
// type.
template <class... Handlers>
struct Visit : Handlers...
{
    using Handlers::operator()...;
};

// This deduction guide lets Visit { ... } deduce its handler types from the lambdas.
template <class... Handlers>
Visit (Handlers...) -> Visit<Handlers...>;
} // namespace

LibraryHistory::~LibraryHistory()
{
    // Only Deletion records own a file, the kept copy, which is removed here.
    for (const auto& record : records)
        if (const auto* deletion = std::get_if<Deletion> (&record))
            deletion->kept.deleteFile();
}

LibraryCatalogue::Outcome LibraryHistory::deleteLibrary (LibraryCatalogue& catalogue, int row)
{
    // Factory libraries and "ALL" cannot be deleted, so an empty outcome is returned.
    if (! catalogue.isUserLibrary (row))
        return {};

    const auto& library = catalogue.getLibrary ((size_t) row);
    const auto path = library.getFilePath();
    const auto file = fileForPath (path);

    // Aside in the same folder, under a name no listing takes for a library.
    const auto kept = StartUpLibrary::keptAsideFileFor (file);
    // When the file does not exist, kept is an empty File: the catalogue then deletes without
    // moving anything, and no record is kept.
    Deletion deletion { catalogue.identityOf (row), library.getName(), path, file.exists() ? kept : juce::File() };
    const auto outcome = catalogue.deleteLibrary (row, deletion.kept);

    // A record is pushed only when the deletion succeeded and the file was moved aside, so every
    // Deletion record refers to a kept file.
    if (outcome.done && deletion.kept != juce::File())
        records.push_back (std::move (deletion));

    return outcome;
}

// An empty result means the last record may be undone; older records are not examined.
juce::String LibraryHistory::refusal (const LibraryCatalogue& catalogue) const
{
    if (records.empty())
        return "Nothing to undo";

    return std::visit (Visit { [&catalogue] (const Merge& merge) -> juce::String
                               {
                                   // If the identity is no longer found, the library was deleted,
                                   // renamed or replaced. If its presets differ from merge.after,
                                   // it was edited after the merge; for example, one preset added
                                   // later is enough to refuse.
                                   const auto row = catalogue.rowWithIdentity (merge.identity);
                                   const auto& name = merge.before.getName();

                                   if (row < 0)
                                       return "The library '" + name + "' was deleted, renamed or replaced since the merge: nothing was undone.";

                                   if (catalogue.getLibraries()[(size_t) row].presets != merge.after)
                                       return "The library '" + name + "' has changed since the merge: nothing was undone.";

                                   return {};
                               },
                               [&catalogue] (const Rename& rename) -> juce::String
                               {
                                   // The renamed library must still exist under its new identity.
                                   // The old name must be free both in the list and as a file on
                                   // disk.
                                   if (catalogue.rowWithIdentity (rename.identityAfter) < 0)
                                       return goneSince (rename.newName);

                                   if (catalogue.rowOf (rename.oldName) >= 0 || fileForPath (catalogue.getLibraryFolder() + rename.oldName + BXVandoriumLibrary::fileExtension).exists())
                                       return nameTakenNow (rename.oldName);

                                   return {};
                               },
                               [] (const Deletion& deletion) -> juce::String
                               {
                                   // The kept file must still be there, and nothing may have taken
                                   // the original path since.
                                   if (! deletion.kept.existsAsFile())
                                       return "The deleted library '" + deletion.name + "' could not be kept: nothing was undone.";

                                   if (fileForPath (deletion.path).exists())
                                       return nameTakenNow (deletion.name);

                                   return {};
                               } },
                       records.back());
}

juce::String LibraryHistory::question() const
{
    if (records.empty())
        return {};

    const auto quoted = [] (const juce::String& name)
    { return "'" + name + "'"; };

    return std::visit (Visit { [&quoted] (const Merge& merge) -> juce::String
                               {
                                   const auto& before = merge.before.presets;
                                   // added is the difference in preset counts. For example, with
                                   // 10 presets before and 13 after, the question names "3
                                   // presets". With exactly 1, it names the appended preset, which
                                   // is the last in after. With fewer than 1, it uses the generic
                                   // wording.
                                   const auto added = (int) merge.after.size() - (int) before.size();
                                   const auto target = quoted (merge.before.getName());

                                   if (added < 1)
                                       return "Undo the merge into library " + target + "?";

                                   const auto what = added == 1 ? "preset " + quoted (merge.after.back().name) : juce::String (added) + " presets";
                                   return "Undo the addition of " + what + " to library " + target + "?";
                               },
                               [&quoted] (const Rename& rename) -> juce::String
                               { return "Undo the renaming of library " + quoted (rename.oldName) + " to " + quoted (rename.newName) + "?"; },
                               [&quoted] (const Deletion& deletion) -> juce::String
                               { return "Undo the deletion of library " + quoted (deletion.name) + "?"; } },
                       records.back());
}

LibraryCatalogue::Outcome LibraryHistory::undo (LibraryCatalogue& catalogue)
{
    // Because refusal runs first, each handler below may assume its library is found and its old
    // name or path is free.
    if (const auto why = refusal (catalogue); why.isNotEmpty())
        return { false, why, -1 };

    auto outcome = std::visit (Visit { [&catalogue] (const Merge& merge) -> LibraryCatalogue::Outcome
                                       {
                                           const auto row = catalogue.rowWithIdentity (merge.identity);
                                           auto& library = catalogue.getLibrary ((size_t) row);
                                           // The current state is kept so that a failed save
                                           // leaves the list matching the file.
                                           const auto current = library;
                                           library.presets = merge.before.presets;

                                           if (! library.save())
                                           {
                                               library = current;
                                               return { false, "The library file could not be written:\n" + library.getFilePath() + writeFailureLine(), row };
                                           }

                                           catalogue.rebuildAll();
                                           return { true, {}, row };
                                       },
                                       [&catalogue] (const Rename& rename) -> LibraryCatalogue::Outcome
                                       {
                                           const auto row = catalogue.rowWithIdentity (rename.identityAfter);
                                           // The rename back goes through the catalogue, with the
                                           // same name rules and file move as a rename the user
                                           // makes.
                                           auto renamed = catalogue.renameLibrary (row, rename.oldName);

                                           // The same library as before the rename, to the records older than it.
                                           if (renamed.done)
                                               catalogue.adoptIdentity (row, rename.identityBefore);

                                           return renamed;
                                       },
                                       [&catalogue] (const Deletion& deletion) -> LibraryCatalogue::Outcome
                                       {
                                           if (! deletion.kept.moveFileTo (fileForPath (deletion.path)))
                                               return { false, "The deleted library could not be put back:\n" + deletion.path, -1 };

                                           // The identity is adopted by path before reload, so the
                                           // reloaded library gets its old identity back and older
                                           // records find it again.
                                           catalogue.adoptIdentity (deletion.path, deletion.identity);
                                           catalogue.reload();
                                           return { true, {}, catalogue.rowWithIdentity (deletion.identity) };
                                       } },
                               records.back());

    // A failed undo keeps its record, so it can be tried again.
    if (outcome.done)
        records.pop_back();

    return outcome;
}

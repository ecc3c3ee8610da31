/*
 * Turns a drag and drop in the library manager into a refusal, a question, or nothing, and applies
 * a confirmed drop as a merge. decide chooses one of three rule functions by Kind; each checks its
 * rules in a fixed order, so the first failing rule picks the message. apply checks the rows
 * again, appends the presets to the target library, saves it, records a Merge in the history and
 * rebuilds "ALL". Row 0 is "ALL", so every rule refuses a target at row 0.
 */
#include "LibraryDrops.h"
#include "model/SafeFileWriter.h"

namespace LibraryDrops
{
namespace
{
// A refusal carries no rows, so apply ignores it because its question is empty.
Decision refuse (const juce::String& text)
{
    Decision decision;
    decision.refusal = text;
    return decision;
}

bool isRow (int row, const LibraryCatalogue& catalogue)
{
    return row >= 0 && row < (int) catalogue.size();
}

juce::String libraryQuestion (const juce::String& sourceName, const juce::String& targetName)
{
    return "Are you sure to add the content of library\n'" + sourceName + "'\nto the library\n'" + targetName + "' ?";
}

// The order is: the target exists, the target is a user library, the target differs from the
// selected library, then the dragged preset lies within the selected library's presets.
Decision presetOntoLibrary (int selectedRow, int draggedRow, int targetRow, const LibraryCatalogue& catalogue)
{
    if (! isRow (targetRow, catalogue))
        return refuse ("You must drop a preset on a library");

    const auto& target = catalogue.getLibraries()[(size_t) targetRow];

    if (targetRow <= 0 || target.isVirtual || target.isFactory)
        return refuse (target.isVirtual ? "You can't add a preset to 'ALL'" : "You can't add a preset to a factory library");

    if (targetRow == selectedRow)
        return refuse ("You can't add a preset from a library to the same library");

    // The presets list shows the selected library: the dragged row is one of its presets.
    if (! isRow (selectedRow, catalogue) || draggedRow < 0
        || draggedRow >= (int) catalogue.getLibraries()[(size_t) selectedRow].presets.size())
        return {};

    const auto& preset = catalogue.getLibraries()[(size_t) selectedRow].presets[(size_t) draggedRow];
    // The fields are refusal, question, targetRow, sourceRow (the selected library) and presetRow
    // (the dragged preset).
    return { {}, "Are you sure to add the preset\n'" + preset.name + "'\nto the library\n'" + target.getName() + "' ?", targetRow, selectedRow, draggedRow };
}

Decision libraryOntoLibrary (int draggedRow, int targetRow, const LibraryCatalogue& catalogue)
{
    // This check runs before the target is validated, so any two equal rows get this message.
    if (draggedRow == targetRow)
        return refuse ("You can't add a library to itself");

    if (! isRow (targetRow, catalogue))
        return refuse ("You must drop a library on another library");

    const auto& target = catalogue.getLibraries()[(size_t) targetRow];

    if (targetRow <= 0 || target.isVirtual)
        return refuse ("You can't add a library to 'ALL'");

    if (target.isFactory)
        return refuse ("You can't add a library to a factory library");

    // The source may be row 0 ("ALL"), so dropping "ALL" onto a user library adds every preset it
    // shows; presetRow -1 means the whole library.
    if (! isRow (draggedRow, catalogue))
        return {};

    return { {}, libraryQuestion (catalogue.getLibraries()[(size_t) draggedRow].getName(), target.getName()), targetRow, draggedRow, -1 };
}

Decision libraryOntoPresets (int selectedRow, int draggedRow, const LibraryCatalogue& catalogue)
{
    // With no library selected there is no target: nothing happens.
    if (! isRow (selectedRow, catalogue))
        return {};

    const auto& target = catalogue.getLibraries()[(size_t) selectedRow];

    // Here draggedRow >= 1 excludes "ALL" as a source. Any refusal not caught by the two checks
    // below falls through to the "itself" text.
    if (selectedRow >= 1 && ! target.isVirtual && ! target.isFactory && draggedRow >= 1 && draggedRow != selectedRow && isRow (draggedRow, catalogue))
        return { {}, libraryQuestion (catalogue.getLibraries()[(size_t) draggedRow].getName(), target.getName()), selectedRow, draggedRow, -1 };

    if (target.isVirtual)
        return refuse ("You can't add a library to 'ALL'");

    if (target.isFactory)
        return refuse ("You can't add a library to a factory library");

    return refuse ("You can't add a library to itself");
}
} // namespace

Decision decide (Kind kind, int selectedRow, int draggedRow, int targetRow, const LibraryCatalogue& catalogue)
{
    switch (kind)
    {
        case Kind::presetOntoLibrary:
            return presetOntoLibrary (selectedRow, draggedRow, targetRow, catalogue);
        case Kind::libraryOntoLibrary:
            return libraryOntoLibrary (draggedRow, targetRow, catalogue);
        case Kind::libraryOntoPresets:
            return libraryOntoPresets (selectedRow, draggedRow, catalogue);
    }

    // This is reached only by a Kind value outside the enumerators.
    return {};
}

LibraryCatalogue::Outcome apply (const Decision& decision, LibraryCatalogue& catalogue, LibraryHistory& history)
{
    // A refusal or an empty decision has no question. Both rows are checked again against the
    // catalogue as it is now.
    if (decision.question.isEmpty() || ! isRow (decision.targetRow, catalogue) || ! isRow (decision.sourceRow, catalogue))
        return {};

    auto& target = catalogue.getLibrary ((size_t) decision.targetRow);
    // The target as it was before the merge is kept, both to restore it on a failed save and for
    // the history's undo.
    const auto before = target;

    // A copy of the source first: the presets are appended to another entry
    // of the same list.
    const auto source = catalogue.getLibrary ((size_t) decision.sourceRow);

    if (decision.presetRow >= 0)
    {
        if (decision.presetRow >= (int) source.presets.size())
            return {};

        // presetRow was checked above against the source's current preset count.
        target.presets.push_back (source.presets[(size_t) decision.presetRow]);
    }
    else
    {
        target.presets.insert (target.presets.end(), source.presets.begin(), source.presets.end());
    }

    if (! target.save())
    {
        // What the list shows stays what the file holds.
        target = before;
        return { false, "The library file could not be written:\n" + target.getFilePath() + writeFailureLine(), decision.targetRow };
    }

    // The merge is recorded by identity, not by row. Its after list lets a later undo see whether
    // the library has changed since.
    history.keep (LibraryHistory::Merge { catalogue.identityOf (decision.targetRow), before, target.presets });

    // "ALL" shows, and gives in a later drop, what the libraries now hold.
    catalogue.rebuildAll();
    return { true, {}, decision.targetRow };
}

} // namespace LibraryDrops

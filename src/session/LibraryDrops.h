#pragma once

#include "LibraryCatalogue.h"
#include "LibraryHistory.h"

#include <optional>

/** The library manager's drag and drop merges, as rules without a window:
    what a drop onto a row means (a refusal, or a question and then a
    merge). The history undoes them.
*/
namespace LibraryDrops
{
enum class Kind
{
    presetOntoLibrary, // a row of the presets list onto the libraries list
    libraryOntoLibrary, // a row of the libraries list onto the libraries list
    libraryOntoPresets // a row of the libraries list onto the presets list
};

/** What a drop means. Exactly one of refusal and question is set, or
    neither when the drop means nothing.
*/
struct Decision
{
    juce::String refusal; // for an "Error" box; nothing changes
    juce::String question; // for a "Confirmation"; on "YES", apply
    int targetRow = -1; // the library that changes
    int sourceRow = -1; // the library whose presets are added (whole, or one of them)
    int presetRow = -1; // the one preset of sourceRow added, or -1 for all of them
};

/** The rules in their order. selectedRow is the libraries list's selected
    row (the presets list shows that library), draggedRow the dragged row of
    the source list, targetRow the row under the drop point (-1 for none).
*/
Decision decide (Kind kind, int selectedRow, int draggedRow, int targetRow, const LibraryCatalogue& catalogue);

/** Applies a decision answered "YES": adds the preset or presets, saves
    the target and records the merge in the history.
*/
LibraryCatalogue::Outcome apply (const Decision& decision, LibraryCatalogue& catalogue, LibraryHistory& history);
} // namespace LibraryDrops

/*
 * Holds the current library and its selected row, keeps the current library's name in the
 * settings, and tells listeners of changes, except a row the list itself chose.
 */
#include "PresetSelection.h"

// The name is saved before the library is replaced. The row resets to -1 because rows of the old
// library do not apply to the new one.
void PresetSelection::setCurrentLibrary (const BXVandoriumLibrary& newLibrary)
{
    settings.currentLibraryName = newLibrary.getName();
    settings.save();
    library = newLibrary;
    libraryRow = -1;
    listeners.call ([] (EditorSessionListener& l)
                    { l.libraryReplaced(); });
}

void PresetSelection::libraryRenamed (const juce::String& oldName, const juce::String& newName)
{
    // Remembered at once: a start after a kill finds the library again.
    if (settings.currentLibraryName != oldName)
        return;

    settings.currentLibraryName = newName;
    settings.save();
}

void PresetSelection::libraryRowsChanged (int rowToSelect)
{
    // Set before the listeners run, so any that read getLibraryRow see the new row.
    libraryRow = rowToSelect;
    listeners.call ([rowToSelect] (EditorSessionListener& l)
                    { l.libraryRowsChanged (rowToSelect); });
}

void PresetSelection::clearLibraryRow()
{
    libraryRow = -1;
    listeners.call ([] (EditorSessionListener& l)
                    { l.librarySelectionCleared(); });
}

void PresetSelection::restoreLibraryRow (int row)
{
    libraryRow = row;
    listeners.call ([row] (EditorSessionListener& l)
                    { l.librarySelectionRestored (row); });
}

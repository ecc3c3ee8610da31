/*
 * Shows a vector of libraries as LCD rows, marks rows that `isUnreadable` flags, and tells the
 * listener which library was selected. The list box accepts drags only from other lists of its own
 * class. Each drop is handed to the enclosing `LibraryManagerDropTarget`, with source and target
 * rows, once the drag has ended.
 */
#include "LibraryManagerLists.h"

#include "appearance/AfterDragEnds.h"

LibraryListBoxModel::LibraryListBoxModel (LibraryListBoxModelListener* l, std::vector<BXVandoriumLibrary>* libs, int width, juce::Font face)
    : listener (l)
    , libraries (libs)
    , rowWidth (width)
    , lcdFace (std::move (face))
{
}

int LibraryListBoxModel::getNumRows()
{
    return libraries != nullptr ? (int) libraries->size() : 0;
}

// Callers check the row is in range first; this indexes without checking.
juce::String LibraryListBoxModel::rowText (int row) const
{
    const auto name = (*libraries)[(size_t) row].getName().toUpperCase();

    // Row 0 gets no marker column, so only the other rows begin with "!" or a space.
    if (row == 0)
        return name;

    return (isUnreadable != nullptr && isUnreadable (row) ? "!" : " ") + name;
}

juce::String LibraryListBoxModel::getNameForRow (int row)
{
    if (libraries == nullptr || row < 0 || row >= (int) libraries->size())
        return {};

    const auto text = rowText (row);
    // For a screen reader, "!BASS" reads "BASS (CANNOT BE READ)"; otherwise the marker space is
    // trimmed away.
    return text.startsWithChar ('!') ? text.substring (1) + " (CANNOT BE READ)" : text.trim();
}

void LibraryListBoxModel::paintListBoxItem (int row, juce::Graphics& g, int, int height, bool selected)
{
    if (libraries == nullptr || row < 0 || row >= (int) libraries->size())
        return;

    // The warning look is dropped on the selected row, so the selection highlight shows.
    paintLcdRow (g, lcdFace, rowText (row), rowWidth, height, selected, isUnreadable != nullptr && isUnreadable (row) && ! selected);
}

void LibraryListBoxModel::selectedRowsChanged (int lastRowSelected)
{
    // Deselection (-1) and rows past the end report nothing, so the presets list keeps what it
    // showed.
    if (lastRowSelected >= 0 && listener != nullptr && libraries != nullptr && lastRowSelected < (int) libraries->size())
        listener->librarySelected (&(*libraries)[(size_t) lastRowSelected]);
}

juce::var LibraryListBoxModel::getDragSourceDescription (const juce::SparseSet<int>& selectedRows)
{
    return singleRowDragDescription (selectedRows);
}

//==============================================================================
BXLibraryManagerListBox::BXLibraryManagerListBox()
    : juce::ListBox ({}, nullptr)
{
}

bool BXLibraryManagerListBox::isInterestedInDragSource (const SourceDetails& details)
{
    return dynamic_cast<BXLibraryManagerListBox*> (details.sourceComponent.get()) != nullptr;
}

void BXLibraryManagerListBox::itemDropped (const SourceDetails& details)
{
    auto* source = dynamic_cast<BXLibraryManagerListBox*> (details.sourceComponent.get());

    // A description that is not an int row means no row can be named, so the drop is ignored.
    if (source == nullptr || ! details.description.isInt())
        return;

    // Decided once the drag has left the screen: its question must not show
    // under the drag's label.
    afterDragEnds (*this, [this, from = juce::Component::SafePointer<BXLibraryManagerListBox> (source), sourceRow = (int) details.description, targetRow = getRowContainingPosition (details.localPosition.x, details.localPosition.y)]
                   {
                       // If the source list is gone when the drag ends, nothing runs; a target row
                       // of -1 from empty space is passed on as is.
                       if (auto* manager = findParentComponentOfClass<LibraryManagerDropTarget>(); manager != nullptr && from != nullptr)
                           manager->handleListDrop (*from, sourceRow, *this, targetRow); });
}

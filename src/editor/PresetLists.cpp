/*
 * Drawing and behaviour of the preset lists. PresetListBoxModel maps list rows to indices of one
 * library's presets, either directly or through an optional filter. It hands those preset indices,
 * never raw rows, to its listener and to drags. Inert mode mutes selection, menus and drags.
 * BXListBox takes drags only from other BXListBoxes and passes each drop, after the drag ends, to
 * its PresetListDropTarget parent. It also draws a note over its rows, either centred or in a
 * strip below them.
 */
#include "PresetLists.h"

#include "appearance/AfterDragEnds.h"

#include "appearance/VandoriumLookAndFeel.h"
#include "model/PresetNumbering.h"

namespace
{
constexpr int rowTextX = 12;
constexpr int rowTextRightMargin = 8;
} // namespace

juce::Font lcdRowFont (const juce::String& text, int rowWidth, juce::Font font)
{
    // Example: a row width of 200 leaves 192. A text needing 240 is scaled by 192 / 240 × 0.995 ≈
    // 0.796, while one needing 400 would fall below 0.55 and be held there, then cut with an
    // ellipsis.
    const auto available = (float) (rowWidth - rowTextRightMargin);
    const auto needed = font.getStringWidthFloat (text);

    // A long row is drawn with narrower letters rather than cut: a preset
    // name is only 13 characters, and every one of them counts.
    if (needed > available && needed > 0.0f)
        font = font.withHorizontalScale (std::max (minimumRowTextScale, available / needed * 0.995f));

    return font;
}

void paintLcdRow (juce::Graphics& g, const juce::Font& lcdFace, const juce::String& text, int rowWidth, int height, bool selected, bool faded)
{
    g.setFont (lcdRowFont (text, rowWidth, lcdFace));
    // Faded rows are drawn at 30% alpha. A selected row is filled dark and its text then drawn
    // light.
    g.setColour (juce::Colour (VandoriumLookAndFeel::darkColour).withMultipliedAlpha (faded ? 0.3f : 1.0f));

    if (selected)
    {
        g.fillRect (8, 0, rowWidth, height);
        g.setColour (juce::Colour (VandoriumLookAndFeel::lightColour));
    }

    // The text starts 12 pixels in and is ellipsised if it still does not fit.
    g.drawText (text, rowTextX, 0, rowWidth - rowTextRightMargin, height, juce::Justification::centredLeft, true);
}

juce::var singleRowDragDescription (const juce::SparseSet<int>& selectedRows)
{
    // Only a selection of exactly one row yields a drag description; void refuses the drag.
    if (selectedRows.size() == 1)
        return selectedRows[0];

    return {};
}

//==============================================================================
PresetListBoxModel::PresetListBoxModel (PresetListBoxModelListener* l, BXVandoriumLibrary* lib, int width, juce::Font face)
    : listener (l)
    , library (lib)
    , rowWidth (width)
    , lcdFace (std::move (face))
{
}

int PresetListBoxModel::getNumRows()
{
    if (library == nullptr)
        return 0;

    // With a filter, there are as many rows as filtered indices.
    return shown.has_value() ? (int) shown->size() : (int) library->presets.size();
}

void PresetListBoxModel::showOnly (std::optional<std::vector<int>> presetIndices)
{
    shown = std::move (presetIndices);
}

int PresetListBoxModel::presetAt (int row) const noexcept
{
    if (library == nullptr || row < 0)
        return -1;

    // Example: with shown = {3, 7, 9}, row 1 gives preset 7 and row 3 gives -1. An index past a
    // shrunk library also gives -1.
    const auto index = shown.has_value() ? (row < (int) shown->size() ? (*shown)[(size_t) row] : -1) : row;
    return index >= 0 && index < (int) library->presets.size() ? index : -1;
}

int PresetListBoxModel::rowOf (int presetIndex) const noexcept
{
    if (library == nullptr || presetIndex < 0 || presetIndex >= (int) library->presets.size())
        return -1;

    if (! shown.has_value())
        return presetIndex;

    // The binary search relies on the filter being in ascending order. With {3, 7, 9}, preset 7
    // gives row 1 and preset 8 gives -1.
    const auto found = std::lower_bound (shown->begin(), shown->end(), presetIndex);
    return found != shown->end() && *found == presetIndex ? (int) (found - shown->begin()) : -1;
}

juce::String PresetListBoxModel::rowText (int row) const
{
    const auto index = presetAt (row);

    if (index < 0)
        return {};

    // Numbers are padded to the whole library's count and use the preset's own index, so filtered
    // rows keep their numbers.
    const auto count = (int) library->presets.size();
    return presetNumberText (index, count) + " " + library->presets[(size_t) index].name;
}

juce::String PresetListBoxModel::getNameForRow (int row)
{
    return rowText (row);
}

void PresetListBoxModel::paintListBoxItem (int row, juce::Graphics& g, int, int height, bool selected)
{
    // The list and its library can be briefly out of step.
    if (presetAt (row) < 0)
        return;

    // An inert list draws no selection, only faded rows.
    paintLcdRow (g, lcdFace, rowText (row), rowWidth, height, selected && ! inert, inert);
}

void PresetListBoxModel::selectedRowsChanged (int lastRowSelected)
{
    if (inert)
        return;

    // A deselection arrives as row -1, which maps to no preset and reports nothing.
    if (const auto index = presetAt (lastRowSelected); index >= 0 && listener != nullptr)
        listener->presetSelected (library, index);
}

void PresetListBoxModel::listBoxItemClicked (int row, const juce::MouseEvent& e)
{
    // Only context-menu clicks are handled here; plain clicks arrive through selectedRowsChanged.
    if (inert || ! e.mods.isPopupMenu())
        return;

    if (const auto index = presetAt (row); index >= 0 && listener != nullptr)
        listener->presetMenuRequested (library, index);
}

juce::var PresetListBoxModel::getDragSourceDescription (const juce::SparseSet<int>& selectedRows)
{
    if (inert)
        return {};

    const auto row = singleRowDragDescription (selectedRows);

    // Void, from a selection of more or fewer than one row, passes through and refuses the drag.
    if (! row.isInt())
        return row;

    // The description is translated from a row to a preset index, so the receiver's "sourceRow" is
    // a preset index.
    const auto index = presetAt ((int) row);
    return index >= 0 ? juce::var (index) : juce::var();
}

//==============================================================================
BXListBox::BXListBox (const DesignContext& context)
    : juce::ListBox ({}, nullptr)
    , design (context)
{
}

bool BXListBox::isInterestedInDragSource (const SourceDetails& details)
{
    // This accepts a drag from itself too; itemDropped then ignores it.
    return dynamic_cast<BXListBox*> (details.sourceComponent.get()) != nullptr;
}

int BXListBox::rowAtDropPoint (juce::Point<int> position) const
{
    return getRowContainingPosition (position.x, position.y);
}

void BXListBox::itemDropped (const SourceDetails& details)
{
    auto* source = dynamic_cast<BXListBox*> (details.sourceComponent.get());

    if (source == nullptr || source == this || ! details.description.isInt())
        return;

    // Decided once the drag has left the screen: its question must not show
    // under the drag's label.
    afterDragEnds (*this, [this, from = juce::Component::SafePointer<BXListBox> (source), sourceRow = (int) details.description, targetRow = rowAtDropPoint (details.localPosition)]
                   {
                       // The target row is taken at drop time and the parent is looked up when the
                       // call runs. The source is held through a SafePointer in case it is deleted
                       // before then.
                       if (auto* target = findParentComponentOfClass<PresetListDropTarget>(); target != nullptr && from != nullptr)
                           target->presetDropped (*from, sourceRow, *this, targetRow); });
}

//==============================================================================

void BXListBox::setNote (const juce::String& headline, const juce::String& line)
{
    // An unchanged note causes no relayout or repaint.
    if (headline == noteHeadline && line == noteLine)
        return;

    // Adding or removing a bottom strip changes how much room the rows have, so a layout is needed
    // only when that changes.
    const auto hadBottomNote = ! getBottomNoteArea().isEmpty();
    noteHeadline = headline;
    noteLine = line;
    setHelpText (getNoteText()); // what a screen reader reads as the list's hint

    if (hadBottomNote != ! getBottomNoteArea().isEmpty())
        resized();

    repaint();
}

juce::Rectangle<int> BXListBox::getBottomNoteArea() const
{
    // Only a note with a line and no headline takes a strip, one row high, off the bottom; a
    // headline note is drawn over the rows instead.
    if (noteHeadline.isNotEmpty() || noteLine.isEmpty())
        return {};

    return getLocalBounds().removeFromBottom (getRowHeight());
}

void BXListBox::resized()
{
    juce::ListBox::resized();

    // The rows' viewport ends where the strip begins, so every row can still be scrolled into view
    // above it.
    if (auto* rows = getViewport(); rows != nullptr && ! getBottomNoteArea().isEmpty())
        rows->setBounds (rows->getBounds().withBottom (getBottomNoteArea().getY()));
}

void BXListBox::paintOverChildren (juce::Graphics& g)
{
    if (noteHeadline.isEmpty() && noteLine.isEmpty())
        return;

    const auto dark = juce::Colour (VandoriumLookAndFeel::darkColour);
    const auto light = juce::Colour (VandoriumLookAndFeel::lightColour);
    const auto lineHeight = (float) getRowHeight();
    auto area = getLocalBounds().toFloat().reduced (6.0f, 0.0f);

    if (noteHeadline.isEmpty())
    {
        // Along the bottom, below the rows.
        const auto strip = getBottomNoteArea().toFloat().reduced (6.0f, 0.0f);
        g.setColour (dark);
        g.fillRect (strip);
        g.setColour (light);
        g.setFont (lcdRowFont (noteLine, (int) strip.getWidth(), design.lcd (15.0f)));
        g.drawText (noteLine, strip, juce::Justification::centred, true);
        return;
    }

    // In the middle, as the instrument's own display would say it.
    auto band = area.withSizeKeepingCentre (area.getWidth(), lineHeight * 3.0f);
    // Example with a row height of 20: the band is 60 high. The headline gets the top 34, less 6
    // at its top, and the line gets the remaining 26, less 4 at its bottom.
    g.setColour (dark);
    g.fillRect (band);
    g.setColour (light);
    const auto top = band.removeFromTop (lineHeight * 1.7f);
    g.setFont (lcdRowFont (noteHeadline, (int) top.getWidth() - 4, design.lcd (19.0f)));
    g.drawText (noteHeadline, top.withTrimmedTop (lineHeight * 0.3f), juce::Justification::centred, true);
    g.setFont (lcdRowFont (noteLine, (int) band.getWidth() - 4, design.lcd (14.0f)));
    g.drawText (noteLine, band.withTrimmedBottom (lineHeight * 0.2f), juce::Justification::centred, true);
}

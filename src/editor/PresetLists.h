#pragma once

#include "appearance/DesignContext.h"
#include "model/BXVandoriumLibrary.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

//==============================================================================
/** Told when a row of a preset list is selected. */
class PresetListBoxModelListener
{
public:
    virtual ~PresetListBoxModelListener() = default;
    virtual void presetSelected (BXVandoriumLibrary*, int) {}

    /** A row was clicked with the button (or keys) of a context menu. */
    virtual void presetMenuRequested (BXVandoriumLibrary*, int) {}
};

//==============================================================================
/** The LCD-styled rows of one library's presets: "01 NEW PRESET". */
class PresetListBoxModel final : public juce::ListBoxModel
{
public:
    /** lcdFace: the rows' letters at the window's scale. */
    PresetListBoxModel (PresetListBoxModelListener* listener, BXVandoriumLibrary* library, int rowWidth, juce::Font lcdFace);

    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool selected) override;
    /** What a screen reader reads for a row: its text as shown. */
    juce::String getNameForRow (int row) override;
    void selectedRowsChanged (int lastRowSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    juce::var getDragSourceDescription (const juce::SparseSet<int>& selectedRows) override;

    /** The text of a row: its preset's number, padded to the list's width, and the name. */
    juce::String rowText (int row) const;

    BXVandoriumLibrary* getLibrary() const noexcept { return library; }

    /** Shows only these presets (indices into the library, in order), or all
        of them. The rows keep their presets' own numbers, and the listener
        and a drag are told the preset's index, not the row's: whatever is
        done to a row is done to the preset shown there.
    */
    void showOnly (std::optional<std::vector<int>> presetIndices);

    /** The index in the library of the preset a row shows, or -1. */
    int presetAt (int row) const noexcept;

    /** Rows that stand for nothing real (a bank never read) are drawn
        faded, and cannot be selected or dragged.
    */
    void setInert (bool shouldBeInert) noexcept { inert = shouldBeInert; }
    bool isInert() const noexcept { return inert; }

    /** The row that shows a preset of the library, or -1 when it is hidden. */
    int rowOf (int presetIndex) const noexcept;

private:
    PresetListBoxModelListener* listener;
    BXVandoriumLibrary* library;
    int rowWidth;
    juce::Font lcdFace;
    std::optional<std::vector<int>> shown;
    bool inert = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetListBoxModel)
};

/** Only single rows can be dragged: their index, or void for any other selection. */
juce::var singleRowDragDescription (const juce::SparseSet<int>& selectedRows);

/** Draws one LCD row in the list's style; faded rows stand for nothing real. */
void paintLcdRow (juce::Graphics&, const juce::Font& lcdFace, const juce::String& text, int rowWidth, int height, bool selected, bool faded = false);

/** The font a row's text is drawn with: the list's LCD font, its letters
    narrowed (down to minimumRowTextScale) when the text would not fit.
*/
juce::Font lcdRowFont (const juce::String& text, int rowWidth, juce::Font listFont);

/** Narrower than this the LCD letters stop being legible; longer texts end in "...". */
constexpr float minimumRowTextScale = 0.55f;

//==============================================================================
class BXListBox;

/** The main window's side of a drop between its two preset lists. */
class PresetListDropTarget
{
public:
    virtual ~PresetListDropTarget() = default;
    virtual void presetDropped (const BXListBox& source, int sourceRow, const BXListBox& target, int targetRow) = 0;
};

/** A preset list of the main window that takes rows dragged from the other one. */
class BXListBox final : public juce::ListBox,
                        public juce::DragAndDropTarget
{
public:
    /** design: the note's letters come from its window's design. */
    explicit BXListBox (const DesignContext& design);

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

    /** The row under a point of the list, or -1. */
    int rowAtDropPoint (juce::Point<int> position) const;

    // Repainted when the keyboard comes or goes: the window paints the focus frame with it.
    void focusGained (FocusChangeType) override { repaint(); }
    void focusLost (FocusChangeType) override { repaint(); }

    /** A note over the rows, in the LCD's own letters: a headline in the
        middle ("NOT SYNCHRONISED") with a line below it, or only a line
        along the bottom ("READ 12 DEC 2026 21:40"). Empty texts show none.
    */
    void setNote (const juce::String& headline, const juce::String& line);
    juce::String getNoteText() const { return (noteHeadline + " " + noteLine).trim(); }

    /** Where a line-only note stands: below the rows, which scroll above it
        so that every row can be seen. Empty when there is no such note.
    */
    juce::Rectangle<int> getBottomNoteArea() const;

    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

private:
    const DesignContext design;
    juce::String noteHeadline, noteLine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BXListBox)
};

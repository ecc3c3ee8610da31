#pragma once

#include "editor/PresetLists.h"

/** The library manager's two lists: the libraries, and its drag and drop
    boxes (the presets list shows its rows with the main window's preset
    list model).
*/

/** Told when a row of the library list is selected. */
class LibraryListBoxModelListener
{
public:
    virtual ~LibraryListBoxModelListener() = default;
    virtual void librarySelected (BXVandoriumLibrary*) {}
};

/** The rows of the library manager's libraries: "ALL", then " NAME" each. */
class LibraryListBoxModel final : public juce::ListBoxModel
{
public:
    LibraryListBoxModel (LibraryListBoxModelListener* listener, std::vector<BXVandoriumLibrary>* libraries, int rowWidth, juce::Font lcdFace);

    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool selected) override;
    void selectedRowsChanged (int lastRowSelected) override;
    juce::var getDragSourceDescription (const juce::SparseSet<int>& selectedRows) override;

    juce::String rowText (int row) const;

    /** What a screen reader reads for a row: the library's name as shown,
        with what the "!" of an unreadable one means.
    */
    juce::String getNameForRow (int row) override;

    /** Tells which rows hold a library whose file could not be read: they
        are marked "!" and drawn faded.
    */
    std::function<bool (int row)> isUnreadable;

private:
    LibraryListBoxModelListener* listener;
    std::vector<BXVandoriumLibrary>* libraries;
    int rowWidth;
    juce::Font lcdFace;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryListBoxModel)
};

class BXLibraryManagerListBox;

/** The library manager's side of a drop between its lists. */
class LibraryManagerDropTarget
{
public:
    virtual ~LibraryManagerDropTarget() = default;
    virtual void handleListDrop (BXLibraryManagerListBox& source, int sourceRow, BXLibraryManagerListBox& target, int targetRow) = 0;
};

/** A list of the library manager; drops go to the manager. */
class BXLibraryManagerListBox final : public juce::ListBox,
                                      public juce::DragAndDropTarget
{
public:
    BXLibraryManagerListBox();

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

    // Repainted when the keyboard comes or goes: the window paints the focus frame with it.
    void focusGained (FocusChangeType) override { repaint(); }
    void focusLost (FocusChangeType) override { repaint(); }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BXLibraryManagerListBox)
};

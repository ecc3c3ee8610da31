#pragma once

#include "SessionListener.h"
#include "model/BXVandoriumLibrary.h"
#include "model/EditorSettings.h"

/** The current library and the row selected in each preset list: the
    library preset last chosen and the slot the instrument is on (-1 for
    none). The windows hear when the library or its selection changes.
*/
class PresetSelection final
{
public:
    PresetSelection (EditorSettings& s, SessionListeners& l)
        : settings (s)
        , listeners (l)
    {
    }

    BXVandoriumLibrary& getLibrary() noexcept { return library; }
    const BXVandoriumLibrary& getLibrary() const noexcept { return library; }

    int getLibraryRow() const noexcept { return libraryRow; }
    int getSlot() const noexcept { return slot; }
    void setSlot (int newSlot) noexcept { slot = newSlot; }

    /** The library the editor starts with; nothing is told. */
    void adoptStartLibrary (BXVandoriumLibrary start) { library = std::move (start); }

    /** Makes a library the current one and remembers it in the settings. */
    void setCurrentLibrary (const BXVandoriumLibrary& newLibrary);

    /** A library was renamed: when it is the one the settings remember,
        they follow at once.
    */
    void libraryRenamed (const juce::String& oldName, const juce::String& newName);

    /** A library preset chosen by the user; nothing is told (the list chose it). */
    void chooseLibraryRow (int row) noexcept { libraryRow = row; }

    /** The library's rows changed: the list re-reads them and selects that
        row as a program selection would, or none for -1.
    */
    void libraryRowsChanged (int rowToSelect);

    /** A slot was chosen instead: no library row stays selected. */
    void clearLibraryRow();

    /** An undo or redo brought back which library row is selected. */
    void restoreLibraryRow (int row);

private:
    EditorSettings& settings;
    SessionListeners& listeners;
    BXVandoriumLibrary library;
    int libraryRow = -1, slot = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetSelection)
};

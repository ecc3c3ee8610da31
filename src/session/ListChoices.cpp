#include "ListChoices.h"

void ListChoices::choose (PresetList list, int row)
{
    const auto& library = list == PresetList::library ? selection.getLibrary() : instrument.getBank();

    if (row < 0 || row >= (int) library.presets.size())
        return;

    const auto& preset = library.presets[(size_t) row];

    // The list selecting the row the session chose for a preset just saved:
    // the sound is that preset already, and the instrument has its name.
    if (list == PresetList::library && row == selection.getLibraryRow() && versions.isStoredSound (preset))
        return;

    versions.endCompareIfComparing();

    // The history's step knows the selection on either side of it.
    const auto before = versions.snapshot();

    if (list == PresetList::device)
    {
        selection.chooseLibraryRow (-1);
        selection.setSlot (row);
        versions.load (preset, juce::dontSendNotification, before);
        selection.clearLibraryRow();
        instrument.selectSlot (row);
    }
    else
    {
        selection.chooseLibraryRow (row);
        versions.load (preset, juce::sendNotificationSync, before);
    }
}

void ListChoices::restore (const SoundHistory::Snapshot& s)
{
    // Only a row that still holds the version the sound came from: the
    // library may have changed since, and then nothing is selected.
    const auto holdsStored = [&s] (const BXVandoriumLibrary& library, int row)
    {
        return s.stored != nullptr && row >= 0 && row < (int) library.presets.size() && library.presets[(size_t) row] == *s.stored;
    };

    selection.restoreLibraryRow (holdsStored (selection.getLibrary(), s.libraryRow) ? s.libraryRow : -1);

    // The instrument goes back to that slot first; the sound is sent after.
    if (s.deviceSlot != selection.getSlot() && holdsStored (instrument.getBank(), s.deviceSlot))
        instrument.selectSlot (s.deviceSlot);
}

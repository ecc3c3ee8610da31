#include "EditorSession.h"

// The session's history of the sound: steps recorded, undone and redone
// (with the selection they came from), and Compare.

void EditorSession::recordChange (SoundHistory::Kind kind, const juce::String& what, const juce::String& control, const SoundHistory::Snapshot& before)
{
    history.record (kind, what, control, before, snapshot());
    tellHistoryChanged();
}

void EditorSession::tellHistoryChanged()
{
    listeners.call ([] (Listener& l)
                    { l.historyChanged(); });
}

void EditorSession::undo()
{
    whenInstrumentFree ([this]
                        {
                            if (comparing)
                                endCompare();

                            history.undo();
                            tellHistoryChanged(); });
}

void EditorSession::redo()
{
    whenInstrumentFree ([this]
                        {
                            if (comparing)
                                endCompare();

                            history.redo();
                            tellHistoryChanged(); });
}

void EditorSession::restoreSnapshot (const SoundHistory::Snapshot& s, bool whole)
{
    // A load undone: the instrument may be on another slot, so it hears
    // every value; otherwise only what differs.
    if (whole)
    {
        restoreSelection (s);
        sound.load (s.sound, false);
        link.getSender().sendPreset (s.sound);
    }
    else
    {
        sound.load (s.sound, true);
    }

    storedPreset = s.stored;
    listeners.call ([] (Listener& l)
                    { l.presetLoaded (juce::sendNotificationSync); });
}

void EditorSession::restoreSelection (const SoundHistory::Snapshot& s)
{
    // Only a row that still holds the version the sound came from: the
    // library may have changed since, and then nothing is selected.
    const auto holdsStored = [&s] (const BXVandoriumLibrary& library, int row)
    {
        return s.stored != nullptr && row >= 0 && row < (int) library.presets.size() && library.presets[(size_t) row] == *s.stored;
    };

    selectedLibraryRow = holdsStored (currentLibrary, s.libraryRow) ? s.libraryRow : -1;
    listeners.call ([row = selectedLibraryRow] (Listener& l)
                    { l.librarySelectionRestored (row); });

    // The instrument goes back to that slot first; the sound is sent after.
    if (s.deviceSlot != selectedSlot && holdsStored (link.deviceLibrary, s.deviceSlot))
        selectDeviceSlot (s.deviceSlot);
}

bool EditorSession::isModified() const
{
    return storedPreset != nullptr && (comparing ? editWhileComparing : sound.getPreset()) != *storedPreset;
}

void EditorSession::toggleCompare()
{
    whenInstrumentFree ([this]
                        {
                            if (comparing)
                            {
                                endCompare();
                                return;
                            }

                            if (! isModified())
                                return;

                            editWhileComparing = sound.getPreset();
                            comparing = true;
                            sound.load (*storedPreset, true);
                            listeners.call ([] (Listener& l)
                                            { l.presetLoaded (juce::sendNotificationSync); });
                            tellHistoryChanged(); });
}

void EditorSession::endCompare()
{
    comparing = false;
    sound.load (editWhileComparing, true);
    listeners.call ([] (Listener& l)
                    { l.presetLoaded (juce::sendNotificationSync); });
    tellHistoryChanged();
}

bool EditorSession::refusedWhileComparing()
{
    if (! comparing)
        return false;

    // The controls show the stored version again, and the user hears why.
    tellSoundChanged (CurrentSound::all());
    listeners.call ([] (Listener& l)
                    { l.editRefusedWhileComparing(); });
    return true;
}

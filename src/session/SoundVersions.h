#pragma once

#include "CurrentSound.h"
#include "PresetSelection.h"
#include "SessionListener.h"
#include "SoundHistory.h"

#include <memory>

/** The current sound and its versions: the edit, the version it was loaded
    from (a library preset, a slot, or the preset just saved or stored),
    the history of its changes, and Compare between the two.

    Every change reaches the instrument through the sender at once and is
    told to the windows.
*/
class SoundVersions final
{
public:
    /** Puts back the selection an undone load came from, before its sound is sent. */
    using RestoreSelection = std::function<void (const SoundHistory::Snapshot&)>;

    SoundVersions (DeviceSender& sender, Scheduler& clock, PresetSelection& selection, SessionListeners& listeners, RestoreSelection restoreSelection);

    const BXVandoriumPreset& getPreset() const noexcept { return sound.getPreset(); }
    const CurrentSound& getSound() const noexcept { return sound; }
    const SoundHistory& getHistory() const noexcept { return history; }

    //==============================================================================
    /** A knob moved or an item chosen by the user; refused while comparing. */
    void setParameter (const ParameterTable::Parameter& parameter, int value);
    void chooseItem (const ParameterTable::Parameter& parameter, int itemIndex);

    /** Renames the sound (a name already cleaned), as one step of the history. */
    void rename (const juce::String& name);

    /** A knob gesture (mouse down to up): its moves are one step of the history. */
    void beginGesture() { history.beginGesture(); }
    void endGesture() { history.endGesture(); }

    //==============================================================================
    /** The sound and its stored version as they are, with the selection. */
    SoundHistory::Snapshot snapshot() const;

    /** Makes a preset the sound and its stored version, as one step of the
        history from `before`; with sendNotificationSync every changed
        parameter (and the name) goes to the instrument.
    */
    void load (const BXVandoriumPreset& preset, juce::NotificationType notification, const SoundHistory::Snapshot& before);

    /** The same from the sound as it is now, ending a comparison first. */
    void loadIntoEditor (const BXVandoriumPreset& preset, juce::NotificationType notification);

    /** A preset was saved into the current library: when it is the sound
        (under the name typed for it), that is now its stored version.
    */
    void presetSaved (const BXVandoriumPreset& saved);

    /** A preset was stored in a slot: when it is the sound, that is now its stored version. */
    void presetStored (const BXVandoriumPreset& stored);

    //==============================================================================
    void undo();
    void redo();

    /** Whether this preset is both the sound and its stored version. */
    bool isStoredSound (const BXVandoriumPreset& preset) const { return storedPreset != nullptr && preset == sound.getPreset() && preset == *storedPreset; }

    /** Whether the sound being edited differs from its stored version. */
    bool isModified() const;

    /** "Compare": the instrument and the views switch to the stored version,
        and back to the edit. Edits are refused meanwhile; a load, undo, redo
        or save ends the comparison first.
    */
    void toggleCompare();
    bool isComparing() const noexcept { return comparing; }
    void endCompareIfComparing();

    /** While comparing: the controls show the stored version again, the user
        hears why, and true.
    */
    bool refusedWhileComparing();

private:
    void restore (const SoundHistory::Snapshot& snapshot, bool whole);
    void record (SoundHistory::Kind kind, const juce::String& what, const juce::String& control, const SoundHistory::Snapshot& before);
    void endCompare();
    void tellSoundChanged (const CurrentSound::Changes& changes);
    void tellLoaded (juce::NotificationType notification);
    void tellHistoryChanged();

    DeviceSender& sender;
    PresetSelection& selection;
    SessionListeners& listeners;
    RestoreSelection restoreSelection;
    CurrentSound sound { sender };
    SoundHistory history;
    // Shared with the history's steps.
    std::shared_ptr<const BXVandoriumPreset> storedPreset;
    BXVandoriumPreset editWhileComparing;
    bool comparing = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundVersions)
};

#include "SoundVersions.h"

namespace
{
/** Each control's name as a string made once: the history names its steps
    with it, and a knob's moves must not each build one.
*/
const juce::String& nameOf (const ParameterTable::Parameter& parameter)
{
    static const auto names = []
    {
        std::vector<juce::String> made;

        for (const auto& p : ParameterTable::parameters())
            made.emplace_back (p.controlName);

        return made;
    }();

    return names[(size_t) CurrentSound::indexOf (parameter)];
}
} // namespace

SoundVersions::SoundVersions (DeviceSender& s, Scheduler& clock, PresetSelection& sel, SessionListeners& l, RestoreSelection r)
    : sender (s)
    , selection (sel)
    , listeners (l)
    , restoreSelection (std::move (r))
    , history (clock, [this] (const SoundHistory::Snapshot& snapshot, bool whole)
               { restore (snapshot, whole); })
{
}

SoundHistory::Snapshot SoundVersions::snapshot() const
{
    return { sound.getPreset(), storedPreset, selection.getLibraryRow(), selection.getSlot() };
}

//==============================================================================
void SoundVersions::setParameter (const ParameterTable::Parameter& parameter, int value)
{
    if (parameter.presetField != nullptr && refusedWhileComparing())
        return;

    const auto before = snapshot();
    tellSoundChanged (sound.setParameter (parameter, value));

    // The instrument-wide knobs are settings, not part of the sound.
    if (parameter.presetField != nullptr)
        record (SoundHistory::Kind::knob, nameOf (parameter), nameOf (parameter), before);
}

void SoundVersions::chooseItem (const ParameterTable::Parameter& parameter, int itemIndex)
{
    if (refusedWhileComparing())
        return;

    const auto before = snapshot();
    tellSoundChanged (sound.chooseItem (parameter, itemIndex));
    record (SoundHistory::Kind::edit, nameOf (parameter), nameOf (parameter), before);
}

void SoundVersions::rename (const juce::String& name)
{
    const auto before = snapshot();
    sound.rename (name);
    record (SoundHistory::Kind::edit, "Rename", "Preset Name", before);
}

//==============================================================================
void SoundVersions::load (const BXVandoriumPreset& preset, juce::NotificationType notification, const SoundHistory::Snapshot& before)
{
    // A step of the history: one undo brings the edit back.
    sound.load (preset, notification != juce::dontSendNotification);
    storedPreset = std::make_shared<const BXVandoriumPreset> (sound.getPreset());
    history.record (SoundHistory::Kind::load, "Load " + preset.name, {}, before, snapshot());
    tellHistoryChanged();
    tellLoaded (notification);
}

void SoundVersions::loadIntoEditor (const BXVandoriumPreset& preset, juce::NotificationType notification)
{
    endCompareIfComparing();
    load (preset, notification, snapshot());
}

void SoundVersions::presetSaved (const BXVandoriumPreset& saved)
{
    auto current = sound.getPreset();
    current.name = saved.name;

    // A preset other than the sound (one dragged from the instrument's list) changes nothing here.
    if (current != saved)
        return;

    // The instrument hears the name once, typed anew or not; the list then
    // selects the saved row without loading it again.
    sound.rename (saved.name);

    storedPreset = std::make_shared<const BXVandoriumPreset> (sound.getPreset());
    tellSoundChanged ({});
    tellHistoryChanged();
}

void SoundVersions::presetStored (const BXVandoriumPreset& stored)
{
    // The slot holds the sound now: that is its stored version.
    if (stored != sound.getPreset())
        return;

    storedPreset = std::make_shared<const BXVandoriumPreset> (stored);
    tellHistoryChanged();
}

//==============================================================================
void SoundVersions::record (SoundHistory::Kind kind, const juce::String& what, const juce::String& control, const SoundHistory::Snapshot& before)
{
    history.record (kind, what, control, before, snapshot());
    tellHistoryChanged();
}

void SoundVersions::undo()
{
    endCompareIfComparing();
    history.undo();
    tellHistoryChanged();
}

void SoundVersions::redo()
{
    endCompareIfComparing();
    history.redo();
    tellHistoryChanged();
}

void SoundVersions::restore (const SoundHistory::Snapshot& s, bool whole)
{
    // A load undone: the instrument may be on another slot, so it hears
    // every value; otherwise only what differs.
    if (whole)
    {
        restoreSelection (s);
        sound.load (s.sound, false);
        sender.sendPreset (s.sound);
    }
    else
    {
        sound.load (s.sound, true);
    }

    storedPreset = s.stored;
    tellLoaded (juce::sendNotificationSync);
}

bool SoundVersions::isModified() const
{
    return storedPreset != nullptr && (comparing ? editWhileComparing : sound.getPreset()) != *storedPreset;
}

void SoundVersions::toggleCompare()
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
    tellLoaded (juce::sendNotificationSync);
    tellHistoryChanged();
}

void SoundVersions::endCompareIfComparing()
{
    if (comparing)
        endCompare();
}

void SoundVersions::endCompare()
{
    comparing = false;
    sound.load (editWhileComparing, true);
    tellLoaded (juce::sendNotificationSync);
    tellHistoryChanged();
}

bool SoundVersions::refusedWhileComparing()
{
    if (! comparing)
        return false;

    // The controls show the stored version again, and the user hears why.
    tellSoundChanged (CurrentSound::all());
    listeners.call ([] (EditorSessionListener& l)
                    { l.editRefusedWhileComparing(); });
    return true;
}

//==============================================================================
void SoundVersions::tellSoundChanged (const CurrentSound::Changes& changes)
{
    listeners.call ([&changes] (EditorSessionListener& l)
                    { l.soundChanged (changes); });
}

void SoundVersions::tellLoaded (juce::NotificationType notification)
{
    listeners.call ([notification] (EditorSessionListener& l)
                    { l.presetLoaded (notification); });
}

void SoundVersions::tellHistoryChanged()
{
    listeners.call ([] (EditorSessionListener& l)
                    { l.historyChanged(); });
}

#include "EditorSession.h"

#include "model/ParameterTable.h"

EditorSession::EditorSession (Services s)
    : services (s)
    , link (s.ports, s.settings)
    , commands (*this, s.dialogs, s.scheduler)
{
    link.addListener (this);

    // The effect name message names the slot the instrument is on.
    link.getSender().setSelectedSlotSource ([this]
                                            { return selectedSlot; });

    link.loadStartUpBank();
    auto start = StartUpLibrary::choose (s.settings);
    currentLibrary = std::move (start.library);
    startUpNotices = std::move (start.notices);
    startTimer (DeviceLink::tickMs);
}

EditorSession::~EditorSession()
{
    stopTimer();
    link.removeListener (this);
    link.closeDevicePorts();
}

int EditorSession::getSelectedLibraryRow()
{
    return selectedLibraryRow;
}

int EditorSession::getSelectedDeviceRow()
{
    return selectedSlot;
}

void EditorSession::tellSoundChanged (const CurrentSound::Changes& changes)
{
    listeners.call ([&changes] (Listener& l)
                    { l.soundChanged (changes); });
}

void EditorSession::setParameter (const juce::String& controlName, int value)
{
    if (const auto* parameter = ParameterTable::find (controlName))
        setParameter (*parameter, value);
}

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

void EditorSession::setParameter (const ParameterTable::Parameter& parameter, int value)
{
    whenInstrumentFree ([this, &parameter, value]
                        {
                            if (parameter.presetField != nullptr && refusedWhileComparing())
                                return;

                            const auto before = snapshot();
                            tellSoundChanged (sound.setParameter (parameter, value));

                            // The instrument-wide knobs are settings, not part of the sound.
                            if (parameter.presetField != nullptr)
                                recordChange (SoundHistory::Kind::knob, nameOf (parameter), nameOf (parameter), before); });
}

void EditorSession::chooseItem (const juce::String& controlName, int itemIndex)
{
    if (const auto* parameter = ParameterTable::find (controlName); parameter != nullptr && itemIndex >= 0)
        whenInstrumentFree ([this, parameter, itemIndex]
                            {
                                if (refusedWhileComparing())
                                    return;

                                const auto before = snapshot();
                                tellSoundChanged (sound.chooseItem (*parameter, itemIndex));
                                recordChange (SoundHistory::Kind::edit, nameOf (*parameter), nameOf (*parameter), before); });
}

//==============================================================================
void EditorSession::savePreset()
{
    whenInstrumentFree ([this]
                        {
                            // The edit is what is saved, not the version compared with it.
                            if (comparing)
                                endCompare();

                            commands.savePresetToLibrary (getPreset()); });
}

void EditorSession::deleteSelectedPreset()
{
    whenInstrumentFree ([this]
                        { commands.deleteSelectedPreset(); });
}

void EditorSession::quickSavePreset()
{
    whenInstrumentFree ([this]
                        {
                            if (comparing)
                                endCompare();

                            commands.quickSavePreset(); });
}

void EditorSession::presetSaved (const BXVandoriumPreset& saved)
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
    listeners.call ([] (Listener& l)
                    { l.soundChanged ({}); });
    tellHistoryChanged();
}

void EditorSession::whenInstrumentFree (std::function<void()> command)
{
    if (sequenceDepth == 0)
        command();
    else
        heldCommands.push_back (std::move (command));
}

void EditorSession::beginInstrumentSequence()
{
    if (++sequenceDepth == 1)
        listeners.call ([] (Listener& l)
                        { l.instrumentBusyChanged (true); });
}

void EditorSession::endInstrumentSequence()
{
    if (sequenceDepth == 0 || --sequenceDepth > 0)
        return;

    listeners.call ([] (Listener& l)
                    { l.instrumentBusyChanged (false); });

    // In the order the user gave them; one may start a sequence of its own.
    while (sequenceDepth == 0 && ! heldCommands.empty())
    {
        auto command = std::move (heldCommands.front());
        heldCommands.pop_front();
        command();
    }
}

//==============================================================================
void EditorSession::presetSelected (PresetList list, int row)
{
    whenInstrumentFree ([this, list, row]
                        { selectPreset (list, row); });
}

void EditorSession::selectPreset (PresetList list, int row)
{
    const auto& library = libraryOf (list);

    if (row < 0 || row >= (int) library.presets.size())
        return;

    const auto& preset = library.presets[(size_t) row];

    // The list selecting the row the session chose for a preset just saved:
    // the sound is that preset already, and the instrument has its name.
    if (list == PresetList::library && row == selectedLibraryRow && storedPreset != nullptr && preset == sound.getPreset() && preset == *storedPreset)
        return;

    if (comparing)
        endCompare();

    // The history's step knows the selection on either side of it.
    const auto before = snapshot();

    if (list == PresetList::device)
    {
        selectedLibraryRow = -1;
        selectedSlot = row;
        loadPreset (preset, juce::dontSendNotification, before);
        listeners.call ([] (Listener& l)
                        { l.librarySelectionCleared(); });
        selectDeviceSlot (row);
    }
    else
    {
        selectedLibraryRow = row;
        loadPreset (preset, juce::sendNotificationSync, before);
    }
}

void EditorSession::presetDropped (PresetList source, int sourceRow, PresetList target, int targetRow)
{
    whenInstrumentFree ([this, source, sourceRow, target, targetRow]
                        {
                            if (source == PresetList::device && target == PresetList::library)
                                commands.devicePresetDropped (sourceRow);
                            else if (source == PresetList::library && target == PresetList::device)
                                commands.libraryPresetDropped (sourceRow, targetRow); });
}

void EditorSession::loadPresetIntoEditor (const BXVandoriumPreset& preset, juce::NotificationType notification)
{
    if (comparing)
        endCompare();

    loadPreset (preset, notification, snapshot());
}

void EditorSession::loadPreset (const BXVandoriumPreset& preset, juce::NotificationType notification, const SoundHistory::Snapshot& before)
{
    // A step of the history: one undo brings the edit back.
    sound.load (preset, notification != juce::dontSendNotification);
    storedPreset = std::make_shared<const BXVandoriumPreset> (sound.getPreset());
    history.record (SoundHistory::Kind::load, "Load " + preset.name, {}, before, snapshot());
    tellHistoryChanged();
    listeners.call ([notification] (Listener& l)
                    { l.presetLoaded (notification); });
}

void EditorSession::previewPreset (const BXVandoriumPreset& preset)
{
    // The preset's own values: the views hold the editor's sound, not this one.
    whenInstrumentFree ([this, preset]
                        { link.getSender().sendPreset (preset); });
}

juce::String EditorSession::renamePreset (const juce::String& typed)
{
    const auto text = typed.trim();

    if (text.isEmpty())
        return getPreset().name.toUpperCase();

    // The display shows what is kept: 13 characters, each one a preset can hold.
    const auto name = BXVandoriumPreset::cleanName (text.toUpperCase());

    if (comparing)
    {
        refusedWhileComparing();
        return getPreset().name;
    }

    whenInstrumentFree ([this, name]
                        {
                            const auto before = snapshot();
                            sound.rename (name);
                            recordChange (SoundHistory::Kind::edit, "Rename", "Preset Name", before); });
    return name;
}

void EditorSession::setCurrentLibrary (const BXVandoriumLibrary& library)
{
    services.settings.currentLibraryName = library.getName();
    services.settings.save();
    currentLibrary = library;
    selectedLibraryRow = -1;
    listeners.call ([] (Listener& l)
                    { l.libraryReplaced(); });
}

void EditorSession::libraryRenamed (const juce::String& oldName, const juce::String& newName)
{
    // Remembered at once: a start after a kill finds the library again.
    if (services.settings.currentLibraryName != oldName)
        return;

    services.settings.currentLibraryName = newName;
    services.settings.save();
}

void EditorSession::refreshLibraryList (int rowToSelect)
{
    selectedLibraryRow = rowToSelect;
    listeners.call ([rowToSelect] (Listener& l)
                    { l.libraryRowsChanged (rowToSelect); });
}

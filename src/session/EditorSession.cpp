#include "EditorSession.h"

#include "model/ParameterTable.h"

EditorSession::EditorSession (Services s)
    : services (s)
    , link (s.ports, s.settings)
{
    // The effect name message names the slot the instrument is on.
    link.getSender().setSelectedSlotSource ([this]
                                            { return selection.getSlot(); });

    link.loadStartUpBank();
    auto start = StartUpLibrary::choose (s.settings);
    selection.adoptStartLibrary (std::move (start.library));
    startUpNotices = std::move (start.notices);
    startTimer (DeviceLink::tickMs);
}

EditorSession::~EditorSession()
{
    stopTimer();
    link.closeDevicePorts();
}

//==============================================================================
void EditorSession::setParameter (const juce::String& controlName, int value)
{
    if (const auto* parameter = ParameterTable::find (controlName))
        setParameter (*parameter, value);
}

void EditorSession::setParameter (const ParameterTable::Parameter& parameter, int value)
{
    queue.whenFree ([this, &parameter, value]
                    { versions.setParameter (parameter, value); });
}

void EditorSession::chooseItem (const juce::String& controlName, int itemIndex)
{
    if (const auto* parameter = ParameterTable::find (controlName); parameter != nullptr && itemIndex >= 0)
        queue.whenFree ([this, parameter, itemIndex]
                        { versions.chooseItem (*parameter, itemIndex); });
}

juce::String EditorSession::renamePreset (const juce::String& typed)
{
    const auto text = typed.trim();

    if (text.isEmpty())
        return getPreset().name.toUpperCase();

    // The display shows what is kept: the characters a preset can hold, as many as it holds.
    const auto name = BXVandoriumPreset::cleanName (text.toUpperCase());

    if (versions.refusedWhileComparing())
        return getPreset().name;

    queue.whenFree ([this, name]
                    { versions.rename (name); });
    return name;
}

void EditorSession::undo()
{
    queue.whenFree ([this]
                    { versions.undo(); });
}

void EditorSession::redo()
{
    queue.whenFree ([this]
                    { versions.redo(); });
}

void EditorSession::toggleCompare()
{
    queue.whenFree ([this]
                    { versions.toggleCompare(); });
}

//==============================================================================
void EditorSession::presetSelected (PresetList list, int row)
{
    queue.whenFree ([this, list, row]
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

void EditorSession::restoreSelection (const SoundHistory::Snapshot& s)
{
    // Only a row that still holds the version the sound came from: the
    // library may have changed since, and then nothing is selected.
    const auto holdsStored = [&s] (const BXVandoriumLibrary& library, int row)
    {
        return s.stored != nullptr && row >= 0 && row < (int) library.presets.size() && library.presets[(size_t) row] == *s.stored;
    };

    selection.restoreLibraryRow (holdsStored (getLibrary(), s.libraryRow) ? s.libraryRow : -1);

    // The instrument goes back to that slot first; the sound is sent after.
    if (s.deviceSlot != selection.getSlot() && holdsStored (getBank(), s.deviceSlot))
        instrument.selectSlot (s.deviceSlot);
}

void EditorSession::presetDropped (PresetList source, int sourceRow, PresetList target, int targetRow)
{
    queue.whenFree ([this, source, sourceRow, target, targetRow]
                    {
                        if (source == PresetList::device && target == PresetList::library)
                            commands.devicePresetDropped (sourceRow);
                        else if (source == PresetList::library && target == PresetList::device)
                            commands.libraryPresetDropped (sourceRow, targetRow); });
}

void EditorSession::previewPreset (const BXVandoriumPreset& preset)
{
    // The preset's own values: the views hold the editor's sound, not this one.
    queue.whenFree ([this, preset]
                    { instrument.sendPreset (preset); });
}

//==============================================================================
void EditorSession::savePreset()
{
    queue.whenFree ([this]
                    {
                        // The edit is what is saved, not the version compared with it.
                        versions.endCompareIfComparing();
                        commands.savePresetToLibrary (getPreset()); });
}

void EditorSession::deleteSelectedPreset()
{
    queue.whenFree ([this]
                    { commands.deleteSelectedPreset(); });
}

void EditorSession::quickSavePreset()
{
    queue.whenFree ([this]
                    {
                        versions.endCompareIfComparing();
                        commands.quickSavePreset(); });
}

//==============================================================================
void EditorSession::showStartUpNotices()
{
    // The newest box opens on top: the last first, so they read in order.
    for (auto notice = startUpNotices.rbegin(); notice != startUpNotices.rend(); ++notice)
        services.dialogs.showNotice (notice->title, notice->text);

    startUpNotices.clear();
}

juce::String EditorSession::quitQuestion() const
{
    const auto& unsaved = commands.getUnsavedPreset();

    if (! unsaved.has_value())
        return {};

    // Saved under the name typed for it: the sound is the same otherwise.
    auto asEdited = *unsaved;
    asEdited.name = getPreset().name;

    if (asEdited != getPreset())
        return {};

    return SessionTexts::unsavedPresetWouldBeLost (unsaved->name, commands.getUnsavedReason());
}

void EditorSession::askToQuit (std::function<void()> quitNow)
{
    // A preset whose save failed is only here: closing would lose it.
    if (const auto question = quitQuestion(); question.isNotEmpty())
    {
        services.dialogs.confirm (question, guard ([quitNow] (bool yes)
                                                   {
                                                       if (yes)
                                                           quitNow(); }));
        return;
    }

    if (! isModified())
    {
        quitNow();
        return;
    }

    const juce::StringArray buttons (SessionTexts::quitButtons, (int) std::size (SessionTexts::quitButtons));

    services.dialogs.choose (SessionTexts::quitTitle, SessionTexts::unsavedChanges (getPreset().name), buttons, guard ([this, quitNow] (int choice)
                                                                                                                       {
                                                                                                                           if (choice == 1)
                                                                                                                               quitNow();
                                                                                                                           else if (choice == 0)
                                                                                                                               queue.whenFree ([this, quitNow]
                                                                                                                                               {
                                                                                                                                                   versions.endCompareIfComparing();
                                                                                                                                                   commands.savePresetToLibrary (getPreset(), quitNow); }); }));
}

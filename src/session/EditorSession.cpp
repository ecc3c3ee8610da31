/*
 * Joins the editor's parts: the device link with its sender, the preset selection, the version
 * history, the library commands, the preset choices and the instrument. Each public action is not
 * run at once but handed to queue.whenFree as a lambda that captures this, and that lambda reaches
 * the part that does the work. The constructor loads the start-up state and starts a timer at the
 * link's own interval. The notices gathered at start-up are kept until showStartUpNotices displays
 * them.
 */
#include "EditorSession.h"

#include "model/ParameterTable.h"

EditorSession::EditorSession (Services s)
    : services (s)
    , link (s.ports, s.settings)
{
    // The effect name message names the slot the instrument is on.
    link.getSender().setSelectedSlotSource ([this]
                                            { return selection.getSlot(); });

    // The start-up bank comes first, then the library chosen from the settings; the notices that
    // choice produced wait for showStartUpNotices.
    link.loadStartUpBank();
    auto start = StartUpLibrary::choose (s.settings);
    selection.adoptStartLibrary (std::move (start.library));
    startUpNotices = std::move (start.notices);
    startTimer (DeviceLink::tickMs);
}

EditorSession::~EditorSession()
{
    // The timer stops before the ports close, so no tick runs against a link that is closing.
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
    // The parameter is captured by reference, so the object it refers to must outlive the queued
    // call.
    queue.whenFree ([this, &parameter, value]
                    { versions.setParameter (parameter, value); });
}

void EditorSession::chooseItem (const juce::String& controlName, int itemIndex)
{
    // Unknown names and negative indices are dropped here; nothing here checks the top of the
    // list's range.
    if (const auto* parameter = ParameterTable::find (controlName); parameter != nullptr && itemIndex >= 0)
        queue.whenFree ([this, parameter, itemIndex]
                        { versions.chooseItem (*parameter, itemIndex); });
}

juce::String EditorSession::renamePreset (const juce::String& typed)
{
    const auto text = typed.trim();

    // Blank input changes nothing: the current name is returned, upper-cased, for the display.
    if (text.isEmpty())
        return getPreset().name.toUpperCase();

    // The display shows what is kept: the characters a preset can hold, as many as it holds.
    const auto name = BXVandoriumPreset::cleanName (text.toUpperCase());

    // While comparing, the rename is refused and the current name is returned as it is, not
    // upper-cased as in the blank case.
    if (versions.refusedWhileComparing())
        return getPreset().name;

    // The cleaned name is returned at once, before the queued rename has run.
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
                    { choices.choose (list, row); });
}

void EditorSession::presetDropped (PresetList source, int sourceRow, PresetList target, int targetRow)
{
    queue.whenFree ([this, source, sourceRow, target, targetRow]
                    {
                        // Only drops from one list onto the other act; a drop within the same list
                        // is ignored.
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
                        // getPreset is read inside the lambda after the comparison has ended, so
                        // it returns the edit.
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

    // Clearing the notices means a second call shows nothing.
    startUpNotices.clear();
}

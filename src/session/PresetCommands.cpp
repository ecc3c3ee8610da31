/*
 * Carries out saving, deleting and quick-saving presets, and the drops between the library list
 * and the instrument's bank. Each command checks its refusals first, such as a factory or
 * unreadable library, no instrument, an unknown bank or no valid row, and shows a notice for most
 * of them. It then asks a question; the answer arrives later inside guard, re-reads the current
 * library and acts only if the row still holds the same preset. Library changes are written
 * through savedIntoLibrary and saveLibrary, which restore a copy taken before the change when the
 * write fails. Storing on the instrument is a timed sequence held between queue.begin and
 * queue.end.
 */
#include "PresetCommands.h"
#include "SessionTexts.h"
#include "model/SafeFileWriter.h"

#include "model/PresetNumbering.h"
#include "model/WaveformTable.h"

PresetCommands::PresetCommands (Parts p)
    : parts (p)
{
}

// Reads a leading run of digits as the number, skips spaces, then upper-cases, trims and cleans
// the rest as the name. For example, "12 Warm pad" gives 12 and the cleaned "WARM PAD", and "Pad"
// gives number 0.
PresetCommands::TypedName PresetCommands::parseTypedName (const juce::String& text)
{
    TypedName typed;
    auto p = text.getCharPointer();
    juce::int64 number = 0;

    while (*p >= '0' && *p <= '9')
    {
        // Saturate: a long run of digits is simply a number past the end.
        number = std::min<juce::int64> (number * 10 + (*p - '0'), std::numeric_limits<int>::max());
        ++p;
    }

    while (*p == ' ')
        ++p;

    // The number is capped at the largest int, so the cast keeps its value. A typed 99999999999
    // becomes that maximum, which is past any count, so savePresetAs appends.
    typed.number = (int) number;
    typed.name = BXVandoriumPreset::cleanName (juce::String (p).trim().toUpperCase());
    return typed;
}

// The failure reason and file path are read before the library is overwritten. Assigning before
// undoes the change in memory only; the caller refreshes the list.
bool PresetCommands::saveLibrary (const BXVandoriumLibrary& before, const juce::String& whatWasLost)
{
    auto& library = parts.selection.getLibrary();

    if (library.save())
        return true;

    const auto reason = lastWriteFailure();
    const auto where = library.getFilePath();
    library = before;
    parts.dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::libraryNotWritten (where, writeFailureLine(), whatWasLost));
    // Kept for getUnsavedReason, which the quit question repeats to the user.
    unsavedReason = reason;
    return false;
}

// Tries the expected row first, then searches from the last row backwards, so when presets are
// duplicated the last equal one wins; -1 when it is absent. For example, if the file brought in
// two presets ahead of row 3, the preset is found at row 5.
int PresetCommands::rowOf (const BXVandoriumLibrary& library, const BXVandoriumPreset& preset, int expectedRow)
{
    const auto& presets = library.presets;

    if (expectedRow >= 0 && expectedRow < (int) presets.size() && presets[(size_t) expectedRow] == preset)
        return expectedRow;

    for (auto row = (int) presets.size(); --row >= 0;)
        if (presets[(size_t) row] == preset)
            return row;

    return -1;
}

// The answer is handed to savePresetAs; a cancelled prompt, with no value, does nothing.
void PresetCommands::savePresetToLibrary (BXVandoriumPreset preset, std::function<void()> onSaved)
{
    const auto& library = parts.selection.getLibrary();

    if (library.isFactory)
    {
        parts.dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::factorySave);
        return;
    }

    if (library.isUnreadable())
    {
        parts.dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::unreadableLibrary (library));
        return;
    }

    const auto count = (int) library.presets.size();
    // Proposes the number of row count, the row an append would take, in front of the preset's
    // name, so accepting the proposal as it stands appends.
    const auto proposal = presetNumberText (count, count) + " " + preset.name;

    parts.dialogs.promptForText (SessionTexts::savePromptTitle, SessionTexts::savePromptLabel, SessionTexts::savePromptLabel, proposal, guard ([this, preset, onSaved = std::move (onSaved)] (std::optional<juce::String> typedText)
                                                                                                                                               {
                                                                                              if (typedText.has_value())
                                                                                                  savePresetAs (preset, *typedText, onSaved); }));
}

// Both paths report through saved, which runs onSaved only when the file was written.
// QuitQuestions passes its quit here, so the editor quits only after a successful save.
void PresetCommands::savePresetAs (BXVandoriumPreset preset, const juce::String& typedText, std::function<void()> onSaved)
{
    const auto saved = [onSaved] (bool done)
    {
        if (done && onSaved != nullptr)
            onSaved();
    };

    // The library as it is now: the prompt may have been open for a while.
    const auto& library = parts.selection.getLibrary();

    // The library may have been switched while the prompt was open; this refusal is silent.
    if (library.isFactory || library.isUnreadable())
        return;

    const auto count = (int) library.presets.size();
    const auto typed = parseTypedName (typedText);
    preset.name = typed.name;

    // Numbers from 1 to count replace that row (1-based), after a confirmation; 0 or any larger
    // number appends. With 10 presets, "3 BASS" asks to replace row index 2, while "11 BASS" or
    // "BASS" appends at index 10.
    if (typed.number >= 1 && typed.number <= count)
    {
        const auto row = typed.number - 1;
        const auto message = SessionTexts::replaceLibraryPreset (library.presets[(size_t) row].name, typed.name);
        // Copied so that the answer can check the row still holds this very preset.
        const auto replaced = library.presets[(size_t) row];

        parts.dialogs.confirm (message, guard ([this, preset, row, replaced, saved] (bool yes)
                                               {
                                             auto& current = parts.selection.getLibrary();

                                             // Only the preset the user agreed to replace is replaced.
                                             if (! yes || current.isFactory || row >= (int) current.presets.size() || current.presets[(size_t) row] != replaced)
                                                 return;

                                             // Read before the save, because savedIntoLibrary
                                             // calls libraryRowsChanged, which overwrites the
                                             // selected row.
                                             const auto wasSelected = parts.selection.getLibraryRow() == row;
                                             // The copy that saveLibrary puts back if the write
                                             // fails.
                                             const auto before = current;
                                             current.presets[(size_t) row] = preset;

                                             if (! savedIntoLibrary (before, preset, row))
                                                 return;

                                             saved (true);

                                             // The selection did not change, so the list reports nothing: load
                                             // the replaced preset as a new selection would.
                                             if (const auto now = rowOf (current, preset, row); wasSelected && now == row)
                                                 parts.versions.loadIntoEditor (current.presets[(size_t) row], juce::sendNotificationSync); }));
        return;
    }

    // For an append, count is the expected row: the new last row.
    const auto before = library;
    parts.selection.getLibrary().presets.push_back (preset);
    saved (savedIntoLibrary (before, preset, count));
}

// On failure, the preset is kept for the quit question and the list is re-read with no row
// selected. On success, any kept preset is forgotten, versions hears of the save, and the row the
// preset now stands at is selected and reported with the library's size.
bool PresetCommands::savedIntoLibrary (const BXVandoriumLibrary& before, const BXVandoriumPreset& preset, int row)
{
    if (! saveLibrary (before, SessionTexts::presetNotSaved (preset.name)))
    {
        unsavedPreset = preset;
        parts.selection.libraryRowsChanged (-1);
        return false;
    }

    unsavedPreset.reset();
    parts.versions.presetSaved (preset);
    const auto& library = parts.selection.getLibrary();
    const auto savedRow = rowOf (library, preset, row);
    parts.selection.libraryRowsChanged (savedRow);
    parts.listeners.reportStatus (SessionTexts::saved (preset.name, library.getName(), savedRow, (int) library.presets.size()));
    return true;
}

// Refusals come in order: an empty library gets an information notice, then a missing selection,
// then a factory library, each an error notice.
void PresetCommands::deleteSelectedPreset()
{
    const auto& library = parts.selection.getLibrary();
    const auto row = parts.selection.getLibraryRow();
    const auto count = (int) library.presets.size();

    if (count == 0)
    {
        parts.dialogs.showNotice (SessionTexts::informationTitle, SessionTexts::nothingToDelete);
        return;
    }

    if (row < 0 || row >= count)
    {
        parts.dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::noLibraryPresetSelected);
        return;
    }

    // A factory file is read-only: rewriting it would lose its presets.
    if (library.isFactory)
    {
        parts.dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::factoryDelete);
        return;
    }

    const auto message = SessionTexts::deleteLibraryPreset (presetNumberText (row, count) + " " + library.presets[(size_t) row].name);
    // Copied so that the answer deletes only if the row still holds this preset.
    const auto doomed = library.presets[(size_t) row];

    parts.dialogs.confirm (message, guard ([this, row, doomed] (bool yes)
                                           {
                                         auto& current = parts.selection.getLibrary();

                                         if (! yes || current.isFactory || row >= (int) current.presets.size() || current.presets[(size_t) row] != doomed)
                                             return;

                                         const auto before = current;
                                         current.removePreset ((size_t) row, false);

                                         if (saveLibrary (before, SessionTexts::presetNotDeleted (doomed.name)))
                                             parts.listeners.reportStatus (SessionTexts::deleted (doomed.name, current.getName()));

                                         // Runs whether or not the save worked, so the list
                                         // re-reads either the shortened library or the restored
                                         // one, with no row selected.
                                         parts.selection.libraryRowsChanged (-1); }));
}

// Stores the editor's sound over the slot the instrument is on, after confirmation. The sound is
// read again when the answer comes, so edits made while the question was open are stored too.
void PresetCommands::quickSavePreset()
{
    if (! parts.instrument.require())
        return;

    // Before a Sync the list shows no slot of the instrument's.
    if (! parts.instrument.isBankKnown())
    {
        parts.dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::unknownBank);
        return;
    }

    const auto row = parts.selection.getSlot();
    const auto& bank = parts.instrument.getBank();

    if (row < 0 || row >= (int) bank.presets.size())
    {
        parts.dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::noDevicePresetSelected);
        return;
    }

    const auto message = SessionTexts::quickSaveOver (row, bank.presets[(size_t) row].name, parts.versions.getPreset().name);

    parts.dialogs.confirm (message, guard ([this, row] (bool yes)
                                           {
                                         if (yes)
                                             parts.instrument.storePreset (parts.versions.getPreset(), row); }));
}

// Only a valid slot is taken; its preset goes through the same save prompt and checks as "Save
// Preset".
void PresetCommands::devicePresetDropped (int deviceRow)
{
    const auto& bank = parts.instrument.getBank();

    if (deviceRow >= 0 && deviceRow < (int) bank.presets.size())
        savePresetToLibrary (bank.presets[(size_t) deviceRow]);
}

// Rows are checked silently before the connection, so a drop outside the lists never raises the
// not-connected notice.
void PresetCommands::libraryPresetDropped (int libraryRow, int deviceRow)
{
    const auto& bank = parts.instrument.getBank();
    const auto& library = parts.selection.getLibrary();

    // A drop below the last slot names no slot: there is nothing to replace.
    if (deviceRow < 0 || deviceRow >= (int) bank.presets.size() || libraryRow < 0 || libraryRow >= (int) library.presets.size())
        return;

    if (! parts.instrument.require())
        return;

    if (! parts.instrument.isBankKnown())
    {
        parts.dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::unknownBank);
        return;
    }

    // Copied at the drop, so the answer stores this preset even if the library changes while the
    // question is open.
    const auto preset = library.presets[(size_t) libraryRow];
    const auto slotLabel = presetNumberText (deviceRow, (int) bank.presets.size());
    const auto message = SessionTexts::storeOverSlot (slotLabel, bank.presets[(size_t) deviceRow].name, preset.name);

    parts.dialogs.confirm (message, guard ([this, preset, deviceRow] (bool yes)
                                           {
                                         if (yes)
                                             storeOnInstrument (preset, deviceRow); }));
}

void PresetCommands::storeOnInstrument (const BXVandoriumPreset& preset, int deviceRow)
{
    // The instrument may have gone while the question was open.
    if (! parts.instrument.require() || deviceRow >= (int) parts.instrument.getBank().presets.size())
        return;

    // The instrument stores its current sound: select the slot, play the
    // whole preset into it (the editor may show it already, so sending only
    // what changed would store the slot's old sound), then store it there.
    // The slot then holds the sound as it plays, and so does the bank copy.
    // The instrument needs a pause after each step; the editor keeps
    // running meanwhile and holds the user's commands to the parts.instrument.
    parts.queue.begin();
    // selectSlot also records the slot in the selection and tells the windows.
    parts.instrument.selectSlot (deviceRow);

    // Two pauses of dropPauseMs (500 ms) each, so the store comes about a second after the program
    // change.
    parts.scheduler.callAfter (dropPauseMs, guard ([this, preset, deviceRow]
                                                   {
                                                 parts.versions.loadIntoEditor (preset, juce::dontSendNotification);
                                                 parts.instrument.sendPreset (preset);

                                                 parts.scheduler.callAfter (dropPauseMs, guard ([this, preset, deviceRow]
                                                                                          {
                                                                                              parts.instrument.storePreset (WaveformTable::asPlayed (preset), deviceRow);
                                                                                              parts.queue.end(); })); }));
}

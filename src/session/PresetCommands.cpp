#include "PresetCommands.h"
#include "model/SafeFileWriter.h"

#include "model/PresetNumbering.h"
#include "model/WaveformTable.h"

PresetCommands::PresetCommands (PresetCommandTarget& t, UserDialogs& d, Scheduler& s)
    : target (t)
    , dialogs (d)
    , scheduler (s)
{
}

juce::String PresetCommands::unreadableLibraryText (const BXVandoriumLibrary& library)
{
    return "The library '" + library.getName() + "' could not be read: its file " + library.getFileProblemText() + ".\n"
           + "A preset saved into it would replace what the file holds: repair it with REPAIR in the library manager, or choose another library.";
}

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

    typed.number = (int) number;
    typed.name = BXVandoriumPreset::cleanName (juce::String (p).trim().toUpperCase());
    return typed;
}

bool PresetCommands::saveLibrary (const BXVandoriumLibrary& before, const juce::String& whatWasLost)
{
    auto& library = target.getCurrentLibrary();

    if (library.save())
        return true;

    const auto reason = lastWriteFailure();
    const auto where = library.getFilePath();
    library = before;
    dialogs.showNotice ("Error", "The library file could not be written:\n" + where + writeFailureLine() + "\n\n" + whatWasLost);
    unsavedReason = reason;
    return false;
}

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

void PresetCommands::savePresetToLibrary (BXVandoriumPreset preset, std::function<void()> onSaved)
{
    const auto& library = target.getCurrentLibrary();

    if (library.isFactory)
    {
        dialogs.showNotice ("Error", "You can't save a preset to a factory library");
        return;
    }

    if (library.isUnreadable())
    {
        dialogs.showNotice ("Error", unreadableLibraryText (library));
        return;
    }

    const auto count = (int) library.presets.size();
    const auto proposal = presetNumberText (count, count) + " " + preset.name;

    dialogs.promptForText ("Save a preset", "Preset name", "Preset name", proposal, guard ([this, preset, onSaved = std::move (onSaved)] (std::optional<juce::String> typedText)
                                                                                           {
                                                                                              if (typedText.has_value())
                                                                                                  savePresetAs (preset, *typedText, onSaved); }));
}

void PresetCommands::savePresetAs (BXVandoriumPreset preset, const juce::String& typedText, std::function<void()> onSaved)
{
    const auto saved = [onSaved] (bool done)
    {
        if (done && onSaved != nullptr)
            onSaved();
    };

    // The library as it is now: the prompt may have been open for a while.
    const auto& library = target.getCurrentLibrary();

    if (library.isFactory || library.isUnreadable())
        return;

    const auto count = (int) library.presets.size();
    const auto typed = parseTypedName (typedText);
    preset.name = typed.name;

    if (typed.number >= 1 && typed.number <= count)
    {
        const auto row = typed.number - 1;
        const auto message = "Are you sure to replace the preset\n'" + library.presets[(size_t) row].name + "'\nwith the preset\n'" + typed.name;
        const auto replaced = library.presets[(size_t) row];

        dialogs.confirm (message, guard ([this, preset, row, replaced, saved] (bool yes)
                                         {
                                             auto& current = target.getCurrentLibrary();

                                             // Only the preset the user agreed to replace is replaced.
                                             if (! yes || current.isFactory || row >= (int) current.presets.size() || current.presets[(size_t) row] != replaced)
                                                 return;

                                             const auto wasSelected = target.getSelectedLibraryRow() == row;
                                             const auto before = current;
                                             current.presets[(size_t) row] = preset;

                                             if (! savedIntoLibrary (before, preset, row))
                                                 return;

                                             saved (true);

                                             // The selection did not change, so the list reports nothing: load
                                             // the replaced preset as a new selection would.
                                             if (const auto now = rowOf (current, preset, row); wasSelected && now == row)
                                                 target.loadPresetIntoEditor (current.presets[(size_t) row], juce::sendNotificationSync); }));
        return;
    }

    const auto before = library;
    target.getCurrentLibrary().presets.push_back (preset);
    saved (savedIntoLibrary (before, preset, count));
}

bool PresetCommands::savedIntoLibrary (const BXVandoriumLibrary& before, const BXVandoriumPreset& preset, int row)
{
    if (! saveLibrary (before, "The preset '" + preset.name + "' was not saved; it is still in the editor. Save it into another library (choose one in the library manager), or try again."))
    {
        unsavedPreset = preset;
        target.refreshLibraryList (-1);
        return false;
    }

    unsavedPreset.reset();
    target.presetSaved (preset);
    const auto& library = target.getCurrentLibrary();
    const auto savedRow = rowOf (library, preset, row);
    target.refreshLibraryList (savedRow);
    target.reportStatus ("Saved " + preset.name + " in " + library.getName() + (savedRow >= 0 ? " as preset " + presetNumberText (savedRow, (int) library.presets.size()) : juce::String()));
    return true;
}

void PresetCommands::deleteSelectedPreset()
{
    const auto& library = target.getCurrentLibrary();
    const auto row = target.getSelectedLibraryRow();
    const auto count = (int) library.presets.size();

    if (count == 0)
    {
        dialogs.showNotice ("Information", "Nothing to delete...");
        return;
    }

    if (row < 0 || row >= count)
    {
        dialogs.showNotice ("Error", "You must select a library preset first");
        return;
    }

    // A factory file is read-only: rewriting it would lose its presets.
    if (library.isFactory)
    {
        dialogs.showNotice ("Error", "You can't delete a preset from a factory library");
        return;
    }

    const auto message = "Are you sure to delete the preset\n'" + presetNumberText (row, count) + " " + library.presets[(size_t) row].name + "' ?";
    const auto doomed = library.presets[(size_t) row];

    dialogs.confirm (message, guard ([this, row, doomed] (bool yes)
                                     {
                                         auto& current = target.getCurrentLibrary();

                                         if (! yes || current.isFactory || row >= (int) current.presets.size() || current.presets[(size_t) row] != doomed)
                                             return;

                                         const auto before = current;
                                         current.removePreset ((size_t) row, false);

                                         if (saveLibrary (before, "The preset '" + doomed.name + "' was not deleted."))
                                             target.reportStatus ("Deleted " + doomed.name + " from " + current.getName());

                                         target.refreshLibraryList (-1); }));
}

void PresetCommands::quickSavePreset()
{
    if (! target.requireInstrument())
        return;

    // Before a Sync the list shows no slot of the instrument's.
    if (! target.isBankKnown())
    {
        dialogs.showNotice ("Error", unknownBankText);
        return;
    }

    const auto row = target.getSelectedDeviceRow();
    const auto& bank = target.getDeviceLibrary();

    if (row < 0 || row >= (int) bank.presets.size())
    {
        dialogs.showNotice ("Error", "You must select a Vandorium preset first");
        return;
    }

    const auto message = "Are you sure to replace preset\n'" + juce::String::formatted ("%02d", row + 1) + " " + bank.presets[(size_t) row].name
                         + "'\nwith the current preset\n'" + target.getCurrentPreset().name + "'";

    dialogs.confirm (message, guard ([this, row] (bool yes)
                                     {
                                         if (yes)
                                             target.replaceDevicePreset (target.getCurrentPreset(), row); }));
}

void PresetCommands::devicePresetDropped (int deviceRow)
{
    const auto& bank = target.getDeviceLibrary();

    if (deviceRow >= 0 && deviceRow < (int) bank.presets.size())
        savePresetToLibrary (bank.presets[(size_t) deviceRow]);
}

void PresetCommands::libraryPresetDropped (int libraryRow, int deviceRow)
{
    const auto& bank = target.getDeviceLibrary();
    const auto& library = target.getCurrentLibrary();

    // A drop below the last slot names no slot: there is nothing to replace.
    if (deviceRow < 0 || deviceRow >= (int) bank.presets.size() || libraryRow < 0 || libraryRow >= (int) library.presets.size())
        return;

    if (! target.requireInstrument())
        return;

    if (! target.isBankKnown())
    {
        dialogs.showNotice ("Error", unknownBankText);
        return;
    }

    const auto preset = library.presets[(size_t) libraryRow];
    const auto slotLabel = presetNumberText (deviceRow, (int) bank.presets.size());
    const auto message = "Are you sure to replace the preset\n'" + slotLabel + " " + bank.presets[(size_t) deviceRow].name
                         + "'\nwith the preset\n'" + preset.name + "' ?";

    dialogs.confirm (message, guard ([this, preset, deviceRow] (bool yes)
                                     {
                                         if (yes)
                                             storeOnInstrument (preset, deviceRow); }));
}

void PresetCommands::storeOnInstrument (const BXVandoriumPreset& preset, int deviceRow)
{
    // The instrument may have gone while the question was open.
    if (! target.requireInstrument() || deviceRow >= (int) target.getDeviceLibrary().presets.size())
        return;

    // The instrument stores its current sound: select the slot, play the
    // whole preset into it (the editor may show it already, so sending only
    // what changed would store the slot's old sound), then store it there.
    // The slot then holds the sound as it plays, and so does the bank copy.
    // The instrument needs a pause after each step; the editor keeps
    // running meanwhile and holds the user's commands to the instrument.
    target.beginInstrumentSequence();
    target.selectDeviceSlot (deviceRow);

    scheduler.callAfter (dropPauseMs, guard ([this, preset, deviceRow]
                                             {
                                                 target.loadPresetIntoEditor (preset, juce::dontSendNotification);
                                                 target.sendPresetToDevice (preset);

                                                 scheduler.callAfter (dropPauseMs, guard ([this, preset, deviceRow]
                                                                                          {
                                                                                              target.replaceDevicePreset (WaveformTable::asPlayed (preset), deviceRow);
                                                                                              target.endInstrumentSequence(); })); }));
}

#pragma once

#include "CallbackGuard.h"
#include "InstrumentQueue.h"
#include "PresetSelection.h"
#include "Scheduler.h"
#include "SessionInstrument.h"
#include "SoundVersions.h"
#include "UserDialogs.h"
#include "model/BXVandoriumLibrary.h"

#include <juce_events/juce_events.h>

#include <optional>

/** "Save Preset", "Delete Preset", "Quick Save Preset" and the drops
    between the two preset lists, with every refusal and confirmation.
    Refusals come before any question; each question answers later, and the
    answer acts on the files and lists as they are then.
*/
class PresetCommands final
{
public:
    /** What the commands act on. */
    struct Parts
    {
        PresetSelection& selection;
        SoundVersions& versions;
        SessionInstrument& instrument;
        InstrumentQueue& queue;
        UserDialogs& dialogs;
        Scheduler& scheduler;
        SessionListeners& listeners;
    };

    explicit PresetCommands (Parts parts);

    /** Saves a preset into the current library, appended or over the
        number the user types in front of the name.
    */
    void savePresetToLibrary (BXVandoriumPreset preset, std::function<void()> onSaved = {});

    void deleteSelectedPreset();
    void quickSavePreset();

    /** A preset of "Vandorium Presets" dropped on "Library Presets". */
    void devicePresetDropped (int deviceRow);

    /** A preset of "Library Presets" dropped on a row of "Vandorium Presets". */
    void libraryPresetDropped (int libraryRow, int deviceRow);

    /** The number and name typed into the save prompt. */
    struct TypedName
    {
        int number = 0;
        juce::String name;
    };

    static TypedName parseTypedName (const juce::String& text);

    /** A preset whose save failed and that has not been saved since, for
        the question when the editor closes; none when there is nothing to lose.
    */
    const std::optional<BXVandoriumPreset>& getUnsavedPreset() const noexcept { return unsavedPreset; }

    /** Why it could not be saved, as the user was told. */
    const juce::String& getUnsavedReason() const noexcept { return unsavedReason; }

    static constexpr int dropPauseMs = 500;

private:
    /** Saves the library or tells the user which file could not be written
        and puts the library back as it was before the change (the caller
        passes that copy), so no list shows what the file does not hold.
    */
    bool saveLibrary (const BXVandoriumLibrary& before, const juce::String& whatWasLost);

    /** The row of a preset just saved: the file may have brought in other
        editors' presets, so it need not stand where it was put.
    */
    static int rowOf (const BXVandoriumLibrary& library, const BXVandoriumPreset& preset, int expectedRow);

    /** Saves the current library after a preset was put in at a row, and
        shows the row it stands at now; false when it could not be saved.
    */
    bool savedIntoLibrary (const BXVandoriumLibrary& before, const BXVandoriumPreset& preset, int row);

    void savePresetAs (BXVandoriumPreset preset, const juce::String& typedText, std::function<void()> onSaved);
    void storeOnInstrument (const BXVandoriumPreset& preset, int deviceRow);

    Parts parts;
    std::optional<BXVandoriumPreset> unsavedPreset;
    juce::String unsavedReason;
    CallbackGuard guard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetCommands)
};

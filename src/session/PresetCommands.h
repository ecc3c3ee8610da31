#pragma once

#include "CallbackGuard.h"
#include "Scheduler.h"
#include "UserDialogs.h"
#include "model/BXVandoriumLibrary.h"

#include <juce_events/juce_events.h>

#include <optional>

/** What the preset commands need of the editor session. */
class PresetCommandTarget
{
public:
    virtual ~PresetCommandTarget() = default;

    virtual const BXVandoriumPreset& getCurrentPreset() = 0;
    virtual BXVandoriumLibrary& getCurrentLibrary() = 0;
    virtual const BXVandoriumLibrary& getDeviceLibrary() = 0;
    virtual int getSelectedLibraryRow() = 0;
    virtual int getSelectedDeviceRow() = 0;

    /** "Library Presets" re-reads its rows and selects a row as a program
        selection would (the list then reports it), or clears its selection
        for -1.
    */
    virtual void refreshLibraryList (int rowToSelect) = 0;

    virtual void loadPresetIntoEditor (const BXVandoriumPreset& preset, juce::NotificationType notification) = 0;
    virtual void replaceDevicePreset (const BXVandoriumPreset& preset, int slot) = 0;
    virtual void selectDeviceSlot (int slot) = 0;

    /** Sends a whole preset as the instrument's current sound. */
    virtual void sendPresetToDevice (const BXVandoriumPreset& preset) = 0;

    /** A preset was saved into the current library: when it is the current
        sound (under the name typed for it), that is now its stored version.
    */
    virtual void presetSaved (const BXVandoriumPreset& preset) = 0;

    /** Whether the instrument is there; tells the user otherwise. */
    virtual bool requireInstrument() = 0;

    /** Whether the bank copy shows the instrument's presets (read now or in
        an earlier session), not the defaults shown before any Sync.
    */
    virtual bool isBankKnown() = 0;

    /** A sequence of messages with pauses between them starts or ends: the
        user's commands that would reach the instrument wait for its end.
    */
    virtual void beginInstrumentSequence() = 0;
    virtual void endInstrumentSequence() = 0;

    /** A word for the user about a command that succeeded; progress from 0
        to 1 while it still runs, negative once it is done.
    */
    virtual void reportStatus (const juce::String& text, double progress = -1.0) = 0;
};

/** "Save Preset", "Delete Preset", "Quick Save Preset" and the drops
    between the two preset lists, with every refusal and confirmation.
    Refusals come before any question; each question answers later, and the
    answer acts on the files and lists as they are then.
*/
class PresetCommands final
{
public:
    PresetCommands (PresetCommandTarget& target, UserDialogs& dialogs, Scheduler& scheduler);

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

    /** Why no preset is saved into a library whose file could not be read. */
    static juce::String unreadableLibraryText (const BXVandoriumLibrary& library);

    /** A preset whose save failed and that has not been saved since, for
        the question when the editor closes; none when there is nothing to lose.
    */
    const std::optional<BXVandoriumPreset>& getUnsavedPreset() const noexcept { return unsavedPreset; }

    /** Why it could not be saved, as the user was told. */
    const juce::String& getUnsavedReason() const noexcept { return unsavedReason; }

    static constexpr int dropPauseMs = 500;

    static constexpr const char* unknownBankText =
        "The editor has not read the Vandorium's presets yet, so it cannot show the preset you would replace.\nPress Sync first.";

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

    PresetCommandTarget& target;
    UserDialogs& dialogs;
    Scheduler& scheduler;
    std::optional<BXVandoriumPreset> unsavedPreset;
    juce::String unsavedReason;
    CallbackGuard guard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetCommands)
};

#pragma once

#include "CallbackGuard.h"
#include "CurrentSound.h"
#include "PresetCommands.h"
#include "Scheduler.h"
#include "SoundHistory.h"
#include "StartUpLibrary.h"
#include "UserDialogs.h"
#include "device/DeviceLink.h"
#include "model/BXVandoriumLibrary.h"
#include "model/EditorSettings.h"

#include <juce_events/juce_events.h>

#include <deque>

/** The editor's data and what the user does with it, without a window: the
    current sound, the current library, the copy of the instrument's bank
    (through the device link), the slot the instrument is on, the preset
    commands and the link's clock.

    Windows show it and forward the user's actions to it: every change of the
    sound comes through here, goes to the instrument, and is told to every
    subscribed window. Everything runs on the message thread.
*/
class EditorSession final : private DeviceLink::Listener,
                            private PresetCommandTarget,
                            private juce::Timer
{
public:
    //==============================================================================
    struct Services
    {
        DevicePorts& ports;
        EditorSettings& settings;
        UserDialogs& dialogs;
        Scheduler& scheduler;
    };

    /** The two preset lists of the main window. */
    enum class PresetList
    {
        library, // "Library Presets": the current library
        device // "Vandorium Presets": the copy of the instrument's bank
    };

    /** What a window showing the session hears. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** The current preset was replaced (what reached the instrument
            has been sent already): every control shows the new sound.
        */
        virtual void presetLoaded (juce::NotificationType) {}

        /** The user's edit changed what these controls show (indices of the
            parameter table); the name display may have changed too.
        */
        virtual void soundChanged (const CurrentSound::Changes&) {}

        /** The current library is a new object. */
        virtual void libraryReplaced() {}

        /** The current library's rows changed; the list selects rowToSelect
            as a program selection would (it then reports the selection), or
            clears its selection for -1.
        */
        virtual void libraryRowsChanged (int /*rowToSelect*/) {}

        virtual void librarySelectionCleared() {}

        /** An undo or redo brought back which library row is selected (-1
            for none): the list shows it without reporting a new choice.
        */
        virtual void librarySelectionRestored (int /*row*/) {}

        /** The bank copy is a new object; after a synchronisation no slot
            stays selected.
        */
        virtual void bankReplaced (DeviceLink::BankChange) {}

        virtual void bankSlotChanged (int /*slot*/) {}
        virtual void syncStateChanged (DeviceLink::SyncState) {}
        virtual void connectionChanged (bool /*connected*/) {}

        /** The instrument was switched to a slot: the window selects that row. */
        virtual void deviceSlotSelected (int /*slot*/) {}

        /** A sequence with pauses (storing a preset, sending a bank) started
            or ended; the user's commands to the instrument wait meanwhile.
        */
        virtual void instrumentBusyChanged (bool /*busy*/) {}

        /** The history, the stored version or the compare state changed:
            menus and the modified mark follow.
        */
        virtual void historyChanged() {}

        /** An edit was refused because the stored version is being compared. */
        virtual void editRefusedWhileComparing() {}

        /** A word about a command that succeeded, for a status line; progress
            from 0 to 1 while it still runs, negative once it is done.
        */
        virtual void statusReported (const juce::String& /*text*/, double /*progress*/) {}
    };

    explicit EditorSession (Services services);
    ~EditorSession() override;

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    //==============================================================================
    /** The preset being edited. */
    const BXVandoriumPreset& getPreset() const noexcept { return sound.getPreset(); }

    /** What the controls show of it: the preset as the instrument plays it. */
    const CurrentSound& getSound() const noexcept { return sound; }

    /** A knob moved by the user, by its control name; the instrument hears it. */
    void setParameter (const juce::String& controlName, int value);
    void setParameter (const ParameterTable::Parameter& parameter, int value);

    /** An item (0-based) chosen by the user in a list, by its control name. */
    void chooseItem (const juce::String& controlName, int itemIndex);

    /** The rows selected in the two lists: the slot the instrument is on,
        and the library preset last chosen (-1 for none).
    */
    int getSelectedRow (PresetList list) const noexcept { return list == PresetList::library ? selectedLibraryRow : selectedSlot; }

    /** The instrument's firmware ("v1.1.0"), empty until a Sync has asked it. */
    const juce::String& getFirmwareVersion() const noexcept { return link.getFirmwareVersion(); }

    BXVandoriumLibrary& getLibrary() noexcept { return currentLibrary; }
    BXVandoriumLibrary& getBank() noexcept { return link.deviceLibrary; }
    BXVandoriumLibrary& libraryOf (PresetList list) noexcept { return list == PresetList::library ? currentLibrary : link.deviceLibrary; }

    DeviceLink& getLink() noexcept { return link; }
    DeviceSender& getSender() noexcept { return link.getSender(); }
    EditorSettings& getSettings() noexcept { return services.settings; }
    UserDialogs& getDialogs() noexcept { return services.dialogs; }
    Scheduler& getScheduler() noexcept { return services.scheduler; }

    //==============================================================================
    /** "Save Preset": the current sound into the current library. */
    void savePreset();

    /** "Delete Preset": the selected library preset. */
    void deleteSelectedPreset();

    /** "Quick Save Preset": the current sound onto the selected slot. */
    void quickSavePreset();

    //==============================================================================
    /** A knob gesture (mouse down to up): its moves are one step of the history. */
    void beginGesture() { history.beginGesture(); }
    void endGesture() { history.endGesture(); }

    /** Undo and redo of the last change of the sound; the instrument hears
        what changed (the whole preset when a load is undone).
    */
    void undo();
    void redo();
    const SoundHistory& getHistory() const noexcept { return history; }

    /** Whether the sound being edited differs from its stored version. */
    bool isModified() const;

    /** "Compare": the instrument and the views switch to the stored version,
        and back to the edit. Edits are refused meanwhile; a load, undo, redo
        or save ends the comparison first.
    */
    void toggleCompare();
    bool isComparing() const noexcept { return comparing; }

    /** While a sequence with pauses runs (storing a dropped preset, sending a
        bank), the user's commands that reach the instrument or the current
        sound are held, in order, and run when it ends.
    */
    bool isInstrumentBusy() const noexcept { return sequenceDepth > 0; }

    //==============================================================================
    /** A row chosen in one of the lists: a slot of the instrument switches
        the instrument to it and shows it; a library preset is played to
        the instrument.
    */
    void presetSelected (PresetList list, int row);

    /** A row of one list dropped on a row of the other. */
    void presetDropped (PresetList source, int sourceRow, PresetList target, int targetRow);

    /** Shows a preset; with sendNotificationSync every changed parameter
        (and the name) goes to the instrument, with dontSendNotification nothing.
    */
    void loadPresetIntoEditor (const BXVandoriumPreset& preset, juce::NotificationType notification) override;

    /** Plays a preset on the instrument without making it the editor's
        (the library manager's preview): its name and all of its own values.
    */
    void previewPreset (const BXVandoriumPreset& preset);

    /** The name typed into the name display; gives the text to show (the
        current name again for an empty entry).
    */
    juce::String renamePreset (const juce::String& typed);

    /** Makes a library the current one and remembers it in the settings. */
    void setCurrentLibrary (const BXVandoriumLibrary& library);

    /** A library was renamed in the library manager: when it is the one the
        settings remember, they follow at once.
    */
    void libraryRenamed (const juce::String& oldName, const juce::String& newName);

    /** What the start found about the library folder (a library brought
        back, a remembered library gone or unreadable): shown once, after
        the start-up checks.
    */
    void showStartUpNotices();
    const std::vector<StartUpLibrary::Notice>& getStartUpNotices() const noexcept { return startUpNotices; }

    /** The question before the editor quits while a preset whose save
        failed is only in the editor, or empty when nothing would be lost.
    */
    juce::String quitQuestion() const;

    /** Quitting, as the user asked: runs quitNow at once when nothing would
        be lost; otherwise asks first. With "EDITED" showing the user may
        save the sound (quitting once it is saved), quit without saving or
        cancel.
    */
    void askToQuit (std::function<void()> quitNow);

    static constexpr const char* quitButtons[] = { "Save...", "Quit without saving", "Cancel" };

    /** Tells the listeners' status lines about a command that succeeded. */
    void reportStatus (const juce::String& text, double progress = -1.0) override;

    /** Sends a library as the instrument's bank; the selected slot then
        plays its new sound.
    */
    void sendLibraryToDevice (const BXVandoriumLibrary& library);

    /** Whether a library can be sent as the bank now; tells the user why
        not. Asked before the question: without the instrument, or, for a
        library shorter than a bank, before the editor knows the presets the
        instrument keeps (they would be sent back as the default presets).
    */
    bool canSendLibrary (const BXVandoriumLibrary& library);

    /** Where the bank copy comes from, and when it was read. */
    DeviceLink::BankOrigin getBankOrigin() const noexcept { return link.getBankOrigin(); }
    juce::Time getBankTime() const noexcept { return link.getBankTime(); }

    void replaceDevicePreset (const BXVandoriumPreset& preset, int slot) override;

    //==============================================================================
    /** "Sync"; refused with a message while the instrument is not connected. */
    void advanceSync();

    /** Whether the instrument is there; tells the user otherwise. A command
        that needs it asks this before any question.
    */
    bool requireInstrument() override;

    /** One tick of the link's 200 ms clock, which the session runs itself. */
    void timerTick() { link.timerCallback(); }

    /** Opens the instrument's ports; the windows hear whether it is there. */
    void openDevicePorts();
    bool isDeviceConnected() const noexcept { return link.isDeviceConnected(); }

    /** Starts the connection monitor once the start-up check is over. */
    void releaseMonitor() { link.releaseMonitor(); }

    //==============================================================================
    static constexpr int postSendWaitMs = 500;

    static constexpr const char* connectionLostText =
        "Connection to the Vandorium is lost.\nCheck the USB cable connection between the computer and the Vandorium\nand make sure the Vandorium is powered ON.";
    static constexpr const char* unknownBankSendText =
        "The editor has not read the Vandorium's presets yet: sending a library of fewer than 32 presets would replace the presets after it with empty ones.\nPress Sync first, then send the library.";
    static constexpr const char* connectedText = "The editor is now connected to the Vandorium.";
    static constexpr const char* notConnectedText =
        "The Vandorium is not connected.\nConnect it with the USB cable and switch it ON, then try again.";

private:
    // DeviceLink::Listener
    void syncStateChanged (DeviceLink::SyncState) override;
    void syncTimedOut (DeviceLink::SyncState) override;
    void bankReplaced (DeviceLink::BankChange) override;
    void bankSlotChanged (int) override;
    void connectionChanged (bool) override;
    void cacheWriteFailed() override;

    void timerCallback() override { timerTick(); }

    // PresetCommandTarget
    const BXVandoriumPreset& getCurrentPreset() override { return sound.getPreset(); }
    BXVandoriumLibrary& getCurrentLibrary() override { return currentLibrary; }
    const BXVandoriumLibrary& getDeviceLibrary() override { return link.deviceLibrary; }
    int getSelectedLibraryRow() override;
    int getSelectedDeviceRow() override;
    void refreshLibraryList (int rowToSelect) override;
    void selectDeviceSlot (int slot) override;
    void sendPresetToDevice (const BXVandoriumPreset& preset) override { link.getSender().sendPreset (preset); }
    bool isBankKnown() override { return link.getBankOrigin() != DeviceLink::BankOrigin::unknown; }
    void beginInstrumentSequence() override;
    void endInstrumentSequence() override;
    void presetSaved (const BXVandoriumPreset& preset) override;

    SoundHistory::Snapshot snapshot() const { return { sound.getPreset(), storedPreset, selectedLibraryRow, selectedSlot }; }
    void restoreSnapshot (const SoundHistory::Snapshot& snapshot, bool whole);
    void restoreSelection (const SoundHistory::Snapshot& snapshot);
    void loadPreset (const BXVandoriumPreset& preset, juce::NotificationType notification, const SoundHistory::Snapshot& before);
    void recordChange (SoundHistory::Kind kind, const juce::String& what, const juce::String& control, const SoundHistory::Snapshot& before);
    void endCompare();
    bool refusedWhileComparing();
    void tellHistoryChanged();

    /** Runs a user's command now, or when the running sequence ends. */
    void whenInstrumentFree (std::function<void()> command);

    void tellSoundChanged (const CurrentSound::Changes& changes);
    void selectPreset (PresetList list, int row);

    Services services;
    BXVandoriumLibrary currentLibrary;
    DeviceLink link;
    CurrentSound sound { link.getSender() };
    PresetCommands commands;
    int selectedSlot = -1, selectedLibraryRow = -1;
    int sequenceDepth = 0;
    SoundHistory history { services.scheduler, [this] (const SoundHistory::Snapshot& s, bool whole)
                           { restoreSnapshot (s, whole); } };
    // The version the sound was loaded from (a library preset, a slot, or
    // the preset just saved or stored), shared with the history's steps.
    std::shared_ptr<const BXVandoriumPreset> storedPreset;
    BXVandoriumPreset editWhileComparing;
    bool comparing = false;
    std::deque<std::function<void()>> heldCommands;
    std::vector<StartUpLibrary::Notice> startUpNotices;
    Listeners<Listener> listeners;
    CallbackGuard guard;

    // A window that may outlive the session (a dialog deleted later) can tell.
    JUCE_DECLARE_WEAK_REFERENCEABLE (EditorSession)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorSession)
};

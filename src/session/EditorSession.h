#pragma once

#include "LinkNotices.h"
#include "ListChoices.h"
#include "PresetCommands.h"
#include "QuitQuestions.h"
#include "SessionInstrument.h"
#include "SessionTexts.h"
#include "StartUpLibrary.h"

#include <juce_events/juce_events.h>

/** The editor's data and what the user does with it, without a window: the
    façade the windows call. Each job is a part of its own: the sound and
    its versions (SoundVersions), the current library and the selection
    (PresetSelection, ListChoices), the instrument (SessionInstrument, its
    link's notices in LinkNotices), the commands held while it is busy
    (InstrumentQueue), the preset commands (PresetCommands) and the
    questions before quitting (QuitQuestions).

    Every change of the sound comes through here, goes to the instrument,
    and is told to every subscribed window. Everything runs on the message thread.
*/
class EditorSession final : private juce::Timer
{
public:
    struct Services
    {
        DevicePorts& ports;
        EditorSettings& settings;
        UserDialogs& dialogs;
        Scheduler& scheduler;
    };

    using PresetList = ::PresetList;
    using Listener = EditorSessionListener;

    explicit EditorSession (Services services);
    ~EditorSession() override;

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    //==============================================================================
    /** The preset being edited. */
    const BXVandoriumPreset& getPreset() const noexcept { return versions.getPreset(); }

    /** What the controls show of it: the preset as the instrument plays it. */
    const CurrentSound& getSound() const noexcept { return versions.getSound(); }

    /** A knob moved by the user, by its control name; the instrument hears it. */
    void setParameter (const juce::String& controlName, int value);
    void setParameter (const ParameterTable::Parameter& parameter, int value);

    /** An item (0-based) chosen by the user in a list, by its control name. */
    void chooseItem (const juce::String& controlName, int itemIndex);

    /** The name typed into the name display; gives the text to show (the
        current name again for an empty entry).
    */
    juce::String renamePreset (const juce::String& typed);

    /** A knob gesture (mouse down to up): its moves are one step of the history. */
    void beginGesture() { versions.beginGesture(); }
    void endGesture() { versions.endGesture(); }

    /** Undo and redo of the last change of the sound; the instrument hears
        what changed (the whole preset when a load is undone).
    */
    void undo();
    void redo();
    const SoundHistory& getHistory() const noexcept { return versions.getHistory(); }

    /** Whether the sound being edited differs from its stored version. */
    bool isModified() const { return versions.isModified(); }

    /** "Compare": the instrument and the views switch to the stored version and back. */
    void toggleCompare();
    bool isComparing() const noexcept { return versions.isComparing(); }

    //==============================================================================
    /** The rows selected in the two lists: the slot the instrument is on,
        and the library preset last chosen (-1 for none).
    */
    int getSelectedRow (PresetList list) const noexcept { return list == PresetList::library ? selection.getLibraryRow() : selection.getSlot(); }

    BXVandoriumLibrary& getLibrary() noexcept { return selection.getLibrary(); }
    BXVandoriumLibrary& getBank() noexcept { return link.deviceLibrary; }
    BXVandoriumLibrary& libraryOf (PresetList list) noexcept { return list == PresetList::library ? getLibrary() : getBank(); }

    /** A row chosen in one of the lists: a slot of the instrument switches
        the instrument to it and shows it; a library preset is played to it.
    */
    void presetSelected (PresetList list, int row);

    /** A row of one list dropped on a row of the other. */
    void presetDropped (PresetList source, int sourceRow, PresetList target, int targetRow);

    /** Shows a preset; with sendNotificationSync every changed parameter
        (and the name) goes to the instrument, with dontSendNotification nothing.
    */
    void loadPresetIntoEditor (const BXVandoriumPreset& preset, juce::NotificationType notification) { versions.loadIntoEditor (preset, notification); }

    /** Plays a preset on the instrument without making it the editor's
        (the library manager's preview): its name and all of its own values.
    */
    void previewPreset (const BXVandoriumPreset& preset);

    /** Makes a library the current one and remembers it in the settings. */
    void setCurrentLibrary (const BXVandoriumLibrary& library) { selection.setCurrentLibrary (library); }

    /** A library was renamed in the library manager: the settings follow. */
    void libraryRenamed (const juce::String& oldName, const juce::String& newName) { selection.libraryRenamed (oldName, newName); }

    //==============================================================================
    /** "Save Preset": the current sound into the current library. */
    void savePreset();

    /** "Delete Preset": the selected library preset. */
    void deleteSelectedPreset();

    /** "Quick Save Preset": the current sound onto the selected slot. */
    void quickSavePreset();

    /** Tells the listeners' status lines about a command that succeeded. */
    void reportStatus (const juce::String& text, double progress = -1.0) { listeners.reportStatus (text, progress); }

    //==============================================================================
    /** What the start found about the library folder: shown once, after the start-up checks. */
    void showStartUpNotices();

    /** The question before quitting while a preset whose save failed is only here; empty when none. */
    juce::String quitQuestion() const { return quitQuestions.unsavedPresetQuestion(); }

    /** Quitting, as the user asked: at once when nothing would be lost, otherwise once they said so. */
    void askToQuit (std::function<void()> quitNow) { quitQuestions.askToQuit (std::move (quitNow)); }

    //==============================================================================
    /** Sends a library as the instrument's bank; the selected slot then plays its new sound. */
    void sendLibraryToDevice (const BXVandoriumLibrary& library) { instrument.sendLibrary (library); }

    /** Whether a library can be sent as the bank now; tells the user why
        not. Asked before the question: without the instrument, or, for a
        library shorter than a bank, before the editor knows the presets the
        instrument keeps (they would be sent back as the default presets).
    */
    bool canSendLibrary (const BXVandoriumLibrary& library) { return instrument.canSendLibrary (library); }

    /** While a sequence with pauses runs, the user's commands wait for its end. */
    bool isInstrumentBusy() const noexcept { return queue.isBusy(); }

    /** "Sync"; refused with a message while the instrument is not connected. */
    void advanceSync() { instrument.advanceSync(); }

    /** Whether the instrument is there; tells the user otherwise. */
    bool requireInstrument() { return instrument.require(); }

    DeviceLink::SyncState getSyncState() const noexcept { return link.getSyncState(); }

    /** The Sync progress bar's value, from 0 to 1, while a run lasts. */
    double& getSyncProgress() noexcept { return link.syncProgress; }

    /** The instrument's firmware ("v1.1.0"), empty until a Sync has asked it. */
    const juce::String& getFirmwareVersion() const noexcept { return link.getFirmwareVersion(); }

    /** Where the bank copy comes from, and when it was read. */
    DeviceLink::BankOrigin getBankOrigin() const noexcept { return link.getBankOrigin(); }
    juce::Time getBankTime() const noexcept { return link.getBankTime(); }

    /** One tick of the link's 200 ms clock, which the session runs itself. */
    void timerTick() { link.timerCallback(); }

    /** Opens and closes the instrument's ports; the windows hear whether it is there. */
    void openDevicePorts() { instrument.openPorts(); }
    void closeDevicePorts() { link.closeDevicePorts(); }
    bool isDeviceConnected() const noexcept { return link.isDeviceConnected(); }

    /** Starts the connection monitor once the start-up check is over. */
    void releaseMonitor() { link.releaseMonitor(); }

    EditorSettings& getSettings() noexcept { return services.settings; }
    UserDialogs& getDialogs() noexcept { return services.dialogs; }
    Scheduler& getScheduler() noexcept { return services.scheduler; }

    /** The link itself, for the application's start-up check, benchmarks and tests. */
    DeviceLink& getLink() noexcept { return link; }
    DeviceSender& getSender() noexcept { return link.getSender(); }

private:
    void timerCallback() override { timerTick(); }

    Services services;
    SessionListeners listeners;
    DeviceLink link;
    PresetSelection selection { services.settings, listeners };
    InstrumentQueue queue { listeners };
    SoundVersions versions { link.getSender(), services.scheduler, selection, listeners, [this] (const SoundHistory::Snapshot& s)
                             { choices.restore (s); } };
    SessionInstrument instrument { { link, services.dialogs, services.scheduler, queue, selection, versions, listeners }, [this] (int slot)
                                   { choices.choose (PresetList::device, slot); } };
    LinkNotices linkNotices { link, services.dialogs, selection, listeners };
    PresetCommands commands { { selection, versions, instrument, queue, services.dialogs, services.scheduler, listeners } };
    ListChoices choices { selection, versions, instrument };
    QuitQuestions quitQuestions { versions, commands, queue, services.dialogs };
    std::vector<StartUpLibrary::Notice> startUpNotices;

    // A window that may outlive the session (a dialog deleted later) can tell.
    JUCE_DECLARE_WEAK_REFERENCEABLE (EditorSession)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorSession)
};

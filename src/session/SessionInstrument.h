#pragma once

#include "CallbackGuard.h"
#include "InstrumentQueue.h"
#include "PresetSelection.h"
#include "Scheduler.h"
#include "SessionListener.h"
#include "SoundVersions.h"
#include "UserDialogs.h"
#include "device/DeviceLink.h"

/** The session's side of the instrument: whether it is there, the slot it
    is on, presets stored in its slots, banks sent to it, Sync and the ports.
    What needs the instrument tells the user when it is not there.
*/
class SessionInstrument final
{
public:
    struct Parts
    {
        DeviceLink& link;
        UserDialogs& dialogs;
        Scheduler& scheduler;
        InstrumentQueue& queue;
        PresetSelection& selection;
        SoundVersions& versions;
        SessionListeners& listeners;
    };

    /** playSlot shows and plays a slot of the bank copy, as a click on its row does. */
    SessionInstrument (Parts parts, std::function<void (int slot)> playSlot);

    /** Whether the instrument is there; tells the user otherwise. A command
        that needs it asks this before any question.
    */
    bool require();

    /** Whether the bank copy shows the instrument's presets (read now or in
        an earlier session), not the defaults shown before any Sync.
    */
    bool isBankKnown() const { return link.getBankOrigin() != DeviceLink::BankOrigin::unknown; }

    const BXVandoriumLibrary& getBank() const noexcept { return link.deviceLibrary; }

    /** Switches the instrument to a slot; the windows select its row. */
    void selectSlot (int slot);

    /** Plays a whole preset as the instrument's current sound. */
    void sendPreset (const BXVandoriumPreset& preset) { link.getSender().sendPreset (preset); }

    /** Stores a preset in a slot of the instrument and of the bank copy. */
    void storePreset (const BXVandoriumPreset& preset, int slot);

    /** Whether a library can be sent as the bank now; tells the user why not. */
    bool canSendLibrary (const BXVandoriumLibrary& library);

    /** Sends a library as the bank; the selected slot then plays its new sound. */
    void sendLibrary (const BXVandoriumLibrary& library);

    /** "Sync"; refused with a message while the instrument is not connected. */
    void advanceSync();

    /** Opens the instrument's ports; the windows hear whether it is there. */
    void openPorts();

    static constexpr int postSendWaitMs = 500;

private:
    DeviceLink& link;
    Parts parts;
    std::function<void (int)> playSlot;
    CallbackGuard guard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SessionInstrument)
};

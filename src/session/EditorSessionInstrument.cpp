/*
 * Handles the session's dealings with the instrument: sending a library as its bank, storing one
 * preset in a slot, Sync, opening the ports, switching slots by program change, and the callbacks
 * the device link makes when the sync state, the bank, its cache file or the connection changes.
 * User commands wait in whenInstrumentFree while a sequence runs. Sending a bank opens such a
 * sequence itself and closes it in a scheduled callback, so commands given during the wait run
 * only after the slot has been shown again. Most link callbacks pass their news to the listeners,
 * and some also open a notice.
 */
#include "EditorSession.h"

#include "device/ControllerMap.h"
#include "model/BankDump.h"
#include "model/SafeFileWriter.h"

// The session's side of the instrument: banks sent and stored, Sync, the
// connection, and what the device link reports.

void EditorSession::sendLibraryToDevice (const BXVandoriumLibrary& library)
{
    // The library is captured by value, so a command held until a running sequence ends keeps its
    // own copy.
    whenInstrumentFree ([this, library]
                        {
                            // canSendLibrary shows its own notice when it refuses; a send the link
                            // rejects ends here with no message from this method.
                            if (! canSendLibrary (library) || ! link.sendLibraryToDevice (library))
                                return;

                            const auto sent = "Sent " + library.getName() + " to the Vandorium";

                            // The selected slot now holds a new sound: let the instrument take
                            // the bank, then show and play that slot.
                            if (selectedSlot < 0 || selectedSlot >= (int) link.deviceLibrary.presets.size())
                            {
                                // With no valid slot (-1 after a Sync, for example) there is
                                // nothing to show again, so the status is final at once.
                                reportStatus (sent);
                                return;
                            }

                            // 0.5 is the progress shown while the instrument takes the bank.
                            reportStatus ("Sending " + library.getName() + " to the Vandorium", 0.5);
                            // From here until endInstrumentSequence the instrument counts as busy,
                            // and commands given during the pause are held.
                            beginInstrumentSequence();
                            services.scheduler.callAfter (postSendWaitMs, guard ([this, sent]
                                                                                 {
                                                                                     // Checked again, because the selection or the bank
                                                                                     // may have changed during the wait.
                                                                                     if (const auto row = selectedSlot; row >= 0 && row < (int) link.deviceLibrary.presets.size())
                                                                                         selectPreset (PresetList::device, row);

                                                                                     // Every path of this callback reaches this call;
                                                                                     // without it the sequence would stay open and later
                                                                                     // commands would stay held.
                                                                                     endInstrumentSequence();
                                                                                     reportStatus (sent); })); });
}

bool EditorSession::canSendLibrary (const BXVandoriumLibrary& library)
{
    if (! requireInstrument())
        return false;

    // A library shorter than a bank leaves some slots to the presets the instrument already has,
    // so those must be known first.
    if (library.presets.size() < (size_t) BankDump::numSlots && ! isBankKnown())
    {
        services.dialogs.showNotice ("Error", unknownBankSendText);
        return false;
    }

    return true;
}

void EditorSession::replaceDevicePreset (const BXVandoriumPreset& preset, int slot)
{
    // The instrument may have gone while a confirmation was open.
    if (! link.replaceDevicePreset (preset, slot))
    {
        // Only a lost connection gets a notice here; any other refusal by the link leaves no
        // message.
        if (! link.isDeviceConnected())
            services.dialogs.showNotice ("Error", notConnectedText);

        return;
    }

    // Slots are 0-based inside and shown 1-based with two digits: slot 4 appears as "05".
    reportStatus ("Stored " + preset.name + " in slot " + juce::String::formatted ("%02d", slot + 1) + " of the Vandorium");

    // The slot holds the sound now: that is its stored version.
    if (preset == sound.getPreset())
    {
        // The new stored version is a fresh copy, so isModified compares later edits against what
        // the slot now holds.
        storedPreset = std::make_shared<const BXVandoriumPreset> (preset);
        tellHistoryChanged();
    }
}

void EditorSession::advanceSync()
{
    whenInstrumentFree ([this]
                        {
                            // A Sync that is already under way can be advanced without this check;
                            // only a new one started from idle needs the instrument.
                            if (link.getSyncState() == DeviceLink::SyncState::idle && ! requireInstrument())
                                return;

                            link.advanceSync(); });
}

void EditorSession::openDevicePorts()
{
    link.openDevicePorts();
    const auto connected = link.isDeviceConnected();
    // The listeners hear the state after the attempt, whether the ports opened or not.
    listeners.call ([connected] (Listener& l)
                    { l.connectionChanged (connected); });
}

bool EditorSession::requireInstrument()
{
    if (link.isDeviceConnected())
        return true;

    services.dialogs.showNotice ("Error", notConnectedText);
    return false;
}

void EditorSession::selectDeviceSlot (int slot)
{
    selectedSlot = slot;
    // The slot number goes out as the program change value.
    link.getSender().sendPackedMessage (ControllerMap::programChange, slot);

    // The highlighted slot is the one the instrument is on, so "Quick Save"
    // names and stores that slot.
    listeners.call ([slot] (Listener& l)
                    { l.deviceSlotSelected (slot); });
}

//==============================================================================
void EditorSession::syncStateChanged (DeviceLink::SyncState state)
{
    listeners.call ([state] (Listener& l)
                    { l.syncStateChanged (state); });
}

void EditorSession::syncTimedOut (DeviceLink::SyncState state)
{
    // The number shown as the error is the sync state the timeout came in.
    auto message = juce::String::formatted ("Timeout (error : %d)", (int) state);

    // The extra text appears only when the bank was awaited and the link kept a reason for
    // refusing what arrived.
    if (const auto& why = link.getRefusedBankReason(); state == DeviceLink::SyncState::bankRequested && why.isNotEmpty())
        message << "\n\nThe Vandorium's presets arrived damaged and were not taken (" << why
                << ").\nThe editor's copy of the bank is unchanged: press Sync to try again.";

    services.dialogs.showNotice ("Sync Error", message);
}

void EditorSession::bankReplaced (DeviceLink::BankChange change)
{
    // After a Sync no slot is selected: the instrument may be on any of them.
    if (change == DeviceLink::BankChange::synchronised)
    {
        // Cleared so that Quick Save cannot target a slot the instrument may no longer be on.
        selectedSlot = -1;
        reportStatus ("Read the Vandorium's " + juce::String ((int) link.deviceLibrary.presets.size()) + " presets");
    }

    listeners.call ([change] (Listener& l)
                    { l.bankReplaced (change); });
}

void EditorSession::bankSlotChanged (int slot)
{
    listeners.call ([slot] (Listener& l)
                    { l.bankSlotChanged (slot); });
}

void EditorSession::cacheWriteFailed()
{
    services.dialogs.showNotice ("Error", "The copy of the Vandorium's presets could not be written:\n" + link.getCacheFile().getFullPathName() + writeFailureLine() + "\n\nThe editor shows the instrument's bank until it closes; the next start shows the last copy written.");
}

void EditorSession::connectionChanged (bool connected)
{
    // The same change reaches both the user, through a notice, and the windows.
    services.dialogs.showNotice ("ALERT !", connected ? connectedText : connectionLostText);
    listeners.call ([connected] (Listener& l)
                    { l.connectionChanged (connected); });
}

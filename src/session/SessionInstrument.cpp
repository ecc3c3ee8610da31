/*
 * Wraps the device link for the session's commands: connection checks with a notice, slot changes
 * that update the selection and windows, stores into slots, bank sends, Sync and opening the
 * ports. Sends and Sync wait until the instrument queue is free. After a send that leaves a valid
 * slot selected, the queue is held for postSendWaitMs before that slot is played.
 */
#include "SessionInstrument.h"

#include "SessionTexts.h"
#include "device/ControllerMap.h"

SessionInstrument::SessionInstrument (Parts p, std::function<void (int)> play)
    : link (p.link)
    , parts (p)
    , playSlot (std::move (play))
{
}

bool SessionInstrument::require()
{
    if (link.isDeviceConnected())
        return true;

    parts.dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::notConnected);
    return false;
}

void SessionInstrument::selectSlot (int slot)
{
    // The selection is updated before the program change goes out, so the slot is recorded even
    // while the message is in flight.
    parts.selection.setSlot (slot);
    link.getSender().sendPackedMessage (ControllerMap::programChange, slot);

    // The highlighted slot is the one the instrument is on, so "Quick Save"
    // names and stores that slot.
    parts.listeners.call ([slot] (EditorSessionListener& l)
                          { l.deviceSlotSelected (slot); });
}

// When the store fails, the notice is shown only if the instrument is gone; other failures return
// silently. On success, the status comes first and then versions hears of the store.
void SessionInstrument::storePreset (const BXVandoriumPreset& preset, int slot)
{
    // The instrument may have gone while a confirmation was open.
    if (! link.replaceDevicePreset (preset, slot))
    {
        if (! link.isDeviceConnected())
            parts.dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::notConnected);

        return;
    }

    parts.listeners.reportStatus (SessionTexts::stored (preset.name, slot));
    parts.versions.presetStored (preset);
}

bool SessionInstrument::canSendLibrary (const BXVandoriumLibrary& library)
{
    if (! require())
        return false;

    // Before a Sync the presets after a short library would be sent back as defaults.
    if (library.presets.size() < (size_t) BankDump::numSlots && ! isBankKnown())
    {
        parts.dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::unknownBankSend());
        return false;
    }

    return true;
}

void SessionInstrument::sendLibrary (const BXVandoriumLibrary& library)
{
    // The library is captured by value, so the send uses it as it was when asked, even if it
    // changes before the queue is free.
    parts.queue.whenFree ([this, library]
                          {
                              if (! canSendLibrary (library) || ! link.sendLibraryToDevice (library))
                                  return;

                              const auto sent = SessionTexts::sent (library.getName());
                              // Evaluated again after the pause, because the selected slot or the
                              // bank copy may change meanwhile.
                              const auto slotIsShown = [this]
                              {
                                  const auto slot = parts.selection.getSlot();
                                  return slot >= 0 && slot < (int) link.deviceLibrary.presets.size();
                              };

                              // The selected slot now holds a new sound: let the instrument take
                              // the bank, then show and play that slot.
                              if (! slotIsShown())
                              {
                                  parts.listeners.reportStatus (sent);
                                  return;
                              }

                              parts.listeners.reportStatus (SessionTexts::sending (library.getName()), 0.5);
                              parts.queue.begin();
                              parts.scheduler.callAfter (postSendWaitMs, guard ([this, sent, slotIsShown]
                                                                                {
                                                                                    if (slotIsShown())
                                                                                        playSlot (parts.selection.getSlot());

                                                                                    parts.queue.end();
                                                                                    parts.listeners.reportStatus (sent); })); });
}

void SessionInstrument::advanceSync()
{
    parts.queue.whenFree ([this]
                          {
                              // The connection is checked only when starting from idle; a Sync
                              // already under way is advanced without it.
                              if (link.getSyncState() == DeviceLink::SyncState::idle && ! require())
                                  return;

                              link.advanceSync(); });
}

void SessionInstrument::openPorts()
{
    link.openDevicePorts();
    // Read once after the ports are opened, and the same value is passed to every listener.
    const auto connected = link.isDeviceConnected();
    parts.listeners.call ([connected] (EditorSessionListener& l)
                          { l.connectionChanged (connected); });
}

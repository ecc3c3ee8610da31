/*
 * Turns each report from the DeviceLink into a user notice through UserDialogs, or passes it to
 * every EditorSessionListener through SessionListeners, or both. It registers with the link in the
 * constructor and unregisters in the destructor, so the link must outlive it. A completed Sync
 * also clears the selected slot and reports how many presets the new bank holds.
 */
#include "LinkNotices.h"

#include "SessionTexts.h"
#include "model/SafeFileWriter.h"

LinkNotices::LinkNotices (DeviceLink& l, UserDialogs& d, PresetSelection& s, SessionListeners& ls)
    : link (l)
    , dialogs (d)
    , selection (s)
    , listeners (ls)
{
    link.addListener (this);
}

LinkNotices::~LinkNotices()
{
    link.removeListener (this);
}

void LinkNotices::syncStateChanged (DeviceLink::SyncState state)
{
    listeners.call ([state] (EditorSessionListener& l)
                    { l.syncStateChanged (state); });
}

void LinkNotices::syncTimedOut (DeviceLink::SyncState state)
{
    // Only a bank that arrived damaged has a reason to tell.
    const auto why = state == DeviceLink::SyncState::bankRequested ? link.getRefusedBankReason() : juce::String();
    dialogs.showNotice (SessionTexts::syncErrorTitle, SessionTexts::syncTimeout ((int) state, why));
}

void LinkNotices::bankReplaced (DeviceLink::BankChange change)
{
    // After a Sync no slot is selected: the instrument may be on any of them.
    if (change == DeviceLink::BankChange::synchronised)
    {
        selection.setSlot (-1);
        listeners.reportStatus (SessionTexts::bankRead ((int) link.deviceLibrary.presets.size()));
    }

    listeners.call ([change] (EditorSessionListener& l)
                    { l.bankReplaced (change); });
}

void LinkNotices::bankSlotChanged (int slot)
{
    listeners.call ([slot] (EditorSessionListener& l)
                    { l.bankSlotChanged (slot); });
}

void LinkNotices::cacheWriteFailed()
{
    dialogs.showNotice (SessionTexts::errorTitle, SessionTexts::cacheWriteFailed (link.getCacheFile().getFullPathName(), writeFailureLine()));
}

void LinkNotices::connectionChanged (bool connected)
{
    dialogs.showNotice (SessionTexts::alertTitle, connected ? SessionTexts::connected : SessionTexts::connectionLost);
    // The notice is shown before the windows hear of the connection change.
    listeners.call ([connected] (EditorSessionListener& l)
                    { l.connectionChanged (connected); });
}

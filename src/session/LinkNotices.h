/*
 * Declares the bridge between the instrument's link and the editor's notices. Its
 * DeviceLink::Listener overrides are private, so they are reached only through that base. It holds
 * references to the link, dialogs, preset selection and session listeners, all of which must
 * outlive it.
 */
#pragma once

#include "PresetSelection.h"
#include "SessionListener.h"
#include "UserDialogs.h"
#include "device/DeviceLink.h"

/** What the instrument's link reports, turned into the user's notices and
    passed on to the windows.
*/
class LinkNotices final : private DeviceLink::Listener
{
public:
    LinkNotices (DeviceLink& link, UserDialogs& dialogs, PresetSelection& selection, SessionListeners& listeners);
    ~LinkNotices() override;

private:
    void syncStateChanged (DeviceLink::SyncState) override;
    void syncTimedOut (DeviceLink::SyncState) override;
    void bankReplaced (DeviceLink::BankChange) override;
    void bankSlotChanged (int) override;
    void connectionChanged (bool) override;
    void cacheWriteFailed() override;

    DeviceLink& link;
    UserDialogs& dialogs;
    PresetSelection& selection;
    SessionListeners& listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LinkNotices)
};

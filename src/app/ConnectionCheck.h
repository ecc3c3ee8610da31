#pragma once

#include "session/CallbackGuard.h"
#include "session/Scheduler.h"
#include "session/UserDialogs.h"

/** What the start-up connection check works on (the main component). */
class ConnectionCheckTarget
{
public:
    virtual ~ConnectionCheckTarget() = default;
    virtual void openDevicePorts() = 0;
    virtual bool isDeviceConnected() = 0;
    virtual void repaintForRetry() = 0;
};

/** Opens the instrument's ports and, while they are missing, asks the user
    to "Retry" or to "Use the Editor" without the instrument. Nothing blocks:
    the check ends with a call that says whether the instrument is there.
*/
class ConnectionCheck final
{
public:
    ConnectionCheck (ConnectionCheckTarget& target, UserDialogs& dialogs, Scheduler& scheduler);

    /** Starts the check; onFinished runs once, when it is over. */
    void start (std::function<void (bool connected)> onFinished);

private:
    void ask();
    void retry();
    void finish();

    ConnectionCheckTarget& target;
    UserDialogs& dialogs;
    Scheduler& scheduler;
    std::function<void (bool)> finished;
    CallbackGuard guard;

    JUCE_DECLARE_NON_COPYABLE (ConnectionCheck)
};

namespace ConnectionCheckText
{
constexpr const char* notConnected =
    "The Vandorium is not connected to this computer.\n\nCheck the USB cable connection between the computer and the Vandorium\n"
    "and make sure the Vandorium is powered ON, then click on \"Retry\", or use\nthe editor without Vandorium's connection.";
constexpr int retryWaitMs = 500;
} // namespace ConnectionCheckText

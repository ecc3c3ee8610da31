/*
 * Runs the start-up check for the instrument without blocking. start opens the ports and either
 * finishes at once or asks; an answer either finishes or retries; a retry repaints, waits
 * retryWaitMs, reopens the ports and asks again while the instrument is still missing. finish
 * hands out the stored callback, so it runs at most once per start.
 */
#include "ConnectionCheck.h"

#include "session/EditorSession.h"

ConnectionCheck::ConnectionCheck (ConnectionCheckTarget& t, UserDialogs& d, Scheduler& s)
    : target (t)
    , dialogs (d)
    , scheduler (s)
{
}

void ConnectionCheck::start (std::function<void (bool)> onFinished)
{
    // Stored before the ports open, because finish may run straight away when the instrument is
    // already there.
    finished = std::move (onFinished);
    target.openDevicePorts();

    if (target.isDeviceConnected())
        finish();
    else
        ask();
}

void ConnectionCheck::ask()
{
    const auto answered = [this] (int result)
    {
        // A result of 1 retries; any other result ends the check, which then reports whatever the
        // target says about the connection.
        if (result == 1)
            retry();
        else
            finish();
    };

    dialogs.choose (SessionTexts::alertTitle, ConnectionCheckText::notConnected, { "Use the Editor", "Retry" }, guard (answered));
}

void ConnectionCheck::retry()
{
    // The instrument needs a moment after it is switched on; the window
    // keeps painting meanwhile.
    target.repaintForRetry();

    scheduler.callAfter (ConnectionCheckText::retryWaitMs, guard ([this]
                                                                  {
                                                                      target.openDevicePorts();

                                                                      if (! target.isDeviceConnected())
                                                                      {
                                                                          // Still missing: the same choice comes back, so
                                                                          // retries repeat until the instrument answers or the
                                                                          // user gives up.
                                                                          ask();
                                                                          return;
                                                                      }

                                                                      // Only a successful retry shows a notice; an
                                                                      // instrument found at start finishes silently.
                                                                      dialogs.showNotice (SessionTexts::alertTitle, SessionTexts::connected);
                                                                      finish(); }));
}

void ConnectionCheck::finish()
{
    // std::exchange empties finished before the call, so a second finish calls nothing.
    if (auto onFinished = std::exchange (finished, nullptr))
        onFinished (target.isDeviceConnected());
}

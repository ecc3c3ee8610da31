#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Ends the application through its normal shutdown when the system asks
    it to quit, so the ports close and a demo's folder goes, as when the
    window is closed: on Linux SIGTERM, SIGINT and SIGHUP; on Windows the
    console's Ctrl+C, Ctrl+Break and close, and the end of the user's
    session. Where the system ends the process right after asking (a
    session that ends), lastChance runs first, on the thread that was told.
*/
class QuitOnSystemRequest final
{
public:
    explicit QuitOnSystemRequest (std::function<void()> lastChance = {});
    ~QuitOnSystemRequest();

    struct Native;

private:
    std::unique_ptr<Native> native;

    JUCE_DECLARE_NON_COPYABLE (QuitOnSystemRequest)
};

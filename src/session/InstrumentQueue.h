#pragma once

#include "SessionListener.h"

#include <deque>
#include <functional>

/** While a sequence with pauses runs (storing a dropped preset, sending a
    bank), the user's commands that reach the instrument or the current
    sound are held, in order, and run when it ends.
*/
class InstrumentQueue final
{
public:
    explicit InstrumentQueue (SessionListeners& l)
        : listeners (l)
    {
    }

    /** Runs a user's command now, or when the running sequence ends. */
    void whenFree (std::function<void()> command);

    /** A sequence of messages with pauses between them starts or ends;
        sequences may nest.
    */
    void begin();
    void end();

    bool isBusy() const noexcept { return depth > 0; }

private:
    SessionListeners& listeners;
    int depth = 0;
    std::deque<std::function<void()>> held;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InstrumentQueue)
};

#pragma once

#include "session/Scheduler.h"

#include <deque>
#include <vector>

/** The editor's pauses under the test's control: each pause is recorded and
    its work runs at once, or, while `holding`, waits until the test runs it.
*/
class ScriptedScheduler final : public Scheduler
{
public:
    void callAfter (int milliseconds, std::function<void()> work) override
    {
        delays.push_back (milliseconds);

        if (holding)
            pending.push_back (std::move (work));
        else
            work();
    }

    /** Runs the first waiting work; false when nothing waits. */
    bool runNext()
    {
        if (pending.empty())
            return false;

        auto work = std::move (pending.front());
        pending.pop_front();
        work();
        return true;
    }

    void runAll()
    {
        while (runNext())
        {
        }
    }

    juce::uint32 now() const override { return time; }

    bool holding = false;
    juce::uint32 time = 0; // moved on by the test
    std::vector<int> delays;
    std::deque<std::function<void()>> pending;
};

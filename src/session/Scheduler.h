#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Time for the editor's pauses (the instrument needs a moment between the
    steps of storing a preset): work runs later on the message thread, which
    keeps painting and answering meanwhile. Tests run it at once, or when
    they choose.
*/
class Scheduler
{
public:
    virtual ~Scheduler() = default;

    /** Runs the work on the message thread after about that many milliseconds. */
    virtual void callAfter (int milliseconds, std::function<void()> work) = 0;

    /** Milliseconds from an arbitrary start, for telling how far apart two
        moments are.
    */
    virtual juce::uint32 now() const { return juce::Time::getMillisecondCounter(); }
};

/** The framework's timers. */
class TimerScheduler final : public Scheduler
{
public:
    void callAfter (int milliseconds, std::function<void()> work) override
    {
        juce::Timer::callAfterDelay (milliseconds, std::move (work));
    }
};

/** Work that runs at once: for tools that drive the editor without a user. */
class InstantScheduler final : public Scheduler
{
public:
    void callAfter (int, std::function<void()> work) override { work(); }
};

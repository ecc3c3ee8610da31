#include "SoundHistory.h"

/** One step: the snapshots on either side. Its first perform only records
    (the session has made the change already); later ones are redos.
*/
class SoundHistory::Step final : public juce::UndoableAction
{
public:
    Step (SoundHistory& h, Kind k, juce::String c, Snapshot b, Snapshot a)
        : history (h)
        , kind (k)
        , control (std::move (c))
        , before (std::move (b))
        , after (std::move (a))
    {
    }

    bool perform() override
    {
        if (std::exchange (firstPerform, false))
            return true;

        history.restore (after, kind == Kind::load);
        return true;
    }

    bool undo() override
    {
        history.restore (before, kind == Kind::load);
        return true;
    }

    // Every step weighs the same: the history keeps a number of steps.
    int getSizeInUnits() override { return 1; }

    /** A move more of the same gesture or burst: the step ends further on. */
    void extendTo (const Snapshot& later) { after = later; }

private:
    SoundHistory& history;
    Kind kind;
    juce::String control;
    Snapshot before, after;
    bool firstPerform = true;
};

SoundHistory::SoundHistory (Scheduler& c, Restore r)
    : clock (c)
    , restore (std::move (r))
{
}

void SoundHistory::beginGesture()
{
    inGesture = true;
    gestureStepOpen = false;
    openStep = nullptr;
}

void SoundHistory::endGesture()
{
    inGesture = false;
    gestureStepOpen = false;
    lastWasKnob = false; // the next move is a step of its own
    openStep = nullptr;
}

void SoundHistory::record (Kind kind, const juce::String& what, const juce::String& control, const Snapshot& before, const Snapshot& after)
{
    if (before == after)
        return;

    const auto now = clock.now();
    bool continues = false;

    if (kind == Kind::knob)
    {
        if (inGesture)
            continues = gestureStepOpen && control == lastControl;
        else
            continues = lastWasKnob && control == lastControl && now - lastKnobTime <= burstMs;
    }

    // One step grows through a gesture or burst: no new step for each move.
    if (continues && openStep != nullptr)
    {
        openStep->extendTo (after);
    }
    else
    {
        manager.beginNewTransaction (what);
        auto* step = new Step (*this, kind, control, before, after);
        manager.perform (step);
        openStep = kind == Kind::knob ? step : nullptr;
    }

    lastWasKnob = kind == Kind::knob;
    lastControl = control;
    lastKnobTime = now;
    gestureStepOpen = inGesture && kind == Kind::knob;
}

bool SoundHistory::undo()
{
    lastWasKnob = false;
    openStep = nullptr;
    return manager.undo();
}

bool SoundHistory::redo()
{
    lastWasKnob = false;
    openStep = nullptr;
    return manager.redo();
}

int SoundHistory::getNumSteps() const
{
    return manager.getUndoDescriptions().size() + manager.getRedoDescriptions().size();
}

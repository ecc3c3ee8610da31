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
    openStep = nullptr;
}

void SoundHistory::endGesture()
{
    // The next move is a step of its own.
    inGesture = false;
    openStep = nullptr;
}

void SoundHistory::record (Kind kind, const juce::String& what, const juce::String& control, const Snapshot& before, const Snapshot& after)
{
    if (before == after)
        return;

    // A move of the same knob grows the open step: within a gesture always,
    // outside one while the moves come close together.
    const auto now = clock.now();
    const auto continues = kind == Kind::knob && openStep != nullptr && control == lastControl
                           && (inGesture || now - lastKnobTime <= burstMs);

    if (continues)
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

    lastControl = control;
    lastKnobTime = now;
}

bool SoundHistory::undo()
{
    openStep = nullptr;
    return manager.undo();
}

bool SoundHistory::redo()
{
    openStep = nullptr;
    return manager.redo();
}

int SoundHistory::getNumSteps() const
{
    return manager.getUndoDescriptions().size() + manager.getRedoDescriptions().size();
}

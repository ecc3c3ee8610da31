#pragma once

#include "Scheduler.h"
#include "model/BXVandoriumPreset.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

/** The undo history of the current sound, on the framework's UndoManager.

    Each step holds the sound before and after it, and the stored version
    (the library preset or slot the sound was loaded from) on either side.
    A knob gesture (mouse down to up) is one step, and so is a burst of
    wheel or key moves of one control; a list choice, a rename and a load
    are a step each. Undo and redo hand a snapshot back to the session,
    which restores it and sends the instrument what changed.
*/
class SoundHistory final
{
public:
    /** The sound and the version it was loaded from (shared: most steps
        keep the same one).
    */
    struct Snapshot
    {
        BXVandoriumPreset sound;
        std::shared_ptr<const BXVandoriumPreset> stored;

        // Where the stored version was chosen: an undone load selects it
        // again. Not part of what makes a step: the sound is.
        int libraryRow = -1, deviceSlot = -1;

        bool operator== (const Snapshot& other) const
        {
            return sound == other.sound && (stored == other.stored || (stored != nullptr && other.stored != nullptr && *stored == *other.stored));
        }
    };

    enum class Kind
    {
        knob, // coalesces with the moves of the same gesture or burst
        edit, // a list choice or a rename
        load // another preset; undone by sending it whole
    };

    /** Restores a snapshot; `whole` when the instrument must hear every value. */
    using Restore = std::function<void (const Snapshot&, bool whole)>;

    SoundHistory (Scheduler& clock, Restore restore);

    /** A knob gesture starts or ends: the moves between are one step. */
    void beginGesture();
    void endGesture();

    /** Records a change the session has made already. `what` names it in
        the menu ("Filter Cutoff", "Load SLOW TIDE"); `control` tells the
        moves of one knob apart. A change that changed nothing is no step.
    */
    void record (Kind kind, const juce::String& what, const juce::String& control, const Snapshot& before, const Snapshot& after);

    bool canUndo() const { return manager.canUndo(); }
    bool canRedo() const { return manager.canRedo(); }
    juce::String undoName() const { return manager.getUndoDescription(); }
    juce::String redoName() const { return manager.getRedoDescription(); }
    bool undo();
    bool redo();

    int getNumSteps() const;

    /** Moves of one control further apart than this are separate steps. */
    static constexpr juce::uint32 burstMs = 700;

    /** At least this many steps are kept; older ones go first. */
    static constexpr int stepsKept = 10000;

private:
    class Step;

    Scheduler& clock;
    Restore restore;
    juce::UndoManager manager { stepsKept, 1000 };
    Step* openStep = nullptr; // the newest step while a gesture or burst may still grow it
    bool inGesture = false;
    juce::String lastControl;
    juce::uint32 lastKnobTime = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundHistory)
};

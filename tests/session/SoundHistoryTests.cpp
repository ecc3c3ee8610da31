// The history of the current sound: what one step is, what undo and redo
// restore, and that the instrument follows every step.

#include "support/SessionTestRig.h"
#include "support/SoundHistoryRig.h"

#include <gtest/gtest.h>

namespace
{
using List = EditorSession::PresetList;
using HistoryRig = SoundHistoryRig<SessionTestRig>;
} // namespace

TEST (SoundHistory, AGestureOrABurstOfMovesIsOneStep)
{
    HistoryRig rig;
    const auto original = rig.preset();

    // A drag: mouse down, many moves, mouse up.
    rig.session->beginGesture();
    rig.turn ("Filter Cutoff", { 30, 40, 50, 60 });
    rig.session->endGesture();
    EXPECT_EQ (rig.session->getHistory().undoName(), "Filter Cutoff");

    // Wheel moves close together are one step; a pause, or another control, starts another.
    rig.turn ("Filter Resonance", { 11, 12 });
    rig.scheduler.time += SoundHistory::burstMs - 1;
    rig.turn ("Filter Resonance", { 13 });
    rig.scheduler.time += SoundHistory::burstMs + 1;
    rig.turn ("Filter Resonance", { 14 });
    rig.turn ("Filter Cutoff", { 70 });

    const auto undoes = [&rig] (const BXVandoriumPreset& expected, const char* what)
    {
        ASSERT_TRUE (rig.session->getHistory().canUndo()) << what;
        rig.session->undo();
        EXPECT_EQ (rig.preset().filterCutoff, expected.filterCutoff) << what;
        EXPECT_EQ (rig.preset().filterResonance, expected.filterResonance) << what;
        rig.expectInstrumentFollows (what);
    };

    auto expected = original;
    expected.filterCutoff = 60;
    expected.filterResonance = 14;
    undoes (expected, "the cutoff after the pause");
    expected.filterResonance = 13;
    undoes (expected, "the resonance after the pause");
    expected.filterResonance = original.filterResonance;
    undoes (expected, "the burst of resonance moves");
    undoes (original, "the drag");
    EXPECT_EQ (rig.session->getHistory().undoName(), "Load SUB BASS") << "the load before the edits";

    // The instrument-wide knobs are settings, not part of the sound.
    rig.turn ("Master Volume", { 33 });
    EXPECT_EQ (rig.session->getHistory().undoName(), "Load SUB BASS");
}

TEST (SoundHistory, LoadingAnotherPresetIsAStepThatGivesTheEditBack)
{
    HistoryRig rig;
    rig.turn ("Filter Cutoff", { 99 });
    rig.session->chooseItem ("Waveform", 5);
    rig.session->renamePreset ("my sub");
    const auto edit = rig.preset();

    rig.session->presetSelected (List::library, 1); // SLOW TIDE
    EXPECT_EQ (rig.preset().name, "SLOW TIDE");
    EXPECT_EQ (rig.session->getHistory().undoName(), "Load SLOW TIDE");

    // The load undone: the edit is back, and the instrument hears the whole preset.
    rig.takeReceived();
    rig.session->undo();
    EXPECT_EQ (rig.preset(), edit);
    EXPECT_TRUE (rig.session->isModified());
    EXPECT_GE (SessionTestRig::controllersIn (rig.takeReceived()).size(), 20u) << "a load undone sends every value";
    rig.expectInstrumentFollows ("the load undone");

    // Each edit is a step of its own: the rename, the list choice, the knob.
    for (const auto* name : { "Rename", "Waveform", "Filter Cutoff" })
    {
        EXPECT_EQ (rig.session->getHistory().undoName(), name);
        rig.session->undo();
        rig.expectInstrumentFollows (name);
    }

    EXPECT_EQ (rig.preset(), rig.library().presets[0]);
    EXPECT_FALSE (rig.session->isModified());

    // Redo walks forward again; a new edit clears what was left to redo.
    rig.session->redo();
    rig.session->redo();
    EXPECT_EQ (rig.preset().waveform, 5);
    rig.expectInstrumentFollows ("two redos");
    rig.turn ("Filter Resonance", { 3 });
    EXPECT_FALSE (rig.session->getHistory().canRedo());
}

TEST (SoundHistory, KeepsThousandsOfStepsAndNoMore)
{
    HistoryRig rig;

    for (int i = 0; i < SoundHistory::stepsKept + 2000; ++i)
    {
        rig.scheduler.time += SoundHistory::burstMs + 1;
        rig.session->setParameter ("Filter Cutoff", i % 2 == 0 ? 10 : 20);
    }

    const auto steps = rig.session->getHistory().getNumSteps();
    EXPECT_GE (steps, 1000);
    EXPECT_LE (steps, SoundHistory::stepsKept);
}

TEST (SoundHistory, UndoAndRedoAroundASaveGiveTheSavedValues)
{
    // Preset 03 loaded, Cutoff turned, undone, saved: the saved preset is
    // preset 03; redone and saved: it has the turned cutoff.
    HistoryRig rig;
    const auto original = rig.library().presets[2];
    rig.session->presetSelected (List::library, 2);
    rig.session->beginGesture();
    rig.turn ("Filter Cutoff", { 100, 110, 120 });
    rig.session->endGesture();
    rig.expectInstrumentFollows ("the cutoff turned");

    rig.session->undo();
    rig.expectInstrumentFollows ("undone");
    rig.dialogs.texts = { juce::String ("OPAL CHOIR") };
    rig.session->savePreset();
    ASSERT_EQ (rig.library().presets.size(), 4u);
    EXPECT_EQ (rig.library().presets[3], original);
    EXPECT_FALSE (rig.session->isModified());

    rig.session->redo();
    rig.expectInstrumentFollows ("redone");
    EXPECT_TRUE (rig.session->isModified());
    rig.dialogs.texts = { juce::String ("OPAL CHOIR") };
    rig.session->savePreset();
    ASSERT_EQ (rig.library().presets.size(), 5u);
    auto turned = original;
    turned.filterCutoff = 120;
    EXPECT_EQ (rig.library().presets[4], turned);
    EXPECT_FALSE (rig.session->isModified());
}

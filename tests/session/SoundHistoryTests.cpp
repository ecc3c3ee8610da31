// The history of the current sound: what one step is, what undo and redo
// restore, and that the instrument follows every step.

#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
using List = EditorSession::PresetList;

BXVandoriumPreset presetNamed (const juce::String& name, int cutoff, int waveform = 2)
{
    BXVandoriumPreset p;
    p.name = name;
    p.filterCutoff = cutoff;
    p.filterResonance = cutoff / 2;
    p.waveform = waveform;
    p.volume = 50 + cutoff % 20;
    return p;
}

/** A session on the simulated instrument with a library of three presets. */
struct HistoryRig : EditorTestRig
{
    HistoryRig()
    {
        useLibrary ("MINE", { presetNamed ("SUB BASS", 20), presetNamed ("SLOW TIDE", 90, 4), presetNamed ("OPAL CHOIR", 60) });
        session->presetSelected (List::library, 0);
        takeReceived();
    }

    /** The instrument plays what the editor's controls show. */
    void expectInstrumentFollows (const char* when)
    {
        ASSERT_TRUE (instrument.waitUntilIdle());
        const auto held = instrument.getCurrentSound();
        EXPECT_EQ (held.name, session->getPreset().name) << when;

        // Every value as the controls show it (the name is the preset's).
        auto shown = session->getSound().getShown();
        shown.name = held.name;
        EXPECT_TRUE (held == shown) << when << ": the instrument plays cutoff " << (int) held.filterCutoff << ", waveform " << held.waveform
                                    << "; the editor shows cutoff " << (int) shown.filterCutoff << ", waveform " << shown.waveform;
    }

    const BXVandoriumLibrary& library() { return session->getLibrary(); }

    void turn (const char* control, std::initializer_list<int> values)
    {
        for (auto v : values)
            session->setParameter (control, v);
    }
};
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
    EXPECT_GE (EditorTestRig::controllersIn (rig.takeReceived()).size(), 20u) << "a load undone sends every value";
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

TEST (SoundHistory, CompareSwitchesTheInstrumentToTheStoredSoundAndBack)
{
    HistoryRig rig;
    const auto stored = rig.preset();

    // Nothing to compare before an edit.
    rig.session->toggleCompare();
    EXPECT_FALSE (rig.session->isComparing());

    rig.turn ("Filter Cutoff", { 111 });
    rig.session->chooseItem ("Filter Type", 3);
    const auto edit = rig.preset();
    rig.session->toggleCompare();
    ASSERT_TRUE (rig.session->isComparing());
    EXPECT_EQ (rig.session->getSound().getShown().filterCutoff, stored.filterCutoff);
    rig.expectInstrumentFollows ("comparing");
    EXPECT_EQ (rig.instrument.getCurrentSound().filterCutoff, stored.filterCutoff);

    // Edits are refused meanwhile, and the history is untouched.
    const auto undoBefore = rig.session->getHistory().undoName();
    rig.turn ("Filter Cutoff", { 5 });
    rig.session->chooseItem ("Filter Type", 1);
    EXPECT_EQ (rig.session->getSound().getShown().filterCutoff, stored.filterCutoff);
    EXPECT_EQ (rig.session->getHistory().undoName(), undoBefore);
    EXPECT_EQ (rig.session->renamePreset ("other"), stored.name);

    // Back to the edit, on the instrument too.
    rig.session->toggleCompare();
    EXPECT_FALSE (rig.session->isComparing());
    EXPECT_EQ (rig.preset(), edit);
    rig.expectInstrumentFollows ("back to the edit");

    // Quick Save stores the edit: nothing differs any more.
    rig.deviceList().selectRow (6);
    rig.session->presetSelected (List::library, 0);
    rig.turn ("Filter Cutoff", { 77 });
    EXPECT_TRUE (rig.session->isModified());
    rig.dialogs.confirmations = { true };
    rig.session->quickSavePreset();
    EXPECT_FALSE (rig.session->isModified());
}

TEST (SoundHistory, AnUndoneLoadSelectsTheRowOrSlotTheEditCameFrom)
{
    // Chosen in the window's lists, as a click chooses.
    HistoryRig rig;
    rig.libraryList().selectRow (0);
    rig.turn ("Filter Cutoff", { 99 });
    rig.libraryList().selectRow (1);
    ASSERT_EQ (rig.preset().name, "SLOW TIDE");

    rig.session->undo();
    EXPECT_EQ (rig.preset().filterCutoff, 99);
    EXPECT_EQ (rig.libraryList().getSelectedRow(), 0) << "the list shows where the edit came from";
    EXPECT_EQ (rig.session->getSelectedRow (List::library), 0);
    EXPECT_EQ (rig.preset().filterCutoff, 99) << "showing the row loads nothing";

    // DELETE offers the row the list shows.
    rig.dialogs.confirmations = { false };
    rig.session->deleteSelectedPreset();
    EXPECT_TRUE (rig.dialogs.ofKind ("confirm").back().message.contains ("SUB BASS"));

    rig.session->redo();
    EXPECT_EQ (rig.libraryList().getSelectedRow(), 1);
    EXPECT_EQ (rig.preset().name, "SLOW TIDE");

    // From the instrument's list: undo goes back to the slot, on the instrument too.
    rig.deviceList().selectRow (3);
    rig.turn ("Filter Cutoff", { 12 });
    rig.deviceList().selectRow (5);
    rig.session->undo();
    EXPECT_EQ (rig.deviceList().getSelectedRow(), 3);
    EXPECT_EQ (rig.libraryList().getSelectedRow(), -1);
    EXPECT_EQ (rig.session->getSelectedRow (List::device), 3);
    rig.expectInstrumentFollows ("the slot's edit back");
    EXPECT_EQ (rig.instrument.getSelectedSlot(), 3);

    // A row that no longer holds the preset is not selected again.
    rig.libraryList().selectRow (2);
    rig.turn ("Filter Cutoff", { 44 });
    rig.libraryList().selectRow (0);
    rig.useLibrary ("OTHER", { presetNamed ("A", 1), presetNamed ("B", 2), presetNamed ("C", 3) });
    rig.session->undo();
    EXPECT_EQ (rig.preset().filterCutoff, 44);
    EXPECT_EQ (rig.session->getSelectedRow (List::library), -1);
    EXPECT_EQ (rig.libraryList().getSelectedRow(), -1);
}

TEST (SoundHistory, SavingUnderANewNameSendsTheNameOnceAndAddsNoStep)
{
    HistoryRig rig;
    rig.libraryList().selectRow (1);
    rig.turn ("Filter Cutoff", { 33 });
    const auto undoBefore = rig.session->getHistory().undoName();
    rig.takeReceived();

    rig.dialogs.texts = { juce::String ("DEEP TIDE") };
    rig.session->savePreset();
    ASSERT_EQ (rig.library().presets.size(), 4u);
    EXPECT_EQ (rig.libraryList().getSelectedRow(), 3);

    int names = 0;

    for (const auto& m : rig.takeReceived())
        names += EditorTestRig::nameSentIn ({ m }) != "(none)" ? 1 : 0;

    EXPECT_EQ (names, 1);
    EXPECT_EQ (rig.instrument.getCurrentSound().name, "DEEP TIDE");
    EXPECT_NE (rig.session->getHistory().undoName(), "Load DEEP TIDE") << undoBefore;
}

// The history of the current sound as the window's lists show it: the row
// or slot an undone load came from, and a Quick Save into the slot chosen
// in the list.

#include "support/EditorTestRig.h"
#include "support/SoundHistoryRig.h"

#include <gtest/gtest.h>

namespace
{
using List = EditorSession::PresetList;
using HistoryRig = SoundHistoryRig<EditorTestRig>;
} // namespace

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

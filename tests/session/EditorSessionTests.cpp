// The session turns what the device link reports into what the user sees,
// and orchestrates the editor around a bank sent to the instrument.

#include "support/SessionTestRig.h"

#include <gtest/gtest.h>

TEST (EditorSession, ADamagedBankDumpIsToldWithItsReasonAndChangesNothing)
{
    SessionTestRig rig;
    const auto before = rig.session->getBank().presets;
    const auto cacheBefore = rig.session->getLink().getCacheFile().loadFileAsString();
    rig.instrument.setBankDumpFault (SimulatedInstrument::BankDumpFault::byteLost);
    rig.session->advanceSync();
    ASSERT_TRUE (pumpUntil ([&rig]
                            { return rig.session->getLink().getSyncState() == DeviceLink::SyncState::bankRequested && rig.instrument.isIdle()
                                     && rig.session->getLink().getRefusedBankReason().isNotEmpty(); }));

    for (int i = 0; i < 50; ++i)
        rig.session->timerTick();

    const auto notices = rig.dialogs.ofKind ("notice");
    ASSERT_EQ (notices.size(), 1u);
    EXPECT_TRUE (notices[0].message.startsWith ("Timeout (error : 4)\n\nThe Vandorium's presets arrived damaged and were not taken (slot 15 is garbled")) << notices[0].message;
    EXPECT_EQ (rig.session->getBank().presets, before);
    EXPECT_EQ (rig.session->getLink().getCacheFile().loadFileAsString(), cacheBefore);
}

TEST (EditorSession, WhileAPresetIsStoredTheUsersCommandsWaitForTheEnd)
{
    SessionTestRig rig;
    rig.useLibrary ("MINE", SessionTestRig::presetsNamed ("MINE ", 2));
    rig.scheduler.holding = true;
    rig.takeReceived();

    rig.dialogs.confirmations = { true };
    rig.session->presetDropped (EditorSession::PresetList::library, 1, EditorSession::PresetList::device, 4);
    ASSERT_TRUE (rig.session->isInstrumentBusy());

    // During the pauses: a knob, a list choice, a preset selection and a
    // Sync are held; nothing of them reaches the instrument yet.
    rig.session->setParameter ("Filter Cutoff", 77);
    rig.session->presetSelected (EditorSession::PresetList::device, 9);
    rig.session->advanceSync();
    ASSERT_TRUE (rig.scheduler.runNext()); // the preset is played in
    rig.session->chooseItem ("Scale", 3);
    const auto duringStore = rig.takeReceived();
    EXPECT_EQ (SessionTestRig::nameSentIn (duringStore), "MINE 2");

    for (const auto& m : duringStore)
        EXPECT_FALSE (m.isController() && m.getControllerNumber() == 74 && m.getControllerValue() == 77) << "a held knob move reached the instrument";

    EXPECT_EQ (rig.session->getLink().getSyncState(), DeviceLink::SyncState::idle);

    // The store ends: slot 5 holds the dropped preset as dropped, then the
    // held commands run in their order.
    ASSERT_TRUE (rig.scheduler.runNext());
    EXPECT_FALSE (rig.session->isInstrumentBusy());
    ASSERT_TRUE (rig.instrument.waitUntilIdle());
    EXPECT_EQ (rig.instrument.getBank()[4].name, "MINE 2");
    EXPECT_NE (rig.instrument.getBank()[4].filterCutoff, 77);
    EXPECT_EQ (rig.session->getSelectedRow (EditorSession::PresetList::device), 9);
    EXPECT_EQ (rig.preset().name, "PRESET 10") << "the selection held during the store ran after it";
    EXPECT_TRUE (rig.session->getLink().isSyncing());
    EXPECT_TRUE (rig.waitForSyncToFinish());
}

TEST (EditorSession, TheEditorKeepsRunningDuringAStoreOnRealTimers)
{
    SessionTestRig rig;
    TimerScheduler timers;
    rig.session = nullptr;
    rig.session = std::make_unique<EditorSession> (EditorSession::Services { rig.ports, rig.settings, rig.dialogs, timers });
    rig.session->openDevicePorts();
    rig.useLibrary ("MINE", SessionTestRig::presetsNamed ("MINE ", 1));

    // A clock of the message thread, as the window's and the session's are.
    struct Clock final : juce::Timer
    {
        void timerCallback() override { ++ticks; }
        int ticks = 0;
    } clock;

    clock.startTimer (20);
    rig.dialogs.confirmations = { true };
    rig.session->presetDropped (EditorSession::PresetList::library, 0, EditorSession::PresetList::device, 2);

    // The drop returns at once, with the store still to come.
    EXPECT_TRUE (rig.session->isInstrumentBusy());
    EXPECT_LT (clock.ticks, 2);

    ASSERT_TRUE (pumpUntil ([&]
                            { return ! rig.session->isInstrumentBusy(); }));
    clock.stopTimer();

    // Two pauses of 500 ms: a thread asleep through them would let the
    // clock tick about twice; running, it ticks dozens of times.
    EXPECT_GT (clock.ticks, 10);
    ASSERT_TRUE (rig.instrument.waitUntilIdle());
    EXPECT_EQ (rig.instrument.getBank()[2].name, "MINE 1");
}

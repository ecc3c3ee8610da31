/*
 * Drives DeviceLink against a simulated instrument on virtual MIDI ports, set up through
 * DeviceTestRig. The tests cover the sync sequence of identity, preset and bank requests, and the
 * bank cache written after a sync and read at start-up. They also cover time-outs when replies are
 * missing or come at the wrong time, the connection monitor, and sending a whole library or a
 * single preset. Time moves through rig.tick, so tick counts stand for elapsed time. The
 * instrument answers on its own thread, and pumpUntil or waitUntilIdle let its replies arrive
 * before a check.
 */
#include "device/ControllerMap.h"
#include "device/DeviceMessages.h"
#include "model/BankDump.h"
#include "support/BuiltFiles.h"
#include "support/DeviceTestRig.h"
#include "support/ExtremePresets.h"

#include <gtest/gtest.h>

namespace
{
// Names run from 1, so prefix "BANK " with 32 gives BANK 1 to BANK 32. delayTime steps by 10, so
// the data, not only the name, differs from slot to slot.
std::vector<BXVandoriumPreset> namedPresets (const juce::String& prefix, int count)
{
    std::vector<BXVandoriumPreset> presets;

    for (int i = 0; i < count; ++i)
    {
        BXVandoriumPreset preset;
        preset.name = prefix + juce::String (i + 1);
        preset.delayTime = (juce::uint16) (i * 10);
        presets.push_back (preset);
    }

    return presets;
}

// Comparing names first gives a readable failure before the whole-preset comparison.
std::vector<juce::String> namesOf (const std::vector<BXVandoriumPreset>& presets)
{
    std::vector<juce::String> names;

    for (const auto& p : presets)
        names.push_back (p.name);

    return names;
}
} // namespace

TEST (Sync, FullSyncReplacesTheBankAndWritesTheCache)
{
    DeviceTestRig rig;
    rig.connect();
    rig.instrument.setBank (namedPresets ("BANK ", 32));
    rig.instrument.setRevision (0x00, 0x00, 0x3f, 0x07);

    // Asserted, because nothing below means anything if the run did not finish.
    ASSERT_TRUE (rig.syncAndWait());

    using State = DeviceLink::SyncState;
    // Released at connection, then the three requests and back.
    EXPECT_EQ (rig.events.getStates(), (std::vector<State> { State::idle, State::identityRequested, State::presetRequested, State::bankRequested, State::idle }));
    // Names first, for a legible message; then every field.
    EXPECT_EQ (namesOf (rig.link.deviceLibrary.presets), namesOf (rig.instrument.getBank()));
    EXPECT_EQ (rig.link.deviceLibrary.presets, rig.instrument.getBank());
    EXPECT_TRUE (rig.link.deviceLibrary.isVirtual);
    EXPECT_EQ (rig.events.getBankChanges(), std::vector<DeviceLink::BankChange> { DeviceLink::BankChange::synchronised });
    // The firmware string comes from the revision bytes set on the instrument above.
    EXPECT_EQ (rig.link.getFirmwareVersion(), "v1.0.7");
    EXPECT_TRUE (rig.events.getTimeouts().empty());

    juce::MemoryBlock cache;
    ASSERT_TRUE (rig.link.getCacheFile().loadFileAsData (cache));
    // After a sync the cache holds a whole bank dump of fixed size, and its first four bytes are
    // checked one by one.
    ASSERT_EQ (cache.getSize(), 6646u);
    EXPECT_EQ ((juce::uint8) cache[0], 0x04);
    EXPECT_EQ ((juce::uint8) cache[1], 0x0b);
    EXPECT_EQ ((juce::uint8) cache[2], 0x01);
    EXPECT_EQ ((juce::uint8) cache[3], 0x01);

    // The three requests, in order.
    const auto received = rig.instrument.getReceived();
    ASSERT_EQ (received.size(), 3u);
    // The first request is a universal SysEx message (0x7e), the identity request; byte 3 then
    // tells the preset request from the bank request.
    EXPECT_TRUE (received[0].isSysEx() && received[0].getSysExData()[0] == 0x7e);
    EXPECT_EQ (received[1].getSysExData()[3], 0x00);
    EXPECT_EQ (received[2].getSysExData()[3], 0x03);

    // A new editor starts with the cached bank, without any MIDI traffic.
    rig.instrument.clearReceived();
    // A second link on the same ports and settings reads the cache. The received list was cleared
    // first, so any start-up traffic would show up here.
    DeviceLink restarted (rig.ports, rig.settings);
    restarted.loadStartUpBank();
    EXPECT_EQ (namesOf (restarted.deviceLibrary.presets), namesOf (rig.instrument.getBank()));
    EXPECT_TRUE (rig.instrument.getReceived().empty());
}

TEST (Sync, TheInstrumentsBanksComeThroughWhateverTheyHold)
{
    // Its factory bank, and every field at both ends of its range.
    const BXVandoriumLibrary factory (builtFile (VANDORIUM_BUILT_RESOURCES).getChildFile ("VANDORIUM FACTORY.vandorium").getFullPathName(), true);
    // The extreme presets are split at 32 into two banks.
    const auto extremes = extremePresets();
    ASSERT_EQ (factory.presets.size(), 32u);

    for (const auto& bank : { factory.presets,
                              std::vector<BXVandoriumPreset> (extremes.begin(), extremes.begin() + 32),
                              std::vector<BXVandoriumPreset> (extremes.begin() + 32, extremes.end()) })
    {
        DeviceTestRig rig;
        rig.connect();
        rig.instrument.setBank (bank);
        ASSERT_TRUE (rig.syncAndWait());
        EXPECT_EQ (rig.events.getBankChanges(), std::vector<DeviceLink::BankChange> { DeviceLink::BankChange::synchronised });

        // Each slot as its block carries it.
        const auto held = rig.instrument.getBank();

        // The expected preset is what the slot's own data block decodes to, not the struct passed
        // to setBank, so the comparison is with exactly what the block carries.
        for (size_t slot = 0; slot < held.size(); ++slot)
            EXPECT_EQ (rig.link.deviceLibrary.presets[slot], BXVandoriumPreset::fromDataBlock (held[slot].toWords ((int) slot))) << "slot " << slot + 1;
    }
}

TEST (Sync, StartUpBankWithoutUsableCacheIsNumberedDefaults)
{
    DeviceTestRig rig;
    // With no sync and no cache, the link already holds 32 default presets, PRESET 1 to PRESET 32.
    ASSERT_EQ (rig.link.deviceLibrary.presets.size(), 32u);
    EXPECT_EQ (rig.link.deviceLibrary.presets[0].name, "PRESET 1");
    EXPECT_EQ (rig.link.deviceLibrary.presets[31].name, "PRESET 32");

    // A truncated cache file gives the default bank, not a partial one.
    const auto payload = encodeBankDump (namedPresets ("CACHED ", 32));
    // Only the first 3000 bytes of a full dump are written; a short file must be rejected whole.
    ASSERT_TRUE (rig.link.getCacheFile().replaceWithData (payload.getData(), 3000));
    rig.link.loadStartUpBank();
    EXPECT_EQ (rig.link.deviceLibrary.presets.size(), 32u);
    EXPECT_EQ (rig.link.deviceLibrary.presets[0].name, "PRESET 1");

    // The complete payload does load, which shows the rejection above came from the length.
    ASSERT_TRUE (rig.link.getCacheFile().replaceWithData (payload.getData(), payload.getSize()));
    rig.link.loadStartUpBank();
    EXPECT_EQ (rig.link.deviceLibrary.presets[0].name, "CACHED 1");

    // A cache that is noise after a right header: the defaults, not 32
    // presets of garbage.
    juce::MemoryBlock noise (payload.getSize());
    // Everything after the header is 0x7f, so only a header check would pass. Scale 1 on slot 0
    // then shows a default preset rather than decoded noise.
    noise.fillWith (0x7f);
    noise.copyFrom (payload.getData(), 0, BankDump::headerSize);
    ASSERT_TRUE (rig.link.getCacheFile().replaceWithData (noise.getData(), noise.getSize()));
    rig.link.loadStartUpBank();
    EXPECT_EQ (rig.link.deviceLibrary.presets[0].name, "PRESET 1");
    EXPECT_EQ (rig.link.deviceLibrary.presets[0].scale, 1);
}

TEST (Sync, MissingRepliesTimeOutInTheirState)
{
    using Fault = SimulatedInstrument::BankDumpFault;
    // Builds an arrange step that puts one bank-dump fault on the instrument.
    const auto dumpWith = [] (Fault fault)
    { return [fault] (SimulatedInstrument& i)
      { i.setBankDumpFault (fault); }; };

    // Each case names how the instrument fails and the state the link must be stuck in when the
    // time-out fires.
    const struct
    {
        const char* description;
        std::function<void (SimulatedInstrument&)> arrange;
        DeviceLink::SyncState stateReached;
    } cases[] = {
        { "silent instrument", [] (SimulatedInstrument& i)
          { i.setSilent (true); },
          DeviceLink::SyncState::identityRequested },
        { "answers the identity request only", [] (SimulatedInstrument& i)
          { i.setAnswerLimit (1); },
          DeviceLink::SyncState::presetRequested },
        { "no bank dump", [] (SimulatedInstrument& i)
          { i.setAnswerLimit (2); },
          DeviceLink::SyncState::bankRequested },
        { "short bank dump", dumpWith (Fault::shortDump), DeviceLink::SyncState::bankRequested },
        { "garbled bank dump", dumpWith (Fault::garbled), DeviceLink::SyncState::bankRequested },
        { "bank dump with a byte lost", dumpWith (Fault::byteLost), DeviceLink::SyncState::bankRequested },
        { "bank dump of noise after its header", dumpWith (Fault::noise), DeviceLink::SyncState::bankRequested },
    };

    for (const auto& c : cases)
    {
        DeviceTestRig rig;
        rig.connect();
        c.arrange (rig.instrument);
        const auto bankBefore = rig.link.deviceLibrary.presets;

        // One advanceSync starts the run, and pumpUntil lets requests and replies pass until the
        // expected state is reached with the instrument idle.
        rig.link.advanceSync();
        ASSERT_TRUE (pumpUntil ([&]
                                { return rig.link.getSyncState() == c.stateReached && rig.instrument.isIdle(); }))
            << c.description;
        // A bounded wait whose condition never holds, so a late reply would be handled before the
        // ticks.
        pumpUntil ([]
                   { return false; },
                   20); // a late reply would arrive now

        // 49 ticks is one short of the time-out, so there is no report and no change of state.
        rig.tick (49);
        EXPECT_TRUE (rig.events.getTimeouts().empty()) << c.description;
        EXPECT_EQ (rig.link.getSyncState(), c.stateReached) << c.description;

        // The fiftieth tick reports the time-out once, with the state it happened in, and returns
        // to idle. The bank is left as it was and no cache is written, so a failed run leaves no
        // partial result.
        rig.tick (1);
        EXPECT_EQ (rig.events.getTimeouts(), std::vector<DeviceLink::SyncState> { c.stateReached }) << c.description;
        EXPECT_EQ (rig.link.getSyncState(), DeviceLink::SyncState::idle);
        EXPECT_EQ (rig.events.getStates().back(), DeviceLink::SyncState::idle);
        EXPECT_EQ (rig.link.deviceLibrary.presets, bankBefore) << c.description;
        EXPECT_FALSE (rig.link.getCacheFile().exists()) << c.description;
    }
}

TEST (Sync, RepliesInTheWrongStateAreIgnored)
{
    DeviceTestRig rig;
    rig.connect();
    rig.instrument.setSilent (true);

    // Replies built by hand and fed straight to the link; the silent instrument sends none of its
    // own.
    const auto identity = DeviceMessages::identityReply ({ 0, 1, 1, 0 });
    const auto bank = DeviceMessages::bankDumpMessage (encodeBankDump (namedPresets ("STRAY ", 32)));
    const auto presetDump = DeviceMessages::presetDumpMessage ({});

    // While idle nothing is taken.
    rig.link.handleIncomingMidiMessage (nullptr, identity);
    rig.link.handleIncomingMidiMessage (nullptr, bank);
    EXPECT_EQ (rig.link.getSyncState(), DeviceLink::SyncState::idle);
    EXPECT_EQ (rig.link.deviceLibrary.presets[0].name, "PRESET 1");
    EXPECT_TRUE (rig.link.getFirmwareVersion().isEmpty());

    // A preset dump before the Identity Reply does not move on, and the
    // time-out still counts from the Identity Request.
    rig.link.advanceSync();
    // 25 ticks, then stray messages, then 25 more. A time-out at 50 shows the stray messages
    // neither moved the state on nor restarted its count.
    rig.tick (25);
    rig.link.handleIncomingMidiMessage (nullptr, presetDump);
    rig.link.handleIncomingMidiMessage (nullptr, bank);
    EXPECT_EQ (rig.link.getSyncState(), DeviceLink::SyncState::identityRequested);
    rig.tick (25);
    EXPECT_EQ (rig.events.getTimeouts(), std::vector<DeviceLink::SyncState> { DeviceLink::SyncState::identityRequested });

    // Non-SysEx input never matters.
    rig.link.advanceSync();
    // A controller message in identityRequested leaves the state alone.
    rig.link.handleIncomingMidiMessage (nullptr, juce::MidiMessage::controllerEvent (1, 7, 100));
    EXPECT_EQ (rig.link.getSyncState(), DeviceLink::SyncState::identityRequested);
}

TEST (Sync, ConnectionMonitorAnnouncesLossAndReturnOnce)
{
    DeviceTestRig rig;
    rig.connect();

    // Ten ticks with the instrument present bring no connection event.
    rig.tick (10);
    EXPECT_TRUE (rig.events.getConnections().empty());

    rig.instrument.unplug();
    // Loss is seen only at the next check, five ticks after the one before. It is announced once
    // as false, both ports close, and the bank is kept.
    rig.tick (4);
    EXPECT_TRUE (rig.events.getConnections().empty()); // checked once a second
    rig.tick (1);
    EXPECT_EQ (rig.events.getConnections(), std::vector<bool> { false });
    EXPECT_FALSE (rig.ports.deviceConnected);
    EXPECT_EQ (rig.ports.getNumOpenInputs() + rig.ports.getNumOpenOutputs(), 0);
    EXPECT_EQ (rig.link.deviceLibrary.presets.size(), 32u);

    // Further checks with the instrument still gone repeat nothing.
    rig.tick (20);
    EXPECT_EQ (rig.events.getConnections().size(), 1u);

    rig.instrument.plugIn();
    // The return is announced once as true and the ports reopen.
    rig.tick (5);
    EXPECT_EQ (rig.events.getConnections(), (std::vector<bool> { false, true }));
    EXPECT_TRUE (rig.ports.deviceConnected);
    rig.tick (20);
    EXPECT_EQ (rig.events.getConnections().size(), 2u);

    // No check before start-up has released the monitor.
    DeviceTestRig starting;
    starting.tick (20);
    EXPECT_TRUE (starting.events.getConnections().empty());
    EXPECT_EQ (starting.ports.getNumOpenInputs(), 0);
}

TEST (Sync, SendingALibraryReplacesTheBank)
{
    // Five presets fill slots 1 to 5 and leave the rest of the old bank in place; 40 presets
    // overflow, and only the first 32 are kept.
    for (const int size : { 5, 40 })
    {
        DeviceTestRig rig;
        rig.connect();
        rig.link.deviceLibrary.presets = namedPresets ("OLD ", 32);

        BXVandoriumLibrary library;
        library.presets = namedPresets ("NEW ", size);
        rig.link.sendLibraryToDevice (library);
        ASSERT_TRUE (rig.instrument.waitUntilIdle());

        const auto bank = rig.instrument.getBank();
        ASSERT_EQ (bank.size(), 32u);
        EXPECT_EQ (bank[4].name, "NEW 5");
        EXPECT_EQ (bank[5].name, size == 5 ? "OLD 6" : "NEW 6");
        EXPECT_EQ (bank[31].name, size == 5 ? "OLD 32" : "NEW 32");
        EXPECT_EQ (rig.link.deviceLibrary.presets, bank);
        EXPECT_EQ (rig.events.getBankChanges(), std::vector<DeviceLink::BankChange> { DeviceLink::BankChange::sent });

        juce::MemoryBlock cache;
        rig.link.getCacheFile().loadFileAsData (cache);
        EXPECT_EQ (cache.getSize(), 6646u);
        // The whole bank goes out as one bank dump, with no request before it.
        EXPECT_EQ (rig.instrument.getReceived().size(), 1u); // the bank dump alone
    }
}

TEST (Sync, ReplacingAPresetSendsOnlyTheStoreRequest)
{
    DeviceTestRig rig;
    rig.connect();

    BXVandoriumPreset preset;
    preset.name = "REPLACED";
    // Slot indices are zero-based, so 2 is the third slot.
    rig.link.replaceDevicePreset (preset, 2);
    ASSERT_TRUE (rig.instrument.waitUntilIdle());

    const auto received = rig.instrument.getReceived();
    // The instrument gets a single controller message, 119 with value 127, and no preset data.
    ASSERT_EQ (received.size(), 1u);
    EXPECT_TRUE (received[0].isController());
    EXPECT_EQ (received[0].getControllerNumber(), 119);
    EXPECT_EQ (received[0].getControllerValue(), 127);
    EXPECT_EQ (rig.link.deviceLibrary.presets[2].name, "REPLACED");
    EXPECT_EQ (rig.events.getSlotChanges(), std::vector<int> { 2 });

    juce::MemoryBlock cache;
    rig.link.getCacheFile().loadFileAsData (cache);
    // The cache is rewritten with the new preset in place, and decodeBankDump must accept it.
    const auto cached = decodeBankDump (cache);
    ASSERT_TRUE (cached.has_value());
    EXPECT_EQ (cached->presets[2].name, "REPLACED");

    // 32 is past the last zero-based slot, so nothing more is sent.
    rig.link.replaceDevicePreset (preset, 32); // no such slot
    EXPECT_EQ (rig.instrument.getReceived().size(), 1u);
}

TEST (Sync, EditsStoredOnTheInstrumentComeBackWithTheNextSync)
{
    DeviceTestRig rig;
    rig.connect();
    auto& sender = rig.link.getSender();

    // Program change 0xc0 with 4 selects the fifth slot; the values and names that follow edit
    // that slot on the instrument.
    sender.sendPackedMessage (0xc0, 4); // select slot 5
    sender.sendPackedMessage (ControllerMap::descriptorFor ("Filter Cutoff"), 64);
    sender.sendPackedMessage (ControllerMap::descriptorFor ("Scan Rate"), 8000);
    sender.sendPackedMessage (ControllerMap::descriptorFor ("Transpose"), 70);
    sender.sendPackedMessage (ControllerMap::descriptorFor ("Volume Volume"), 2048);
    sender.sendPresetName ("EDITED");
    sender.setSelectedSlotSource ([]
                                  { return 4; });
    sender.sendEffectName ("LONG DELAY");

    BXVandoriumPreset edited = rig.link.deviceLibrary.presets[4];
    edited.name = "EDITED";
    // In the link's copy only the name changes, so the other values checked after the sync must
    // come from the instrument.
    rig.link.replaceDevicePreset (edited, 4);

    ASSERT_TRUE (rig.syncAndWait());
    const auto& slot = rig.link.deviceLibrary.presets[4];
    EXPECT_EQ (slot.name, "EDITED");
    EXPECT_EQ (slot.filterCutoff, 64);
    EXPECT_EQ (slot.scanRate, 8000);
    EXPECT_EQ (slot.transpose, 70);
    EXPECT_EQ (slot.volumeVolume, 2048);
    // The effect number comes from the effect name sent above.
    EXPECT_EQ (slot.effect, 3);
    // Index 3, which was not edited, still matches the instrument.
    EXPECT_EQ (rig.link.deviceLibrary.presets[3], rig.instrument.getBank()[3]);
}

TEST (SyncThreaded, ManySyncsWithTheInstrumentOnItsOwnThread)
{
    DeviceTestRig rig;
    rig.connect();

    for (int run = 0; run < 40; ++run)
    {
        rig.instrument.setBank (namedPresets ("RUN " + juce::String (run) + " ", 32));
        // The reply delay cycles through 0, 1 and 2 ms, so replies arrive at varied moments
        // against the message thread.
        rig.instrument.setReplyDelayMs (run % 3);
        ASSERT_TRUE (rig.syncAndWait()) << "run " << run;
        EXPECT_EQ (rig.link.deviceLibrary.presets[31].name, "RUN " + juce::String (run) + " 32");
        rig.tick (1); // the message thread's timer runs beside the MIDI thread
    }

    EXPECT_EQ (rig.link.getFirmwareVersion(), "v1.1.0");
    EXPECT_TRUE (rig.events.getTimeouts().empty());
}

TEST (SyncThreaded, ClosingWhileAReplyWaitsForTheMessageThreadDoesNotDeadlock)
{
    // No DeviceTestRig here: each round makes and destroys the link by hand on shared ports.
    TempFolder temp;
    EditorSettings settings;
    settings.load (temp.folders());
    VirtualMidiBackend backend;
    SimulatedInstrument instrument (backend);
    DevicePorts ports (backend);

    for (int round = 0; round < 5; ++round)
    {
        auto link = std::make_unique<DeviceLink> (ports, settings);
        ports.openDevicePorts (link.get());
        link->releaseMonitor();

        // The reply's hand-over waits for the message thread, which is busy
        // here and then destroys the link (closing the ports) instead.
        link->advanceSync();
        // Waiting 0, 20, 40, 60 and 80 ms across the rounds catches the reply at different points
        // before the link is destroyed.
        std::this_thread::sleep_for (std::chrono::milliseconds (20 * round));
        link.reset();

        // After the reset no input port is left open, and the instrument must still reach idle.
        EXPECT_EQ (ports.getNumOpenInputs(), 0);
        EXPECT_TRUE (pumpUntil ([&]
                                { return instrument.isIdle(); }));
    }
}

TEST (Sync, AReplyJustBeforeTheTimeOutIsNotTimedOutWhileItIsHandedOver)
{
    // A timer tick that runs while a reply waits for the message thread.
    struct TickingListener final : public DeviceLink::Listener
    {
        explicit TickingListener (DeviceLink& l)
            : link (l)
        {
        }

        void syncStateChanged (DeviceLink::SyncState state) override
        {
            // Ticking the moment the state turns to bankRequested puts a timer tick inside the
            // hand-over of the preset reply.
            if (state == DeviceLink::SyncState::bankRequested)
                link.timerCallback();
        }

        // A further tick comes when the bank is replaced, at the very end of the run.
        void bankReplaced (DeviceLink::BankChange) override { link.timerCallback(); }

        DeviceLink& link;
    };

    DeviceTestRig rig;
    rig.connect();
    TickingListener ticker (rig.link);
    rig.link.addListener (&ticker);
    // Silent, so every reply is injected by hand at a chosen tick.
    rig.instrument.setSilent (true);

    rig.link.advanceSync();
    rig.link.handleIncomingMidiMessage (nullptr, DeviceMessages::identityReply ({ 0, 1, 1, 0 }));
    ASSERT_EQ (rig.link.getSyncState(), DeviceLink::SyncState::presetRequested);

    // The preset dump at 9.8 s moves on and the bank request goes out.
    rig.tick (49);
    // The preset dump arrives 49 ticks into presetRequested, and the listener ticks once more
    // during the hand-over, yet no time-out is reported.
    rig.link.handleIncomingMidiMessage (nullptr, DeviceMessages::presetDumpMessage ({}));
    EXPECT_EQ (rig.link.getSyncState(), DeviceLink::SyncState::bankRequested);
    EXPECT_TRUE (rig.events.getTimeouts().empty());
    ASSERT_TRUE (rig.instrument.waitUntilIdle());
    EXPECT_TRUE (DeviceMessages::isBankRequest (rig.instrument.getReceived().back()));

    // The bank dump at 9.8 s (the tick in the hand-over above counted too)
    // completes the run without a "Sync Error".
    rig.tick (48);
    // The hand-over tick plus these 48 make 49 in bankRequested. The bank dump then completes the
    // run, and the tick from bankReplaced must not time it out.
    rig.link.handleIncomingMidiMessage (nullptr, DeviceMessages::bankDumpMessage (encodeBankDump (namedPresets ("LATE ", 32))));
    EXPECT_EQ (rig.link.getSyncState(), DeviceLink::SyncState::idle);
    EXPECT_TRUE (rig.events.getTimeouts().empty());
    EXPECT_EQ (rig.link.deviceLibrary.presets[0].name, "LATE 1");
    rig.link.removeListener (&ticker);
}

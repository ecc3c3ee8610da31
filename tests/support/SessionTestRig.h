#pragma once

#include "MessagePump.h"
#include "ScriptedDialogs.h"
#include "ScriptedScheduler.h"
#include "TempFolder.h"

#include "device/SimulatedInstrument.h"
#include "device/VirtualMidiBackend.h"
#include "model/BankDump.h"
#include "session/EditorSession.h"

#include <juce_events/juce_events.h>

/** An editor session on a simulated instrument, with scripted dialogs and
    its files in a temporary folder, and no window: for the session's own
    units, which need no GUI module.
*/
struct SessionTestRig
{
    /** knownBank: the bank copy is one remembered from an earlier session
        (the default presets, as written by a Sync); without it, the bank
        was never read.
    */
    explicit SessionTestRig (bool knownBank = true)
    {
        settings.load (temp.folders());

        if (knownBank)
        {
            std::vector<BXVandoriumPreset> defaults;

            for (int slot = 0; slot < BankDump::numSlots; ++slot)
                defaults.push_back (BankDump::defaultPresetFor (slot));

            const auto dump = encodeBankDump (defaults);
            juce::File (settings.settingsFolder + DeviceLink::cacheFileName).replaceWithData (dump.getData(), dump.getSize());
        }

        session = std::make_unique<EditorSession> (EditorSession::Services { ports, settings, dialogs, scheduler });
        session->openDevicePorts();
        session->releaseMonitor();
    }

    ~SessionTestRig()
    {
        instrument.setSilent (true);
        instrument.waitUntilIdle();
        session = nullptr;
    }

    /** Makes a user library of these presets the current one. */
    void useLibrary (const juce::String& name, const std::vector<BXVandoriumPreset>& presets)
    {
        BXVandoriumLibrary library (settings.libraryFolder + name + ".vandorium", false);
        library.presets = presets;
        library.save();
        session->setCurrentLibrary (library);
    }

    static std::vector<BXVandoriumPreset> presetsNamed (const juce::String& prefix, int count)
    {
        std::vector<BXVandoriumPreset> presets;

        for (int i = 0; i < count; ++i)
        {
            BXVandoriumPreset p;
            p.name = prefix + juce::String (i + 1);
            presets.push_back (p);
        }

        return presets;
    }

    juce::File libraryFile (const juce::String& name) const { return juce::File (settings.libraryFolder + name + ".vandorium"); }

    /** Lets a running sync reach its end, the instrument's last hand-over included. */
    bool waitForSyncToFinish()
    {
        return pumpUntil ([this]
                          { return session->getLink().getSyncState() == DeviceLink::SyncState::idle && instrument.isIdle(); });
    }

    /** What the instrument received since the last call. */
    std::vector<juce::MidiMessage> takeReceived()
    {
        instrument.waitUntilIdle();
        auto received = instrument.getReceived();
        instrument.clearReceived();
        return received;
    }

    /** The preset name in the first name message among these, or "(none)". */
    static juce::String nameSentIn (const std::vector<juce::MidiMessage>& messages)
    {
        for (const auto& m : messages)
            if (m.isSysEx() && m.getSysExDataSize() == 31 && m.getSysExData()[3] == 0x07)
                return juce::String (reinterpret_cast<const char*> (m.getSysExData() + 16), (size_t) 14).trimEnd();

        return "(none)";
    }

    TempFolder temp;
    EditorSettings settings;
    VirtualMidiBackend backend;
    SimulatedInstrument instrument { backend };
    DevicePorts ports { backend };
    ScriptedDialogs dialogs;
    ScriptedScheduler scheduler;
    std::unique_ptr<EditorSession> session;
};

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

#include <map>

/** Records what the session tells its listeners (a window would show it):
    every call by name, in order, and the status words apart.
*/
class RecordingSessionListener final : public EditorSession::Listener
{
public:
    void presetLoaded (juce::NotificationType) override { calls.add ("presetLoaded"); }
    void soundChanged (const CurrentSound::Changes&) override { calls.add ("soundChanged"); }
    void libraryReplaced() override { calls.add ("libraryReplaced"); }
    void libraryRowsChanged (int rowToSelect) override { calls.add ("libraryRowsChanged " + juce::String (rowToSelect)); }
    void librarySelectionCleared() override { calls.add ("librarySelectionCleared"); }
    void librarySelectionRestored (int row) override { calls.add ("librarySelectionRestored " + juce::String (row)); }
    void bankReplaced (DeviceLink::BankChange change) override { calls.add ("bankReplaced " + juce::String ((int) change)); }
    void bankSlotChanged (int slot) override { calls.add ("bankSlotChanged " + juce::String (slot)); }
    void syncStateChanged (DeviceLink::SyncState state) override { calls.add ("syncStateChanged " + juce::String ((int) state)); }
    void connectionChanged (bool connected) override { calls.add (connected ? "connectionChanged yes" : "connectionChanged no"); }
    void deviceSlotSelected (int slot) override { calls.add ("deviceSlotSelected " + juce::String (slot)); }
    void instrumentBusyChanged (bool busy) override { calls.add (busy ? "instrumentBusyChanged yes" : "instrumentBusyChanged no"); }
    void historyChanged() override { calls.add ("historyChanged"); }
    void editRefusedWhileComparing() override { calls.add ("editRefusedWhileComparing"); }

    void statusReported (const juce::String& text, double progress) override
    {
        calls.add ("statusReported");
        words.add (text + (progress >= 0.0 ? " ..." : ""));
    }

    void clear()
    {
        calls.clear();
        words.clear();
    }

    juce::StringArray calls;
    juce::StringArray words; // " ..." after a word whose command still runs
};

/** An editor session without a window, on a simulated instrument behind
    virtual MIDI ports, with scripted dialogs and pauses, its files in a
    temporary folder, and a listener that records what it reports.
*/
struct SessionTestRig
{
    /** knownBank: the bank copy is one remembered from an earlier session
        (the default presets, as written by a Sync), so its slots can be
        selected; without it, the bank was never read.
    */
    explicit SessionTestRig (bool knownBank = true)
        : SessionTestRig (knownBank, PortsOpen::now)
    {
    }

    ~SessionTestRig()
    {
        instrument.setSilent (true);
        instrument.waitUntilIdle();
        session->removeListener (&events);
        session = nullptr;
    }

    const BXVandoriumPreset& preset() const { return session->getPreset(); }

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

    /** The file of a user library of that name. */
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

    static std::vector<juce::MidiMessage> controllersIn (const std::vector<juce::MidiMessage>& messages)
    {
        std::vector<juce::MidiMessage> found;

        for (const auto& m : messages)
            if (m.isController())
                found.push_back (m);

        return found;
    }

    /** The last value each controller number received. */
    static std::map<int, int> lastControllerValuesIn (const std::vector<juce::MidiMessage>& messages)
    {
        std::map<int, int> values;

        for (const auto& m : controllersIn (messages))
            values[m.getControllerNumber()] = m.getControllerValue();

        return values;
    }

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
    RecordingSessionListener events;
    std::unique_ptr<EditorSession> session;

protected:
    enum class PortsOpen
    {
        now,
        later // by openPorts, once whatever shows the session is built
    };

    SessionTestRig (bool knownBank, PortsOpen portsOpen)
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
        session->addListener (&events);

        if (portsOpen == PortsOpen::now)
            openPorts();
    }

    /** Opens the ports and releases the monitor, as the start-up does. */
    void openPorts()
    {
        session->openDevicePorts();
        session->releaseMonitor();
    }
};

/*
 * A test instrument on virtual ports. What the editor sends arrives through the output port's
 * callback in receive, which logs and queues it. A worker thread started by the constructor takes
 * the messages one at a time and handles them outside the lock, answering through reply on the
 * input port. One mutex guards the queue, the bank, the current sound, the port ids and the
 * misbehaviour switches. One condition variable wakes the worker; the other tells waiters that the
 * queue has drained.
 */
#include "SimulatedInstrument.h"

#include "ControllerMap.h"
#include "DeviceMessages.h"
#include "model/BankDump.h"
#include "model/ParameterTable.h"
#include "model/PresetFields.h"

namespace
{
// What a controller number writes into the current sound. A low half keeps the number of its high
// controller so it can combine with the high bits stored for it.
struct ControllerTarget
{
    const PresetField* field = nullptr;
    int highController = -1; // for the low half of a 14-bit pair
    bool isHighHalf = false;
};

// The table is built once, on first use, and indexed by controller number; an entry left empty has
// no field, and its controller is ignored.
const std::array<ControllerTarget, 128>& controllerTargets()
{
    static const auto targets = []
    {
        std::array<ControllerTarget, 128> t {};

        for (const auto& a : ParameterTable::parameters())
        {
            // The effect (descriptor 0) travels as a name, so it gets no controller entry.
            if (a.presetField == nullptr || a.descriptor == 0)
                continue;

            const auto* field = findPresetField (a.presetField);
            const auto high = ControllerMap::controllerOf (a.descriptor);

            // A 14-bit parameter fills two entries: its high controller is marked as the high
            // half, and its low controller points back at the high one.
            if (ControllerMap::isFourteenBit (a.descriptor))
            {
                t[(size_t) high] = { field, -1, true };
                t[(size_t) ControllerMap::lowControllerOf (a.descriptor)] = { field, high, false };
            }
            else
            {
                t[(size_t) high] = { field, -1, false };
            }
        }

        return t;
    }();

    return targets;
}

} // namespace

//==============================================================================
SimulatedInstrument::SimulatedInstrument (VirtualMidiBackend& b, const juce::String& name)
    : backend (b)
    , portName (name)
{
    // Each factory slot gets a distinct name and scan rate (slot 3 gets 1500), so tests can tell
    // the slots apart.
    for (int slot = 0; slot < BankDump::numSlots; ++slot)
    {
        BXVandoriumPreset preset;
        preset.name = "FACTORY " + juce::String (slot + 1);
        preset.scanRate = (juce::uint16) (slot * 500);
        bank.push_back (preset);
    }

    // The current sound starts as slot 0, matching selectedSlot's initial value.
    currentSound = bank[0];
    worker = std::thread ([this]
                          { run(); });
    plugIn();
}

SimulatedInstrument::~SimulatedInstrument()
{
    // Removing the ports first stops new messages arriving. quitting is set under the lock so the
    // worker's wait predicate sees it. The worker checks quitting before the queue, so messages
    // still queued at this point are dropped.
    unplug();

    {
        const std::lock_guard<std::mutex> guard (lock);
        quitting = true;
    }

    wakeUp.notify_all();
    // The worker runs on this object, so it must finish before the members are destroyed.
    worker.join();
}

void SimulatedInstrument::plugIn()
{
    const std::lock_guard<std::mutex> guard (lock);

    // Already plugged in: a second call adds no second pair of ports.
    if (inputPort != 0)
        return;

    inputPort = backend.addInputPort (portName);
    outputPort = backend.addOutputPort (portName, [this] (const juce::MidiMessage& m)
                                        { receive (m); });
}

void SimulatedInstrument::unplug()
{
    // Once the ids are swapped out, a concurrent reply finds inputPort 0 and sends nothing, and a
    // second unplug finds nothing to remove.
    VirtualMidiBackend::PortId in = 0, out = 0;

    {
        const std::lock_guard<std::mutex> guard (lock);
        std::swap (in, inputPort);
        std::swap (out, outputPort);
    }

    // plugIn sets both ids together, so the input id alone tells whether there is anything to
    // remove.
    if (in != 0)
    {
        backend.removePort (in);
        backend.removePort (out);
    }
}

bool SimulatedInstrument::isPluggedIn() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return inputPort != 0;
}

//==============================================================================
void SimulatedInstrument::setRevision (juce::uint8 r1, juce::uint8 r2, juce::uint8 r3, juce::uint8 r4)
{
    const std::lock_guard<std::mutex> guard (lock);
    revision[0] = r1;
    revision[1] = r2;
    revision[2] = r3;
    revision[3] = r4;
}

void SimulatedInstrument::setSilent (bool shouldBeSilent)
{
    const std::lock_guard<std::mutex> guard (lock);
    silent = shouldBeSilent;
}

void SimulatedInstrument::setReplyDelayMs (int milliseconds)
{
    const std::lock_guard<std::mutex> guard (lock);
    replyDelayMs = milliseconds;
}

void SimulatedInstrument::setAnswerLimit (int numberOfAnswers)
{
    const std::lock_guard<std::mutex> guard (lock);
    // answersLeft -1 means no limit. A positive count is decreased by each answer in reply, and
    // the instrument falls silent once it reaches 0.
    answersLeft = numberOfAnswers;
}

void SimulatedInstrument::setBankDumpFault (BankDumpFault fault)
{
    const std::lock_guard<std::mutex> guard (lock);
    bankDumpFault = fault;
}

std::vector<BXVandoriumPreset> SimulatedInstrument::getBank() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return bank;
}

void SimulatedInstrument::setBank (const std::vector<BXVandoriumPreset>& presets)
{
    const std::lock_guard<std::mutex> guard (lock);
    bank = presets;
    // A shorter list is padded with default presets and a longer one is cut, so the bank always
    // has BankDump::numSlots slots.
    bank.resize ((size_t) BankDump::numSlots);
}

BXVandoriumPreset SimulatedInstrument::getCurrentSound() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return currentSound;
}

int SimulatedInstrument::getSelectedSlot() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return selectedSlot;
}

std::vector<juce::MidiMessage> SimulatedInstrument::getReceived() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return received;
}

void SimulatedInstrument::clearReceived()
{
    const std::lock_guard<std::mutex> guard (lock);
    received.clear();
}

bool SimulatedInstrument::isIdle() const
{
    const std::lock_guard<std::mutex> guard (lock);
    // busy also counts a message the worker has taken off the queue but not finished, so an empty
    // queue alone does not mean idle.
    return inbox.empty() && ! busy;
}

bool SimulatedInstrument::waitUntilIdle (int timeoutMs) const
{
    std::unique_lock<std::mutex> guard (lock);
    return becameIdle.wait_for (guard, std::chrono::milliseconds (timeoutMs), [this]
                                { return inbox.empty() && ! busy; });
}

//==============================================================================
void SimulatedInstrument::receive (const juce::MidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        // received is the log kept until clearReceived; inbox is the worker's queue. The worker is
        // woken after the lock is released.
        received.push_back (message);
        inbox.push_back (message);
    }

    wakeUp.notify_all();
}

void SimulatedInstrument::run()
{
    std::unique_lock<std::mutex> guard (lock);

    for (;;)
    {
        wakeUp.wait (guard, [this]
                     { return quitting || ! inbox.empty(); });

        if (quitting)
            return;

        const auto message = inbox.front();
        inbox.pop_front();
        // busy is set before the lock is dropped, so isIdle and waitUntilIdle never see an empty
        // queue while a message is still being handled.
        busy = true;

        // handle takes the lock itself, and reply may sleep for the reply delay; running it
        // unlocked keeps receive and the getters from blocking meanwhile.
        guard.unlock();
        handle (message);
        guard.lock();

        busy = false;
        becameIdle.notify_all();
    }
}

void SimulatedInstrument::handle (const juce::MidiMessage& m)
{
    if (m.isController())
    {
        handleController (m.getControllerNumber(), m.getControllerValue());
        return;
    }

    if (m.isProgramChange())
    {
        const std::lock_guard<std::mutex> guard (lock);
        const auto slot = m.getProgramChangeNumber();

        // A program number beyond the bank leaves the selection and the current sound unchanged.
        if (slot < (int) bank.size())
        {
            selectedSlot = slot;
            currentSound = bank[(size_t) slot];
        }

        return;
    }

    if (! m.isSysEx())
        return;

    if (DeviceMessages::isIdentityRequest (m))
    {
        // The revision is copied under the lock because reply takes the lock itself.
        std::array<juce::uint8, 4> currentRevision {};

        {
            const std::lock_guard<std::mutex> guard (lock);
            std::copy (revision, revision + 4, currentRevision.begin());
        }

        reply (DeviceMessages::identityReply (currentRevision));
    }
    else if (DeviceMessages::isPresetRequest (m))
    {
        reply (DeviceMessages::presetDumpMessage (getCurrentSound().toWords (getSelectedSlot())));
    }
    else if (DeviceMessages::isBankRequest (m))
    {
        reply (bankDump());
    }
    else if (DeviceMessages::isPresetNameMessage (m))
    {
        const std::lock_guard<std::mutex> guard (lock);
        currentSound.name = DeviceMessages::nameFieldText (m).substring (0, BXVandoriumPreset::maxNameLength);
    }
    else if (DeviceMessages::isEffectNameMessage (m))
    {
        const std::lock_guard<std::mutex> guard (lock);
        currentSound.effect = (juce::uint16) BXVandoriumPreset::effectFromName (DeviceMessages::nameFieldText (m));
    }
    else if (DeviceMessages::isBankDump (m))
    {
        // A dump that fails to decode is ignored. A decoded one replaces the bank and reloads the
        // current sound from the selected slot. A dump gets no answer.
        if (auto decoded = decodeBankDump (m.getSysExData(), (size_t) m.getSysExDataSize()))
        {
            const std::lock_guard<std::mutex> guard (lock);
            bank = decoded->presets;
            currentSound = bank[(size_t) selectedSlot];
        }
    }
}

void SimulatedInstrument::handleController (int controller, int value)
{
    const std::lock_guard<std::mutex> guard (lock);

    // The store request comes as a controller message, so it is recognised by rebuilding that
    // event.
    if (DeviceMessages::isStoreRequest (juce::MidiMessage::controllerEvent (1, controller, value)))
    {
        bank[(size_t) selectedSlot] = currentSound;
        return;
    }

    const auto& target = controllerTargets()[(size_t) controller];

    if (target.field == nullptr)
        return;

    // A high half is only remembered until its low half arrives and combines with it: high 7, then
    // low 104, sets 7 × 128 + 104 = 1000. A low half that arrives first combines with whatever
    // high bits were last stored.
    if (target.isHighHalf)
        pendingHighBits[controller] = value;
    else if (target.highController >= 0)
        target.field->set (currentSound, (pendingHighBits[target.highController] << 7) | value);
    else
        target.field->set (currentSound, value);
}

juce::MidiMessage SimulatedInstrument::bankDump() const
{
    // The bank and the fault are copied under the lock; the encoding is done outside it.
    std::vector<BXVandoriumPreset> presets;
    BankDumpFault fault;

    {
        const std::lock_guard<std::mutex> guard (lock);
        presets = bank;
        fault = bankDumpFault;
    }

    auto payload = encodeBankDump (presets);

    // shortDump keeps the header and 5 slots. garbled and noise overwrite everything after the
    // header with 0 or 0x7F. byteLost drops one byte 100 bytes into the block of index 14.
    if (fault == BankDumpFault::shortDump)
        payload.setSize (BankDump::headerSize + 5 * BankDump::slotSize);
    else if (fault == BankDumpFault::garbled || fault == BankDumpFault::noise)
    {
        payload.fillWith (fault == BankDumpFault::noise ? 0x7f : 0);
        payload.copyFrom (BankDump::header().data(), 0, BankDump::headerSize);
    }
    else if (fault == BankDumpFault::byteLost)
    {
        payload.removeSection (BankDump::headerSize + 14 * BankDump::slotSize + 100, 1);
    }

    return DeviceMessages::bankDumpMessage (payload);
}

void SimulatedInstrument::reply (const juce::MidiMessage& message)
{
    VirtualMidiBackend::PortId port;
    int delay;

    {
        const std::lock_guard<std::mutex> guard (lock);

        // No answer while silent, unplugged or out of answers. With the limit at 2, the count goes
        // 2→1→0 and the third request gets no answer.
        if (silent || answersLeft == 0 || inputPort == 0)
            return;

        if (answersLeft > 0)
            --answersLeft;

        port = inputPort;
        delay = replyDelayMs;
    }

    // The delay is spent on the worker thread, outside the lock; messages behind this one wait for
    // it.
    if (delay > 0)
        std::this_thread::sleep_for (std::chrono::milliseconds (delay));

    // The answer is delivered on the instrument's input port, where the editor reads it as
    // incoming MIDI.
    backend.deliver (port, message);
}

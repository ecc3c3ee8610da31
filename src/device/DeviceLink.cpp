#include "DeviceLink.h"

#include "DeviceMessages.h"
#include "model/BankDump.h"
#include "model/BankDumpFile.h"
#include "platform/SafeFileReader.h"
#include "model/SafeFileWriter.h"

#include <juce_events/juce_events.h>

namespace
{
constexpr int startingUp = (int) DeviceLink::SyncState::startingUp;
constexpr int idle = (int) DeviceLink::SyncState::idle;
constexpr int identityRequested = (int) DeviceLink::SyncState::identityRequested;
constexpr int presetRequested = (int) DeviceLink::SyncState::presetRequested;
constexpr int bankRequested = (int) DeviceLink::SyncState::bankRequested;
} // namespace

DeviceLink::DeviceLink (DevicePorts& p, const EditorSettings& s)
    : ports (p)
    , settings (s)
    , sender (p, {})
{
}

DeviceLink::~DeviceLink()
{
    // Closing waits for a reply being handled to return; calls it handed
    // to the message thread then find the link gone.
    closeDevicePorts();
    alive.reset();
}

void DeviceLink::closeDevicePorts()
{
    ports.closeDevicePorts();
}

void DeviceLink::openDevicePorts()
{
    ports.openDevicePorts (this);
}

void DeviceLink::runOnMessageThread (std::function<void()> function)
{
    auto* manager = juce::MessageManager::getInstanceWithoutCreating();

    if (manager == nullptr || manager->isThisTheMessageThread())
    {
        function();
        return;
    }

    std::weak_ptr<bool> linkAlive = alive;

    juce::MessageManager::callAsync ([function = std::move (function), linkAlive]
                                     {
                                         if (linkAlive.lock() != nullptr)
                                             function(); });
}

juce::File DeviceLink::getCacheFile() const
{
    return fileForPath (settings.settingsFolder + cacheFileName);
}

void DeviceLink::loadStartUpBank()
{
    // The bank copy is a bank file: the same limit as any other.
    const auto cached = readWholeFile (getCacheFile(), BankDumpFile::maxFileBytes);

    if (cached.ok())
    {
        // A truncated cache gives the default bank rather than a partial one.
        if (auto bank = decodeBankDump (reinterpret_cast<const juce::uint8*> (cached.bytes.data()), cached.bytes.size()))
        {
            deviceLibrary = std::move (*bank);
            bankOrigin = BankOrigin::remembered;
            bankTime = getCacheFile().getLastModificationTime();
            return;
        }
    }

    deviceLibrary = BXVandoriumLibrary();
    bankOrigin = BankOrigin::unknown;
    bankTime = {};

    for (int slot = 0; slot < BankDump::numSlots; ++slot)
        deviceLibrary.presets.push_back (BankDump::defaultPresetFor (slot));
}

//==============================================================================
void DeviceLink::timerCallback()
{
    const auto elapsed = syncElapsedMs.fetch_add (tickMs) + tickMs;
    auto state = syncState.load();

    if (state >= identityRequested && state <= bankRequested)
    {
        if (elapsed >= timeoutMs && syncState.compare_exchange_strong (state, idle))
        {
            listeners.call ([] (Listener& l)
                            { l.syncStateChanged (SyncState::idle); });
            listeners.call ([state] (Listener& l)
                            { l.syncTimedOut ((SyncState) state); });
            syncElapsedMs = 0;
        }

        syncProgress = std::fmod (syncProgress + 0.1, 1.0);
        return;
    }

    if (state != idle || syncElapsedMs.load() < presenceCheckMs)
        return;

    // While a synchronisation runs, nothing is enumerated; otherwise the
    // ports are listed once a second, once.
    const auto present = ports.isDevicePresent();

    if (! present && ports.deviceConnected)
    {
        ports.deviceConnected = false;
        closeDevicePorts();
        listeners.call ([] (Listener& l)
                        { l.connectionChanged (false); });
    }
    else if (present && ! ports.deviceConnected)
    {
        openDevicePorts();

        if (ports.deviceConnected)
            listeners.call ([] (Listener& l)
                            { l.connectionChanged (true); });
    }

    syncElapsedMs = 0;
}

void DeviceLink::advanceSync()
{
    // A new run: what an earlier one refused is no longer news.
    if (syncState.load() == idle)
        refusedBankReason = {};

    advanceFrom (syncState.load());
}

void DeviceLink::releaseMonitor()
{
    auto expected = startingUp;

    if (syncState.compare_exchange_strong (expected, idle))
        listeners.call ([] (Listener& l)
                        { l.syncStateChanged (SyncState::idle); });
}

void DeviceLink::advanceFrom (int expectedState)
{
    if (expectedState < idle || expectedState > bankRequested)
        return;

    const auto newState = expectedState == bankRequested ? idle : expectedState + 1;

    if (! syncState.compare_exchange_strong (expectedState, newState))
        return;

    // Each request has its own ten seconds.
    syncElapsedMs = 0;

    // Nothing goes out once a time-out has ended the run meanwhile.
    if (newState != idle && syncState.load() == newState)
        sendRequestFor (newState);

    if (newState == identityRequested)
        runOnMessageThread ([this]
                            { syncProgress = 0.0; });

    // Each step is told in turn; but once a time-out has ended the run, a
    // step still on its way is not: the window must not show a run that is over.
    runOnMessageThread ([this, reached = (SyncState) newState]
                        {
                            if (reached != SyncState::idle && getSyncState() == SyncState::idle)
                                return;

                            listeners.call ([reached] (Listener& l)
                                            { l.syncStateChanged (reached); }); });
}

void DeviceLink::sendRequestFor (int newState)
{
    switch (newState)
    {
        case identityRequested:
            ports.broadcast (DeviceMessages::identityRequest());
            break;
        case presetRequested:
            ports.broadcast (DeviceMessages::presetRequest());
            break;
        case bankRequested:
            ports.broadcast (DeviceMessages::bankRequest());
            break;
        default:
            break;
    }
}

//==============================================================================
void DeviceLink::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    if (! message.isSysEx())
        return;

    const auto state = syncState.load();

    if (state == identityRequested && DeviceMessages::isIdentityReply (message))
    {
        // An answer in time stays in time while it is handed over.
        syncElapsedMs = 0;

        // The version text is read on the message thread, so it is set there.
        if (const auto version = DeviceMessages::firmwareVersionFrom (message))
            runOnMessageThread ([this, text = *version]
                                { firmwareVersion = text; });

        advanceFrom (identityRequested);
    }
    else if (state == presetRequested && DeviceMessages::isPresetDump (message))
    {
        advanceFrom (presetRequested);
    }
    else if (state == bankRequested && DeviceMessages::isBankDump (message))
    {
        auto decoded = BankDump::decode (message.getSysExData(), (size_t) message.getSysExDataSize());

        // A dump cut short or garbled never replaces the bank; the time-out
        // reports the failed run, with what was wrong with the dump.
        if (! decoded.ok())
        {
            runOnMessageThread ([this, why = decoded.problem]
                                { refusedBankReason = why; });
            return;
        }

        auto& bank = decoded.bank;

        // An answer in time stays in time while it is handed over.
        syncElapsedMs = 0;

        // The run ends on the message thread, once the bank copy is replaced,
        // so nobody sees the run over with the old bank still shown.
        auto received = std::make_shared<std::pair<BXVandoriumLibrary, juce::MemoryBlock>> (std::move (*bank), juce::MemoryBlock (message.getSysExData(), (size_t) message.getSysExDataSize()));

        runOnMessageThread ([this, received]
                            { takeReceivedBank (std::move (received->first), received->second); });
    }
}

void DeviceLink::takeReceivedBank (BXVandoriumLibrary bank, const juce::MemoryBlock& payload)
{
    // A time-out, or a second dump, may have ended the run meanwhile.
    if (getSyncState() != SyncState::bankRequested)
        return;

    // The copy on disk first (written where every other write of it happens):
    // once the window shows the bank, the next start shows it too.
    const auto cached = writeCache (payload);
    deviceLibrary = std::move (bank);
    bankOrigin = BankOrigin::synchronised;
    bankTime = juce::Time::getCurrentTime();
    listeners.call ([] (Listener& l)
                    { l.bankReplaced (BankChange::synchronised); });

    if (! cached)
        listeners.call ([] (Listener& l)
                        { l.cacheWriteFailed(); });

    advanceFrom (bankRequested);
}

//==============================================================================
bool DeviceLink::writeCache (const juce::MemoryBlock& payload) const
{
    return replaceFileContent (getCacheFile(), payload.getData(), payload.getSize());
}

bool DeviceLink::sendLibraryToDevice (const BXVandoriumLibrary& library)
{
    // The bank copy shows what the instrument holds: nothing changes for a
    // bank that cannot be sent.
    if (! ports.deviceConnected)
        return false;

    auto presets = library.presets;

    // The instrument keeps its remaining slots.
    for (auto n = presets.size(); n < (size_t) BankDump::numSlots && n < deviceLibrary.presets.size(); ++n)
        presets.push_back (deviceLibrary.presets[n]);

    if (presets.size() > (size_t) BankDump::numSlots)
        presets.resize ((size_t) BankDump::numSlots);

    const auto payload = encodeBankDump (presets);
    ports.broadcast (DeviceMessages::bankDumpMessage (payload));
    const auto cached = writeCache (payload);

    BXVandoriumLibrary bank;
    bank.presets = std::move (presets);
    deviceLibrary = std::move (bank);

    // A whole bank sent is known; a shorter one kept slots that are only as
    // known as they were.
    if (library.presets.size() >= (size_t) BankDump::numSlots)
    {
        bankOrigin = BankOrigin::synchronised;
        bankTime = juce::Time::getCurrentTime();
    }

    listeners.call ([] (Listener& l)
                    { l.bankReplaced (BankChange::sent); });

    if (! cached)
        listeners.call ([] (Listener& l)
                        { l.cacheWriteFailed(); });

    return true;
}

bool DeviceLink::replaceDevicePreset (const BXVandoriumPreset& preset, int slot)
{
    if (slot < 0 || slot >= (int) deviceLibrary.presets.size() || ! ports.deviceConnected)
        return false;

    ports.broadcast (DeviceMessages::storeRequest());
    deviceLibrary.presets[(size_t) slot] = preset;
    const auto cached = writeCache (encodeBankDump (deviceLibrary.presets));
    listeners.call ([slot] (Listener& l)
                    { l.bankSlotChanged (slot); });

    if (! cached)
        listeners.call ([] (Listener& l)
                        { l.cacheWriteFailed(); });

    return true;
}

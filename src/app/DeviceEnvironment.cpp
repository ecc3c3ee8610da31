#include "DeviceEnvironment.h"

#include "device/JuceMidiBackend.h"
#include "model/AppFolders.h"
#include "model/BXVandoriumLibrary.h"
#include "model/BankDump.h"
#include "model/LibraryNames.h"

DeviceEnvironment::DeviceEnvironment (bool demo)
{
    if (! demo)
    {
        backend = std::make_unique<JuceMidiBackend>();
        ports = std::make_unique<DevicePorts> (*backend);
        return;
    }

    auto virtualPorts = std::make_unique<VirtualMidiBackend>();
    instrument = std::make_unique<SimulatedInstrument> (*virtualPorts);

    // The demo instrument ships with the instrument's factory bank.
    const BXVandoriumLibrary factory (AppFolders::current().resources.getChildFile (juce::String (LibraryNames::instrumentFactory) + BXVandoriumLibrary::fileExtension).getFullPathName(), true);

    if (factory.presets.size() >= (size_t) BankDump::numSlots)
        instrument->setBank (factory.presets);

    backend = std::move (virtualPorts);
    ports = std::make_unique<DevicePorts> (*backend);
}

// The members go in reverse order: the ports close, then the instrument leaves its ports.
DeviceEnvironment::~DeviceEnvironment() = default;

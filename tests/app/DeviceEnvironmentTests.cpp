/*
 * Checks that the demo environment finds its instrument, and that opening its ports with a
 * collector marks it connected with one input and one output open.
 */
#include "app/DeviceEnvironment.h"

#include <gtest/gtest.h>

TEST (DeviceEnvironment, TheDemoInstrumentIsFoundAndItsPortsOpen)
{
    DeviceEnvironment demo (true);
    auto& ports = demo.getPorts();

    EXPECT_TRUE (demo.isDemo());
    EXPECT_TRUE (ports.isDevicePresent());

    juce::MidiMessageCollector received;
    ports.openDevicePorts (&received);
    EXPECT_TRUE (ports.deviceConnected);
    EXPECT_EQ (ports.getNumOpenInputs(), 1);
    EXPECT_EQ (ports.getNumOpenOutputs(), 1);
    ports.closeDevicePorts();
}

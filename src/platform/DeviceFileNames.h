#pragma once

#include <juce_core/juce_core.h>

/** The names Windows keeps for devices in every folder: CON, PRN, AUX, NUL,
    COM1 to COM9 and LPT1 to LPT9, in any case and with any extension
    ("con.vandorium" is the console too). A file can never have one there;
    elsewhere they are ordinary names.
*/
namespace DeviceFileNames
{
/** The device a file name stands for on Windows ("CON" for "con.vandorium"),
    or empty when it is a name like any other.
*/
inline juce::String windowsDeviceOf (const juce::String& fileName)
{
    static const juce::StringArray devices { "CON", "PRN", "AUX", "NUL", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9" };

    // Windows drops spaces before the extension: "CON .txt" is the console.
    const auto stem = fileName.upToFirstOccurrenceOf (".", false, false).trimEnd();
    return devices.contains (stem, true) ? stem.toUpperCase() : juce::String();
}

/** Why a file of that name cannot be written on Windows, in words. */
inline juce::String windowsRefusal (const juce::String& device)
{
    return "Windows keeps the name " + device + " for a device, so no file can be named so";
}
} // namespace DeviceFileNames

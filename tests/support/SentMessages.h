/*
 * Turns the MIDI messages the instrument received into short strings, so tests can compare what
 * was sent as a plain list.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <string>
#include <vector>

/** What the instrument received, readably: "cc 12=12", "pc 5", "name LEAD", "effect SHORT DELAY". */
using Sent = std::vector<std::string>;

inline Sent describeSent (const std::vector<juce::MidiMessage>& messages)
{
    Sent sent;

    for (const auto& m : messages)
    {
        /* Each message yields exactly one entry, in order; a 31-byte SysEx is read by byte 3 and
           the 14 characters from offset 16, trailing blanks trimmed, and anything else becomes
           "other". */
        if (m.isController())
            sent.push_back ("cc " + std::to_string (m.getControllerNumber()) + "=" + std::to_string (m.getControllerValue()));
        else if (m.isProgramChange())
            sent.push_back ("pc " + std::to_string (m.getProgramChangeNumber()));
        else if (m.isSysEx() && m.getSysExDataSize() == 31)
            sent.push_back ((m.getSysExData()[3] == 0x07 ? "name " : "effect ")
                            + juce::String (reinterpret_cast<const char*> (m.getSysExData() + 16), (size_t) 14).trimEnd().toStdString());
        else
            sent.push_back ("other");
    }

    return sent;
}

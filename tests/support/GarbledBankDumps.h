#pragma once

#include "model/BankDump.h"

#include <juce_core/juce_core.h>

/** Bank dumps (bare payloads) that came to harm on the way, which every
    reader must refuse: each once decoded to 32 presets of garbage.
*/
namespace GarbledBankDumps
{
/** A whole dump of default presets. */
inline juce::MemoryBlock intact()
{
    return encodeBankDump (std::vector<BXVandoriumPreset> ((size_t) BankDump::numSlots));
}

/** One byte of slot 15's block lost: the rest of the block moves up a byte
    (it read as volume 127, waveform 197).
*/
inline juce::MemoryBlock withByteLost()
{
    auto dump = intact();
    dump.removeSection (BankDump::headerSize + 14 * BankDump::slotSize + 100, 1);
    return dump;
}

/** The right header, then every byte 0x7F (it read as 32 presets of scale,
    root note and scan rate 65535).
*/
inline juce::MemoryBlock noiseAfterHeader()
{
    auto dump = intact();
    dump.fillWith (0x7f);
    dump.copyFrom (BankDump::header().data(), 0, BankDump::headerSize);
    return dump;
}
} // namespace GarbledBankDumps

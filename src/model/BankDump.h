#pragma once

#include "BXVandoriumLibrary.h"

#include <juce_core/juce_core.h>

#include <optional>

/** The instrument's bank dump payload: a 22-byte header, then for every slot
    a packed block and a slot trailer (6646 bytes for 32 slots).
*/
namespace BankDump
{
constexpr int numSlots = 32;
constexpr int headerSize = 22;
constexpr int trailerSize = 24;
constexpr int slotSize = PresetDataBlock::packedSize + trailerSize;
constexpr int payloadSize = headerSize + numSlots * slotSize; // 6646

/** The bank dump header: 04 0B 01 01, nine zeros, 60, seven zeros, 01. */
const std::array<juce::uint8, headerSize>& header();

/** The preset dump header: as the bank dump header with 04 01 at offsets 2-3. */
const std::array<juce::uint8, headerSize>& presetDumpHeader();

/** What stands in a slot nobody has filled: a default preset named
    "PRESET 1" .. "PRESET 32" after its slot (from 0).
*/
BXVandoriumPreset defaultPresetFor (int slot);

/** What decoding a bank dump gave: the bank, or why it was refused. */
struct Decoded
{
    std::optional<BXVandoriumLibrary> bank;
    juce::String problem = {}; // empty when decoded, else why: "slot 15 holds waveform 197, outside 0 to 6"
    bool cutShort = false; // the data ends before the 32nd slot does

    bool ok() const noexcept { return bank.has_value(); }
};

/** Decodes 32 records in slot order, and checks every byte the format
    fixes and every value: the header; each block is a packed block (the
    marker of every word in place) or 183 zeros, an empty slot; between two
    blocks any run of zeros, then the 0x01 that ends a slot trailer; after
    the last block its trailer, whole, cut or missing, and nothing more;
    every value a block gives within its field's range (ParameterTable).
    A leading F0 and a trailing F7 are skipped. A dump that fails is
    refused with the reason, so garbage never becomes a bank; the decoder
    never reads past the data it is given.
*/
Decoded decode (const juce::uint8* data, size_t length);
} // namespace BankDump

/** The bank of BankDump::decode, or nothing when it refuses the data. */
std::optional<BXVandoriumLibrary> decodeBankDump (const juce::uint8* data, size_t length);

std::optional<BXVandoriumLibrary> decodeBankDump (const juce::MemoryBlock& data);

/** Builds the payload from at most the first 32 records, slot numbers 0, 1,
    ...; a value outside its control's range is written as the nearest one
    inside it (as the editor plays it), so every dump written here decodes.
*/
juce::MemoryBlock encodeBankDump (const std::vector<BXVandoriumPreset>& presets);

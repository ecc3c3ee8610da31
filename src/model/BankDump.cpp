/*
 * Reads and writes the instrument's bank dump payload, a header followed by 32 slots of packed
 * block plus trailer. decode strips an optional F0/F7 frame and compares the header. For each slot
 * it checks the packed byte pattern, unpacks it, checks every value against the control ranges
 * taken from ParameterTable, and then decodes the record. decode stops at the first problem and
 * reports it. encodeBankDump clamps each record to those same ranges before packing, so its output
 * passes these checks.
 */
#include "BankDump.h"

#include "ParameterTable.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace BankDump
{
const std::array<juce::uint8, headerSize>& header()
{
    static const std::array<juce::uint8, headerSize> bytes { 0x04, 0x0b, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x60, 0, 0, 0, 0, 0, 0, 0, 0x01 };
    return bytes;
}

const std::array<juce::uint8, headerSize>& presetDumpHeader()
{
    static const std::array<juce::uint8, headerSize> bytes { 0x04, 0x0b, 0x04, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x60, 0, 0, 0, 0, 0, 0, 0, 0x01 };
    return bytes;
}

BXVandoriumPreset defaultPresetFor (int slot)
{
    BXVandoriumPreset preset;
    // Slot 0 becomes "PRESET 1".
    preset.name = "PRESET " + juce::String (slot + 1);
    return preset;
}
} // namespace BankDump

namespace
{
using Range = std::pair<int, int>;

/** The range of each value blockValues gives, in its order: the range of
    the control that edits the field; a field no control edits (the
    pass-through bytes) may hold anything its words give.
*/
const std::array<Range, BXVandoriumPreset::numValueFields>& valueRanges()
{
    static const auto ranges = []
    {
        std::array<Range, BXVandoriumPreset::numValueFields> table {};
        // Only the field names are used from this block, in blockValues order; its values are
        // ignored.
        const auto values = BXVandoriumPreset::blockValues ({});

        for (size_t i = 0; i < values.size(); ++i)
        {
            // A field is unbounded unless a parameter names it. This lets the pass-through bytes
            // hold anything, and if two parameters name one field, the later one sets the range.
            table[i] = { std::numeric_limits<int>::min(), std::numeric_limits<int>::max() };

            for (const auto& parameter : ParameterTable::parameters())
                if (parameter.presetField != nullptr && std::strcmp (parameter.presetField, values[i].field) == 0)
                    table[i] = { parameter.minimum, parameter.maximum };
        }

        return table;
    }();

    return ranges;
}

juce::String hexByte (juce::uint8 b)
{
    // Byte 7 gives "0x07", and 0xAB gives "0xAB".
    return "0x" + juce::String::toHexString ((int) b).toUpperCase().paddedLeft ('0', 2);
}

juce::String slotName (int slot)
{
    return "slot " + juce::String (slot + 1);
}

/** Why a packed block is not one, or empty. Every word's first byte
    carries the marker 0x40 and the top four bits, the other two six bits
    each; a block of zeros is a slot the instrument left empty.
*/
juce::String blockProblem (const juce::uint8* block)
{
    // An all-zero block counts as an empty slot and passes; decode still unpacks it and
    // range-checks its values like any other.
    if (std::all_of (block, block + PresetDataBlock::packedSize, [] (juce::uint8 b)
                     { return b == 0; }))
        return {};

    for (int i = 0; i < PresetDataBlock::packedSize; ++i)
    {
        const auto b = block[i];

        // Within each 3-byte group, offset 0 needs high nibble 0x4 (0x4A passes) and offsets 1 and
        // 2 must be below 0x40 (0x41 fails). The reported position counts from 1.
        if (i % 3 == 0 ? (b & 0xf0) != 0x40 : b >= 0x40)
            return "byte " + juce::String (i + 1) + " of its block is " + hexByte (b) + ", which no packed preset holds there";
    }

    return {};
}

/** Why the values of a block lie outside their fields' ranges, or empty. */
juce::String valueProblem (const PresetDataBlock::Words& words)
{
    const auto values = BXVandoriumPreset::blockValues (words);
    const auto& ranges = valueRanges();

    // Only the first out-of-range field is reported, for example "holds waveform 197, outside 0 to
    // 6".
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i].value < ranges[i].first || values[i].value > ranges[i].second)
            return juce::String ("holds ") + values[i].field + " " + juce::String (values[i].value) + ", outside "
                   + juce::String (ranges[i].first) + " to " + juce::String (ranges[i].second);

    return {};
}

BankDump::Decoded refused (const juce::String& problem, bool cutShort = false)
{
    return { std::nullopt, problem, cutShort };
}
} // namespace

BankDump::Decoded BankDump::decode (const juce::uint8* data, size_t length)
{
    // Empty input counts as cut short, the same as a truncated dump.
    if (data == nullptr || length == 0)
        return refused ("there is no data", true);

    if (data[0] == 0xf0)
    {
        ++data;
        --length;
    }

    if (length > 0 && data[length - 1] == 0xf7)
        --length;

    // Only as many header bytes as the data holds are compared. Ten matching bytes pass here, and
    // then the slot 0 length check refuses them as cut short.
    const auto headerLength = std::min<size_t> (length, (size_t) headerSize);

    if (! std::equal (data, data + headerLength, header().begin()))
        return refused ("it does not start with the bank dump header");

    BXVandoriumLibrary library;
    library.presets.reserve (numSlots);

    size_t p = headerSize;

    for (int slot = 0; slot < numSlots; ++slot)
    {
        // Checking the length before reading keeps every block read inside the data.
        if (p + PresetDataBlock::packedSize > length)
            return refused ("it ends before " + slotName (slot) + " does; a bank dump holds " + juce::String (numSlots) + " presets", true);

        if (const auto problem = blockProblem (data + p); problem.isNotEmpty())
            return refused (slotName (slot) + " is garbled: " + problem);

        const auto words = PresetDataBlock::unpack (data + p);

        if (const auto problem = valueProblem (words); problem.isNotEmpty())
            return refused (slotName (slot) + " " + problem);

        library.presets.push_back (BXVandoriumPreset::fromDataBlock (words));
        p += PresetDataBlock::packedSize;

        // The slot trailer is 23 zeros, then 01; any run of zeros before the
        // 01 is taken, a single 01 included. The last one may be cut off.
        while (p < length && data[p] == 0)
            ++p;

        // After the zeros, data that ends before the last slot means the dump is cut short; for
        // the last slot a missing trailer end is accepted.
        const auto last = slot == numSlots - 1;

        if (p == length && ! last)
            return refused ("it ends after " + slotName (slot) + "; a bank dump holds " + juce::String (numSlots) + " presets", true);

        // A trailer must end with 0x01; a byte such as 0x02 there is refused.
        if (p < length && data[p] != 0x01)
            return refused (slotName (slot) + " is garbled: its trailer ends with " + hexByte (data[p]) + " where 0x01 belongs");

        // Steps over the 0x01. On a last slot whose trailer was cut off, p passes length, so the
        // check below finds nothing left over.
        ++p;
    }

    // Leftover bytes are refused, with their count in the message: one byte gives "1 byte
    // follows".
    if (p < length)
        return refused (juce::String ((juce::int64) (length - p)) + (length - p == 1 ? " byte follows" : " bytes follow") + " the last slot's trailer");

    // On success the problem text is empty and cutShort is false.
    return { std::move (library) };
}

std::optional<BXVandoriumLibrary> decodeBankDump (const juce::uint8* data, size_t length)
{
    // The reason for a refusal is dropped here; callers that need it call BankDump::decode.
    return BankDump::decode (data, length).bank;
}

std::optional<BXVandoriumLibrary> decodeBankDump (const juce::MemoryBlock& data)
{
    return decodeBankDump (static_cast<const juce::uint8*> (data.getData()), data.getSize());
}

juce::MemoryBlock encodeBankDump (const std::vector<BXVandoriumPreset>& presets)
{
    // Records past the 32nd are ignored; fewer give a shorter payload with fewer slots.
    const auto count = std::min<size_t> (presets.size(), BankDump::numSlots);

    // The block is zero-filled, so each trailer needs only its final 0x01 written.
    juce::MemoryBlock block (BankDump::headerSize + count * BankDump::slotSize, true);
    auto* out = static_cast<juce::uint8*> (block.getData());

    std::copy (BankDump::header().begin(), BankDump::header().end(), out);
    out += BankDump::headerSize;

    for (size_t slot = 0; slot < count; ++slot)
    {
        // The clamped copy's slot index becomes W0; pack fills exactly packedSize bytes.
        PresetDataBlock::pack (ParameterTable::clampedToRanges (presets[slot]).toWords ((int) slot), out);
        out += PresetDataBlock::packedSize;
        out[BankDump::trailerSize - 1] = 0x01; // 23 zeros, then 01
        out += BankDump::trailerSize;
    }

    return block;
}

/*
 * Frames bank dumps as ".syx" files. encode pads or cuts the list to 32 records with bankOf and
 * wraps the payload in F0 and F7. decode strips the frame, checks the header, that every byte is a
 * MIDI data byte and that only one message is present. It then passes the body to BankDump::decode
 * and turns its result into messages for the user. read loads the file under a size cap and calls
 * decode.
 */
#include "BankDumpFile.h"

#include "platform/SafeFileReader.h"

namespace BankDumpFile
{
std::vector<BXVandoriumPreset> bankOf (const std::vector<BXVandoriumPreset>& presets)
{
    std::vector<BXVandoriumPreset> bank (presets.begin(), presets.begin() + (std::ptrdiff_t) std::min (presets.size(), (size_t) BankDump::numSlots));

    // With 30 presets, slots 30 and 31 get "PRESET 31" and "PRESET 32".
    for (auto n = bank.size(); n < (size_t) BankDump::numSlots; ++n)
        bank.push_back (BankDump::defaultPresetFor ((int) n));

    return bank;
}

juce::MemoryBlock encode (const std::vector<BXVandoriumPreset>& presets)
{
    const auto payload = encodeBankDump (bankOf (presets));
    juce::MemoryBlock message;
    // With both frame bytes the file is payloadSize + 2 = 6648 bytes.
    message.append ("\xf0", 1);
    message.append (payload.getData(), payload.getSize());
    message.append ("\xf7", 1);
    return message;
}

bool looksLikeBankFile (const void* data, size_t size) noexcept
{
    const auto* bytes = static_cast<const juce::uint8*> (data);
    return (size > 0 && bytes[0] == 0xf0) || (size > 1 && bytes[0] == BankDump::header()[0] && bytes[1] == BankDump::header()[1]);
}

ReadResult decode (const void* data, size_t size, const juce::String& fileName)
{
    const auto* bytes = static_cast<const juce::uint8*> (data);
    const auto* body = bytes;
    auto bodySize = size;

    if (bodySize > 0 && body[0] == 0xf0)
    {
        ++body;
        --bodySize;
    }

    if (bodySize > 0 && body[bodySize - 1] == 0xf7)
        --bodySize;

    // This tests the original size, so a file holding only F0 is reported as not a bank file
    // instead of as empty.
    if (size == 0)
        return { {}, fileName + " is empty: a bank file holds one bank dump.", false };

    const auto& header = BankDump::header();

    // Testing the length first keeps std::equal from reading past a short body.
    if (bodySize < header.size() || ! std::equal (header.begin(), header.end(), body))
        return { {}, fileName + " is not a Vandorium bank file.\n(It does not start with the bank dump header.)", false };

    // Inside one SysEx message every byte is a MIDI data byte: anything else
    // is a damaged file or several messages run together.
    for (size_t i = 0; i < bodySize; ++i)
    {
        // One message ends and another starts: two dumps (or more) in one file.
        if (body[i] == 0xf7 && i + 1 < bodySize && body[i + 1] == 0xf0)
            return { {}, fileName + " holds more than one SysEx message; a bank file holds one bank dump.\n(A second message starts at byte " + juce::String ((juce::int64) (body - bytes + (std::ptrdiff_t) i) + 2) + ".)", false };

        // This comes after the two-message test, because the F7 of a second message would also
        // fail this test. Positions count from the file's first byte, from 1: body index 5 after a
        // stripped F0 is byte 7.
        if (body[i] >= 0x80)
            return { {}, fileName + " is a damaged bank file.\n(Byte " + juce::String ((juce::int64) (body - bytes + (std::ptrdiff_t) i) + 1) + ", 0x" + juce::String::toHexString ((int) body[i]).toUpperCase() + ", cannot be part of a bank dump.)", false };
    }

    auto decoded = BankDump::decode (body, bodySize);

    // The expected length includes the two frame bytes, while the actual size counts the file as
    // it is.
    if (decoded.cutShort)
        return { {}, fileName + " is cut short: it cannot hold " + juce::String (BankDump::numSlots) + " presets.\n(It has " + juce::String ((juce::int64) size) + " bytes; a bank dump has " + juce::String (BankDump::payloadSize + 2) + ".)", true };

    // The decoder's reason gets a capital first letter: "slot 15 holds …" becomes "Slot 15 holds
    // …".
    if (! decoded.ok())
        return { {}, fileName + " is a damaged bank file.\n(" + decoded.problem.substring (0, 1).toUpperCase() + decoded.problem.substring (1) + ".)", false };

    return { std::move (decoded.bank->presets), {}, false };
}

ReadResult read (const juce::File& file, const juce::String& shownName)
{
    const auto name = shownName.isNotEmpty() ? shownName : file.getFileName();
    const auto result = readWholeFile (file, maxFileBytes);

    // The reason text for a failed read comes from result.describe, given the same cap.
    if (! result.ok())
        return { {}, name + " could not be read: it " + result.describe (maxFileBytes) + ".", false };

    return decode (result.bytes.data(), result.bytes.size(), name);
}
} // namespace BankDumpFile

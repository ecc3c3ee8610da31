/*
 * Exercises the bank dump codec. encodeBankDump writes a 22-byte header and one 207-byte block for
 * each of up to 32 presets. decodeBankDump and BankDump::decode read the framed, bare and
 * short-trailer forms back, and refuse short, garbled or out-of-range dumps with a reason. Random,
 * factory and extreme records go through a library file and a dump, and are compared with
 * expectedAfterRoundTrip, which applies the lossy unit mappings that one trip makes. BankDumpFile
 * adds .syx framing on top and turns problems into file-level messages, such as damage or a second
 * message.
 */
#include "model/BankDump.h"
#include "model/BankDumpFile.h"
#include "model/PresetFields.h"
#include "support/BuiltFiles.h"
#include "support/ExtremePresets.h"
#include "support/GarbledBankDumps.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// Each slot gets a distinct name and scanRate so a decoded slot can be matched to its original;
// index 2 gives "SLOT 3" with scanRate 200.
std::vector<BXVandoriumPreset> numberedPresets (int count)
{
    std::vector<BXVandoriumPreset> presets;

    for (int i = 0; i < count; ++i)
    {
        BXVandoriumPreset preset;
        preset.name = "SLOT " + juce::String (i + 1);
        preset.scanRate = (juce::uint16) (i * 100);
        presets.push_back (preset);
    }

    return presets;
}

// Copies the block into a vector so tests can index, insert into and compare the bytes.
std::vector<juce::uint8> bytesOf (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const juce::uint8*> (block.getData());
    return { data, data + block.getSize() };
}

/** A random record whose every field holds a value its control can produce. */
BXVandoriumPreset randomPreset (juce::Random& random)
{
    BXVandoriumPreset p;
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 #-";
    juce::String name;

    // The length is drawn once in the initializer and counted down, so names run from 0 to 13
    // characters; sizeof minus one keeps the terminating zero out of the draw.
    for (int i = random.nextInt (14); --i >= 0;)
        name += juce::String::charToString ((juce::juce_wchar) alphabet[random.nextInt ((int) sizeof (alphabet) - 1)]);

    // Random draws can start or end with a space; trimming keeps such names out of the records.
    p.name = name.trim();
    p.volume = (juce::uint8) random.nextInt (128);
    p.scale = (juce::uint16) random.nextInt (22);
    p.rootNote = (juce::uint16) random.nextInt (12);
    p.pitchCorrection = (juce::uint8) random.nextInt (128);
    p.waveform = (juce::uint16) random.nextInt (7);
    p.scanRate = (juce::uint16) random.nextInt (16384);
    p.scanAmount = (juce::uint16) random.nextInt (16384);
    p.scanPosition = (juce::uint16) random.nextInt (16384);
    p.filterType = (juce::uint16) random.nextInt (5);
    p.filterCutoff = (juce::uint8) random.nextInt (128);
    p.filterResonance = (juce::uint8) random.nextInt (128);
    p.filterPitchTrack = (juce::uint16) random.nextInt (16384);
    p.effect = (juce::uint16) random.nextInt (5);
    // Stops below 13696, so the largest delayTime drawn is 13695, the same top a hand-edited 20000
    // is clamped to later.
    p.delayTime = (juce::uint16) random.nextInt (13696);
    p.delayFeedback = (juce::uint16) random.nextInt (16384);
    p.effectMix = (juce::uint16) random.nextInt (128);
    p.transpose = (juce::uint8) random.nextInt (128);
    p.passThroughLow = (juce::uint8) random.nextInt (256);
    p.passThroughHigh = (juce::uint8) random.nextInt (256);

    // These words are later centred on 8192 by expectedAfterRoundTrip, except volumeVolume, which
    // it leaves untouched and so must survive exactly.
    for (auto field : { &BXVandoriumPreset::volumeWaveformScanAmount, &BXVandoriumPreset::volumeWaveformScanRate, &BXVandoriumPreset::volumeFilterResonance, &BXVandoriumPreset::volumeFilterCutoff, &BXVandoriumPreset::volumeVolume, &BXVandoriumPreset::pitchFilterResonance, &BXVandoriumPreset::pitchWaveformScanAmount, &BXVandoriumPreset::pitchWaveformScanRate })
        p.*field = (juce::uint16) random.nextInt (16384);

    return p;
}

/** What a record is expected to come back as after one trip through a block:
    the lossy mappings of the instrument's units applied.
*/
BXVandoriumPreset expectedAfterRoundTrip (BXVandoriumPreset p)
{
    // Truncates the offset from 8192 toward zero to a multiple of the divisor. For example, 8199
    // with divisor 4 gives 7 / 4 * 4 = 4, so 8196. For 8185, the offset is -7, giving -4, so 8188.
    // The value is promoted to int, so the subtraction may go negative.
    const auto centred = [] (juce::uint16 value, int divisor)
    { return (juce::uint16) ((value - 8192) / divisor * divisor + 8192); };

    // Names come back in capitals with trailing spaces dropped.
    p.name = p.name.trimEnd().toUpperCase();
    // A cutoff below 5 comes back as 5; 5 and above are unchanged.
    p.filterCutoff = std::max<juce::uint8> (p.filterCutoff, 5);
    p.volumeFilterResonance = centred (p.volumeFilterResonance, 4);
    p.volumeFilterCutoff = centred (p.volumeFilterCutoff, 8);

    for (auto field : { &BXVandoriumPreset::volumeWaveformScanAmount, &BXVandoriumPreset::volumeWaveformScanRate, &BXVandoriumPreset::pitchFilterResonance, &BXVandoriumPreset::pitchWaveformScanAmount, &BXVandoriumPreset::pitchWaveformScanRate })
        p.*field = centred (p.*field, 2);

    return p;
}
/** A dump of default presets with one word of one slot's block set, packed
    as the instrument packs it: every byte where a packed block has it.
*/
std::vector<juce::uint8> withWord (int slot, size_t word, juce::uint16 value)
{
    // Starts from an intact dump so the changed word is the only possible cause of a refusal.
    // Repacking keeps every byte where a packed block has it, so decode reaches the value check
    // instead of stopping at a garbled byte.
    auto payload = bytesOf (GarbledBankDumps::intact());
    auto* block = payload.data() + BankDump::headerSize + slot * BankDump::slotSize;
    auto words = PresetDataBlock::unpack (block);
    words[word] = value;
    PresetDataBlock::pack (words, block);
    return payload;
}
} // namespace

TEST (BankDump, EncodesThirtyTwoSlotsWithHeaderAndTrailers)
{
    const auto payload = bytesOf (encodeBankDump (numberedPresets (32)));
    // 22 header bytes plus 32 blocks of 207 bytes: 22 + 32 × 207 = 6646.
    ASSERT_EQ (payload.size(), 6646u);

    const std::vector<juce::uint8> header { 0x04, 0x0b, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x60, 0, 0, 0, 0, 0, 0, 0, 0x01 };
    EXPECT_TRUE (std::equal (header.begin(), header.end(), payload.begin()));

    for (int slot = 0; slot < 32; ++slot)
    {
        const auto blockStart = (size_t) (22 + 207 * slot);
        const auto words = PresetDataBlock::unpack (payload.data() + blockStart);
        // Word 0 of each block carries its slot index.
        EXPECT_EQ (words[0], slot);

        // The words of a block must sum to a multiple of 65536; the uint32 total cannot overflow
        // for one block, and the modulo does the 16-bit wrap.
        juce::uint32 sum = 0;

        for (auto w : words)
            sum += w;

        EXPECT_EQ (sum % 65536, 0u) << "slot " << slot;

        // Each block is 183 packed bytes, a trailer of 23 zeros and a final 01: 183 + 23 + 1 =
        // 207.
        for (size_t i = 0; i < 23; ++i)
            EXPECT_EQ (payload[blockStart + 183 + i], 0);

        EXPECT_EQ (payload[blockStart + 206], 0x01);
    }

    // Presets beyond 32 are dropped. Fewer presets give a shorter dump: 5 presets give 22 + 5 ×
    // 207 = 1057 bytes.
    EXPECT_EQ (encodeBankDump (numberedPresets (40)).getSize(), 6646u);
    EXPECT_EQ (encodeBankDump (numberedPresets (5)).getSize(), 22u + 5 * 207);
}

TEST (BankDump, DecodesFramedBareAndShortTrailerForms)
{
    const auto presets = numberedPresets (32);
    const auto payload = bytesOf (encodeBankDump (presets));

    // Framed as a .syx file.
    auto framed = payload;
    // A .syx file wraps the payload in F0 and F7.
    framed.insert (framed.begin(), 0xf0);
    framed.push_back (0xf7);

    // Trailers of a single 01 instead of 23 zeros and 01.
    std::vector<juce::uint8> compact (payload.begin(), payload.begin() + 22);

    // Keeps each block's 183 packed bytes and replaces its 24-byte trailer with a lone 01.
    for (int slot = 0; slot < 32; ++slot)
    {
        const auto start = payload.begin() + 22 + 207 * slot;
        compact.insert (compact.end(), start, start + 183);
        compact.push_back (0x01);
    }

    // The casts give all three pointers one type, so a single initializer list holds them.
    for (const std::vector<juce::uint8>* form : { &payload, (const std::vector<juce::uint8>*) &framed, (const std::vector<juce::uint8>*) &compact })
    {
        const auto bank = decodeBankDump (form->data(), form->size());
        ASSERT_TRUE (bank.has_value());
        ASSERT_EQ (bank->presets.size(), 32u);
        EXPECT_TRUE (bank->isVirtual);

        for (size_t i = 0; i < 32; ++i)
            EXPECT_EQ (bank->presets[i], presets[i]);
    }

    // An all-zero slot is a record with an empty name, not a gap.
    auto zeroed = payload;
    // Zeroes only the packed part of slot 0, leaving its trailer in place.
    std::fill (zeroed.begin() + 22, zeroed.begin() + 22 + 183, 0);
    const auto bank = decodeBankDump (zeroed.data(), zeroed.size());
    ASSERT_TRUE (bank.has_value());
    EXPECT_EQ (bank->presets[0].name, "");
}

TEST (BankDump, ShortOrMissingDataGivesNoBank)
{
    const auto payload = bytesOf (encodeBankDump (numberedPresets (32)));

    // Each length ends before the last block's packed bytes are complete. size − 207 drops a whole
    // block, and size − 25 drops the 24-byte trailer plus one packed byte.
    for (size_t length : { (size_t) 0, (size_t) 1, (size_t) 22, (size_t) 200, payload.size() - 207, payload.size() - 25 })
    {
        EXPECT_FALSE (decodeBankDump (payload.data(), length).has_value()) << "length " << length;
        // cutShort marks truncation, as distinct from a garbled dump.
        EXPECT_TRUE (BankDump::decode (payload.data(), length).cutShort) << "length " << length;
    }

    // Only the last block's trailer may be missing.
    EXPECT_TRUE (decodeBankDump (payload.data(), payload.size() - 24).has_value());

    // Garbage: zeros that never end, or a header alone.
    std::vector<juce::uint8> zeros (6646, 0);
    EXPECT_FALSE (decodeBankDump (zeros.data(), zeros.size()).has_value());

    const std::vector<juce::uint8> onlyFraming { 0xf0, 0xf7 };
    EXPECT_FALSE (decodeBankDump (onlyFraming.data(), onlyFraming.size()).has_value());
    // A null pointer gives no bank even with a non-zero length.
    EXPECT_FALSE (decodeBankDump (nullptr, 10).has_value());
}

TEST (BankDump, RandomRecordsSurviveBlockLibraryFileAndBankDump)
{
    TempFolder temp;
    // A fixed seed makes every run draw the same records, so a failing round can be repeated.
    juce::Random random (20261210);

    for (int round = 0; round < 20; ++round)
    {
        std::vector<BXVandoriumPreset> originals;

        for (int i = 0; i < 32; ++i)
            originals.push_back (randomPreset (random));

        // Through the library file (names travel in the attribute)...
        BXVandoriumLibrary library (temp.getRoot().getChildFile ("ROUND.vandorium").getFullPathName(), false);
        library.presets = originals;
        ASSERT_TRUE (library.save());
        // The library is reloaded from disk so the dump starts from what the file kept, not from
        // the records in memory.
        const BXVandoriumLibrary reloaded (library.getFilePath(), false);
        ASSERT_EQ (reloaded.presets.size(), 32u);

        // ...then through a bank dump.
        const auto bank = decodeBankDump (encodeBankDump (reloaded.presets));
        ASSERT_TRUE (bank.has_value());

        for (size_t i = 0; i < 32; ++i)
        {
            const auto expected = expectedAfterRoundTrip (originals[i]);
            EXPECT_EQ (bank->presets[i], expected) << "round " << round << " slot " << i;

            // A second trip changes nothing more.
            const auto again = BXVandoriumPreset::fromDataBlock (bank->presets[i].toWords (0));
            EXPECT_EQ (again, bank->presets[i]);
        }
    }
}

TEST (BankDump, ABankFileWithTwoDumpsIsToldAsSuch)
{
    std::vector<BXVandoriumPreset> presets (32);
    const auto payload = encodeBankDump (presets);
    juce::MemoryBlock one;
    one.append ("\xf0", 1);
    one.append (payload.getData(), payload.getSize());
    one.append ("\xf7", 1);

    // Two identical framed dumps placed back to back.
    juce::MemoryBlock two (one);
    two.append (one.getData(), one.getSize());

    const auto single = BankDumpFile::decode (one.getData(), one.getSize(), "one.syx");
    EXPECT_TRUE (single.ok()) << single.problem;

    const auto doubled = BankDumpFile::decode (two.getData(), two.getSize(), "two.syx");
    EXPECT_FALSE (doubled.ok());
    // Byte positions count from 1, so for a first message of N bytes the second starts at byte N +
    // 1.
    EXPECT_EQ (doubled.problem, "two.syx holds more than one SysEx message; a bank file holds one bank dump.\n(A second message starts at byte " + juce::String ((int) one.getSize() + 1) + ".)");
}

TEST (BankDump, GarbledDumpsAreRefusedWithTheReason)
{
    const auto intact = bytesOf (GarbledBankDumps::intact());

    auto otherTrailer = intact;
    // The last byte of slot 0's block is its trailer's closing 01.
    otherTrailer[BankDump::headerSize + BankDump::slotSize - 1] = 0x02;

    auto moreAfterTheEnd = intact;
    moreAfterTheEnd.insert (moreAfterTheEnd.end(), { 0x05, 0x05 });

    auto presetDumpHeader = intact;
    presetDumpHeader[2] = 0x04;

    // Each garbled dump must be refused, not reported as cut short, with a problem that starts
    // with the listed reason. The values in the reasons are what decode reads from the written
    // word, so they differ from the number written.
    const struct
    {
        const char* what;
        std::vector<juce::uint8> dump;
        const char* reason;
    } cases[] = {
        { "a byte of slot 15 lost", bytesOf (GarbledBankDumps::withByteLost()), "slot 15 is garbled: byte " },
        { "noise after the header", bytesOf (GarbledBankDumps::noiseAfterHeader()), "slot 1 is garbled: byte 1 of its block is 0x7F, which no packed preset holds there" },
        { "a list value beyond its list", withWord (2, 16, 30), "slot 3 holds scale 30, outside 0 to 21" },
        // Values that a field's type would cut back into its range.
        { "pitch correction beyond a byte", withWord (4, 18, 40000), "slot 5 holds pitchCorrection 310, outside 0 to 127" },
        { "a wavetable number that wraps", withWord (0, 42, 65533), "slot 1 holds waveform 65536, outside 0 to 6" },
        { "a signed word beyond its range", withWord (31, 47, 0x4000), "slot 32 holds volumeFilterResonance 73728, outside 0 to 16383" },
        { "a trailer that ends with 02", otherTrailer, "slot 1 is garbled: its trailer ends with 0x02 where 0x01 belongs" },
        { "bytes after the last trailer", moreAfterTheEnd, "2 bytes follow the last slot's trailer" },
        { "a preset dump's header", presetDumpHeader, "it does not start with the bank dump header" },
    };

    for (const auto& c : cases)
    {
        const auto decoded = BankDump::decode (c.dump.data(), c.dump.size());
        EXPECT_FALSE (decoded.ok()) << c.what;
        EXPECT_FALSE (decoded.cutShort) << c.what;
        EXPECT_TRUE (decoded.problem.startsWith (c.reason)) << c.what << ": " << decoded.problem;
    }

    // A file tells it as damage, the plain words first.
    const auto lost = GarbledBankDumps::withByteLost();
    const auto file = BankDumpFile::decode (lost.getData(), lost.getSize(), "lost.syx");
    // Damage is told apart from truncation: tooShort stays false.
    EXPECT_FALSE (file.tooShort);
    EXPECT_TRUE (file.problem.startsWith ("lost.syx is a damaged bank file.\n(Slot 15 is garbled: byte ")) << file.problem;
}

TEST (BankDump, EveryDumpTheEditorWritesReadsBack)
{
    std::vector<std::vector<BXVandoriumPreset>> banks;

    // The factory libraries, 32 presets at a time.
    for (const auto* name : { "EDITOR FACTORY.vandorium", "VANDORIUM FACTORY.vandorium" })
    {
        const BXVandoriumLibrary factory (builtFile (VANDORIUM_BUILT_RESOURCES).getChildFile (name).getFullPathName(), true);
        ASSERT_GE (factory.presets.size(), 32u) << name;

        // Splits a factory library into banks of 32; the last bank may be shorter.
        for (size_t first = 0; first < factory.presets.size(); first += 32)
            banks.emplace_back (factory.presets.begin() + (std::ptrdiff_t) first, factory.presets.begin() + (std::ptrdiff_t) std::min (first + 32, factory.presets.size()));
    }

    // Every field at both ends of its range.
    const auto extremes = extremePresets();

    for (size_t first = 0; first < extremes.size(); first += 32)
        banks.emplace_back (extremes.begin() + (std::ptrdiff_t) first, extremes.begin() + (std::ptrdiff_t) std::min (first + 32, extremes.size()));

    for (const auto& presets : banks)
    {
        // Goes through the .syx file layer, framing included, rather than the bare codec.
        const auto written = BankDumpFile::encode (presets);
        const auto read = BankDumpFile::decode (written.getData(), written.getSize(), "bank.syx");
        ASSERT_TRUE (read.ok()) << read.problem;

        for (size_t i = 0; i < presets.size(); ++i)
            EXPECT_EQ (read.presets[i], expectedAfterRoundTrip (presets[i])) << presets[i].name;
    }

    // A hand-edited library may hold values no control reaches: written as
    // the nearest the instrument takes, so the dump still reads.
    BXVandoriumPreset wild;
    wild.scale = 30;
    wild.waveform = 9;
    wild.transpose = 200;
    wild.delayTime = 20000;
    // Fills all 32 slots with the same record; slot 7 stands for any of them.
    const auto payload = encodeBankDump (std::vector<BXVandoriumPreset> (32, wild));
    const auto decoded = BankDump::decode (static_cast<const juce::uint8*> (payload.getData()), payload.getSize());
    ASSERT_TRUE (decoded.ok()) << decoded.problem;
    // Each out-of-range value is clamped to its field's top: scale 30 becomes 21, waveform 9
    // becomes 6, transpose 200 becomes 127, and delayTime 20000 becomes 13695.
    EXPECT_EQ (decoded.bank->presets[7].scale, 21);
    EXPECT_EQ (decoded.bank->presets[7].waveform, 6);
    EXPECT_EQ (decoded.bank->presets[7].transpose, 127);
    EXPECT_EQ (decoded.bank->presets[7].delayTime, 13695);
}

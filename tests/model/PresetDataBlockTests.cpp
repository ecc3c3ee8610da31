/*
 * Checks how a preset record turns into the instrument's words and back. toWords takes a number
 * that lands in word 0, and fromDataBlock decodes the words again. The tests cover offset and
 * signed scalings, table look-ups, name and effect text, and the 7-bit packing. Most cases are
 * round trips that pin exact word values, so changing an encoding breaks them at the first word
 * that differs.
 */
#include "model/BXVandoriumPreset.h"

#include <gtest/gtest.h>

namespace
{
// Starts from a default record, blanks name words 1 to 14 with spaces, and copies at most 14
// characters of the text into them as raw bytes.
PresetDataBlock::Words wordsWithName (const char* text)
{
    PresetDataBlock::Words words = BXVandoriumPreset().toWords (0);

    for (int k = 0; k < 14; ++k)
        words[(size_t) (1 + k)] = 0x20;

    for (int k = 0; text[k] != 0 && k < 14; ++k)
        words[(size_t) (1 + k)] = (juce::uint8) text[k];

    return words;
}

// Packs 16 characters into words 27 to 34, two to a word, with the first character in the low
// byte.
PresetDataBlock::Words wordsWithEffectText (const char* text16)
{
    auto words = BXVandoriumPreset().toWords (0);

    for (int i = 0; i < 8; ++i)
        words[(size_t) (27 + i)] = (juce::uint16) ((juce::uint8) text16[2 * i] | ((juce::uint8) text16[2 * i + 1] << 8));

    return words;
}
} // namespace

TEST (PresetDataBlock, DefaultRecordEncodesToTheInstrumentsWords)
{
    const BXVandoriumPreset preset;
    const auto w = preset.toWords (7);

    // Word 0 carries the number passed to toWords.
    EXPECT_EQ (w[0], 7);

    const char* name = "NEW PRESET";

    for (int k = 0; k < 10; ++k)
        EXPECT_EQ (w[(size_t) (1 + k)], (juce::uint16) name[k]);

    for (int k = 11; k <= 14; ++k)
        EXPECT_EQ (w[(size_t) k], 0x20);

    EXPECT_EQ (w[16], 1);
    EXPECT_EQ (w[40], 3);
    EXPECT_EQ (w[42], 3);
    EXPECT_EQ (w[43], 12500);
    EXPECT_EQ (w[46], 0);
    EXPECT_EQ (w[57], 7679);
    EXPECT_EQ (w[56], 1024);
    EXPECT_EQ (w[19], 0);
    EXPECT_EQ (w[39], 1);

    // Word 43 holds the filter cutoff through the cutoff table, as the loud-cutoff check in
    // TablesAndTheirLookUp shows: the table's last entry, 12500, is the default here.
    for (auto index : { 54, 52, 47, 48, 53, 51, 55 })
        EXPECT_EQ (w[(size_t) index], 0) << "word " << index;

    const char* effect = "PRESET          ";

    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (w[(size_t) (27 + i)], (juce::uint16) (effect[2 * i] | (effect[2 * i + 1] << 8)));

    // The words are summed in 32 bits, and the check requires that sum to be a multiple of 65536.
    juce::uint32 sum = 0;

    for (auto word : w)
        sum += word;

    EXPECT_EQ (sum % 65536, 0u);
    EXPECT_EQ (BXVandoriumPreset::fromDataBlock (w), preset);
}

TEST (PresetDataBlock, BufferIsLittleEndianWithATrailingZeroWord)
{
    // With 0x0102 as the number, word 0 starts the buffer as 0x02 then 0x01, low byte first. The
    // 124 bytes end with a zero word that wordsFromBuffer does not return.
    const auto buffer = BXVandoriumPreset().toDataBlock (0x0102);
    EXPECT_EQ (buffer.size(), 124u);
    EXPECT_EQ (buffer[0], 0x02);
    EXPECT_EQ (buffer[1], 0x01);
    EXPECT_EQ (buffer[122], 0);
    EXPECT_EQ (buffer[123], 0);
    EXPECT_EQ (PresetDataBlock::wordsFromBuffer (buffer), BXVandoriumPreset().toWords (0x0102));
}

TEST (PresetDataBlock, SignedAndOffsetConversions)
{
    struct Case
    {
        // A pointer to a member lets each row name the field it sets and reads back.
        juce::uint16 BXVandoriumPreset::*field;
        int value;
        int wordIndex;
        juce::uint16 expectedWord;
        int decodedBack;
    };

    using P = BXVandoriumPreset;

    // The rows fit an offset from 8192 with a coarse step. For volumeFilterCutoff, 16383 gives
    // (16383 − 8192) / 8 = 1023, which reads back as 8192 + 1023 × 8 = 16376, and 0 gives −1024,
    // which is 0xfc00. The other fields step by 2, 4 or 1. scanAmount and scanPosition are
    // doubled, and delayTime passes unchanged.
    const Case cases[] = {
        { &P::volumeFilterCutoff, 8199, 48, 0, 8192 },
        { &P::volumeFilterCutoff, 0, 48, 0xfc00, 0 },
        { &P::volumeFilterCutoff, 16383, 48, 1023, 16376 },
        { &P::volumeWaveformScanAmount, 8191, 54, 0, 8192 },
        { &P::volumeWaveformScanAmount, 0, 54, 0xf000, 0 },
        { &P::volumeFilterResonance, 0, 47, 0xf800, 0 },
        { &P::volumeFilterResonance, 8197, 47, 1, 8196 },
        { &P::filterPitchTrack, 0, 46, 0xe000, 0 },
        { &P::filterPitchTrack, 16383, 46, 8191, 16383 },
        { &P::pitchWaveformScanRate, 16383, 51, 4095, 16382 },
        { &P::scanAmount, 16383, 50, 32766, 16383 },
        { &P::scanPosition, 100, 49, 200, 100 },
        { &P::delayTime, 13695, 21, 13695, 13695 },
    };

    for (const auto& c : cases)
    {
        BXVandoriumPreset preset;
        preset.*c.field = (juce::uint16) c.value;
        const auto words = preset.toWords (0);
        EXPECT_EQ (words[(size_t) c.wordIndex], c.expectedWord) << "value " << c.value << " word " << c.wordIndex;
        EXPECT_EQ (BXVandoriumPreset::fromDataBlock (words).*c.field, c.decodedBack) << "value " << c.value;
    }

    BXVandoriumPreset preset;
    // Transpose is offset by 64: 0 becomes −64, which is 0xffc0, and 127 becomes 63.
    preset.transpose = 0;
    EXPECT_EQ (preset.toWords (0)[19], 0xffc0);
    EXPECT_EQ (BXVandoriumPreset::fromDataBlock (preset.toWords (0)).transpose, 0);

    preset.transpose = 127;
    EXPECT_EQ (preset.toWords (0)[19], 63);
    EXPECT_EQ (BXVandoriumPreset::fromDataBlock (preset.toWords (0)).transpose, 127);

    // These 0 to 127 fields scale so that 127 reaches 16383.
    preset.pitchCorrection = 127;
    preset.effectMix = 127;
    preset.filterResonance = 127;
    const auto words = preset.toWords (0);
    EXPECT_EQ (words[18], 16383);
    EXPECT_EQ (words[26], 16383);
    EXPECT_EQ (words[44], 16383);
}

TEST (PresetDataBlock, TablesAndTheirLookUp)
{
    const auto& volume = PresetDataBlock::volumeTable();
    EXPECT_EQ (volume[0], 0);
    EXPECT_EQ (volume[1], 127);
    EXPECT_EQ (volume[64], 8191);
    EXPECT_EQ (volume[65], 8318);
    EXPECT_EQ (volume[127], 16254);

    const auto& cutoff = PresetDataBlock::cutoffTable();

    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ (cutoff[(size_t) i], 15);

    EXPECT_EQ (cutoff[6], 16);
    EXPECT_EQ (cutoff[64], 1612);
    EXPECT_EQ (cutoff[127], 12500);

    // Cutoff entries 0 to 5 are all 15, and decoding takes the last index whose entry is not above
    // the word, so any cutoff below 5 reads back as 5.
    for (int value = 0; value < 128; ++value)
    {
        BXVandoriumPreset preset;
        preset.volume = (juce::uint8) value;
        preset.filterCutoff = (juce::uint8) value;
        const auto decoded = BXVandoriumPreset::fromDataBlock (preset.toWords (0));
        EXPECT_EQ (decoded.volume, value);
        EXPECT_EQ (decoded.filterCutoff, value < 5 ? 5 : value);
    }

    // Values beyond the tables take the last entry; words between entries
    // read back as the lower index.
    BXVandoriumPreset loud;
    loud.volume = 200;
    loud.filterCutoff = 128;
    EXPECT_EQ (loud.toWords (0)[57], 16254);
    EXPECT_EQ (loud.toWords (0)[43], 12500);
    EXPECT_EQ (PresetDataBlock::lookUp (volume, 0), 0);
    // 126 lies below volume[1] = 127, so it reads as index 0; 8317 lies below volume[65] = 8318,
    // so it reads as 64.
    EXPECT_EQ (PresetDataBlock::lookUp (volume, 126), 0);
    EXPECT_EQ (PresetDataBlock::lookUp (volume, 8317), 64);
    EXPECT_EQ (PresetDataBlock::lookUp (volume, 65535), 127);
}

TEST (PresetDataBlock, WaveformSplitsIntoGroupAndWavetable)
{
    const struct
    {
        int waveform, group, table;
    } cases[] = { { 0, 0, 0 }, { 2, 2, 0 }, { 3, 3, 0 }, { 5, 3, 2 }, { 6, 3, 3 } };

    for (const auto& c : cases)
    {
        BXVandoriumPreset preset;
        preset.waveform = (juce::uint16) c.waveform;
        const auto words = preset.toWords (0);
        EXPECT_EQ (words[40], c.group);
        EXPECT_EQ (words[42], c.table);
        EXPECT_EQ (BXVandoriumPreset::fromDataBlock (words).waveform, c.waveform);
    }

    // A group word of 7 with table 1 reads back as waveform 4, the same as group 3 with table 1.
    auto words = BXVandoriumPreset().toWords (0);
    words[40] = 7;
    words[42] = 1;
    EXPECT_EQ (BXVandoriumPreset::fromDataBlock (words).waveform, 4);
}

TEST (PresetDataBlock, NameRules)
{
    // Letters are made upper case, and at most 13 characters are kept on reading.
    EXPECT_EQ (BXVandoriumPreset::fromDataBlock (wordsWithName ("abcd")).name, "ABCD");
    EXPECT_EQ (BXVandoriumPreset::fromDataBlock (wordsWithName ("abcdefghijklmn")).name, "ABCDEFGHIJKLM");

    // A zero word ends the name, so the 'Z' after it is ignored.
    auto early = wordsWithName ("AB");
    early[3] = 0;
    early[4] = 'Z';
    EXPECT_EQ (BXVandoriumPreset::fromDataBlock (early).name, "AB");

    // Encoding writes up to word 14, here the fourteenth letter 'N', and word 15 is zero; the
    // fifteenth letter is dropped.
    BXVandoriumPreset longName;
    longName.name = "ABCDEFGHIJKLMNO";
    const auto words = longName.toWords (0);
    EXPECT_EQ (words[14], 'N');
    EXPECT_EQ (words[15], 0);
}

TEST (PresetDataBlock, EffectNames)
{
    // Effect text is matched without regard to case, and it ends at a zero byte: "Med Delay"
    // followed by a zero still reads as 2.
    EXPECT_EQ (BXVandoriumPreset::fromDataBlock (wordsWithEffectText ("long delay      ")).effect, 3);
    EXPECT_EQ (BXVandoriumPreset::fromDataBlock (wordsWithEffectText ("Reverb          ")).effect, 0);
    EXPECT_EQ (BXVandoriumPreset::fromDataBlock (wordsWithEffectText ("Med Delay\0xxxxxx")).effect, 2);

    for (int effect = 0; effect <= 5; ++effect)
    {
        BXVandoriumPreset preset;
        preset.effect = (juce::uint16) effect;
        // Effect 5 does not survive the round trip and reads back as 0.
        EXPECT_EQ (BXVandoriumPreset::fromDataBlock (preset.toWords (0)).effect, effect == 5 ? 0 : effect);
    }
}

TEST (PresetDataBlock, PackingKeepsEveryByteBelow0x80)
{
    PresetDataBlock::Words words {};

    // Even-indexed words get 0xffff added, so that high bits are set across the words.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = (juce::uint16) (i * 1097 + (i % 2 == 0 ? 0xffff : 0));

    juce::uint8 packed[PresetDataBlock::packedSize];
    PresetDataBlock::pack (words, packed);

    // Every packed byte stays below 0x80, and every third byte also has 0x40 set; unpacking must
    // then restore every word.
    for (int i = 0; i < PresetDataBlock::packedSize; ++i)
    {
        EXPECT_LT (packed[i], 0x80);

        if (i % 3 == 0)
        {
            EXPECT_GE (packed[i], 0x40);
        }
    }

    EXPECT_EQ (PresetDataBlock::unpack (packed), words);
}

TEST (PresetNames, WhatAByteCannotHoldIsStoredAsAQuestionMark)
{
    // É fits in one byte and is kept. U+0100, the euro sign and the 0x1b control character each
    // become '?'.
    const struct
    {
        juce::String name, stored;
    } cases[] = {
        { juce::String (juce::CharPointer_UTF8 ("\xc4\x80"
                                                "BC")),
          "?BC" }, // U+0100 would end the name as a zero byte
        { juce::String (juce::CharPointer_UTF8 ("\xe2\x82\xac"
                                                "5")),
          "?5" },
        { juce::String::charToString (0x1b) + "X", "?X" },
        { juce::String (juce::CharPointer_UTF8 ("CAF\xc3\x89")), juce::String (juce::CharPointer_UTF8 ("CAF\xc3\x89")) },
    };

    for (const auto& c : cases)
    {
        BXVandoriumPreset preset;
        preset.name = c.name;
        EXPECT_EQ (BXVandoriumPreset::fromDataBlock (preset.toWords (0)).name, c.stored) << c.stored;
        EXPECT_EQ (BXVandoriumPreset::cleanName (c.name), c.stored);
    }

    // cleanName also limits names to 13 characters.
    EXPECT_EQ (BXVandoriumPreset::cleanName ("FOURTEEN CHARS"), "FOURTEEN CHAR");
}

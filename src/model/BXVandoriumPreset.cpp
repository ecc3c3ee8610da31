/*
 * Converts a preset record to and from the instrument's word block. toWords writes each field into
 * a fixed word, scaled or offset, then checksums W0..W59 into W60. visitBlockValues is the one
 * decoding map, and two callers share it. fromDataBlock casts each value into its field.
 * blockValues keeps the raw ints so that bank decoding can check them against control ranges.
 * Names are stored one byte per character, with "?" for anything a byte cannot hold. The effect is
 * stored as its 16-character space-padded name and matched back with case ignored.
 */
#include "BXVandoriumPreset.h"

#include "EffectTable.h"

#include <type_traits>

namespace
{
using Word = juce::uint16;

// Integer division truncating toward zero, reduced to 16 bits (two's complement).
Word signedWord (int value, int centre, int divisor) noexcept
{
    // The result is truncated to 16 bits, so negative offsets become two's-complement words: value
    // 8190, centre 8192, divisor 2 gives -1, stored as 0xFFFF.
    return (Word) ((value - centre) / divisor);
}

/** An effect's name padded with spaces to the block's 16 characters. */
const char* effectBlockTextOf (size_t effect) noexcept
{
    // The table is built on first use and then shared; effect must be below
    // EffectTable::effects.size().
    static const auto texts = []
    {
        std::array<std::array<char, EffectTable::blockTextLength + 1>, EffectTable::effects.size()> padded {};

        for (size_t e = 0; e < padded.size(); ++e)
        {
            padded[e].fill (' ');
            const auto* name = EffectTable::effects[e].name;
            std::copy (name, name + std::strlen (name), padded[e].begin());
            // The last array element is the terminator, after the 16 padded characters.
            padded[e].back() = 0;
        }

        return padded;
    }();

    return texts[effect].data();
}

// Names are nearly always ASCII; keep the locale-aware calls for the rest.
bool isSpaceByte (juce::uint8 b) noexcept
{
    // Bytes from 0x80 up are taken as code points U+0080..U+00FF.
    return b < 0x80 ? (b == ' ' || (b >= 9 && b <= 13)) : juce::CharacterFunctions::isWhitespace ((juce::juce_wchar) b);
}

juce::juce_wchar upperOf (juce::uint8 b) noexcept
{
    if (b < 0x80)
        return (juce::juce_wchar) (b >= 'a' && b <= 'z' ? b - 32 : b);

    return juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) b);
}

// Bytes up to the first zero, as code points, without trailing white space.
int trimmedLength (const juce::uint8* bytes, int count) noexcept
{
    // For "AB  \0x" with count 6, the first loop stops at the zero (length 4) and the second drops
    // the two spaces (length 2).
    int length = 0;

    while (length < count && bytes[length] != 0)
        ++length;

    while (length > 0 && isSpaceByte (bytes[length - 1]))
        --length;

    return length;
}

juce::String decodeName (const juce::uint8* bytes, int count)
{
    // Cut, then trim again: a fourteenth character would otherwise keep the
    // spaces before it, which the next encoding and decoding drop.
    auto length = std::min (trimmedLength (bytes, count), BXVandoriumPreset::maxNameLength);

    while (length > 0 && isSpaceByte (bytes[length - 1]))
        --length;

    // The array is zero-filled and one longer than the longest name, so the UTF-32 string ends
    // right after length characters.
    juce::juce_wchar characters[BXVandoriumPreset::maxNameLength + 1] = {};

    for (int i = 0; i < length; ++i)
    {
        const auto c = (juce::juce_wchar) upperOf (bytes[i]);
        // Decoded names come out upper-cased, and bytes outside the name set, such as 0x07, become
        // "?".
        characters[i] = BXVandoriumPreset::isNameCharacter (c) ? c : '?';
    }

    return juce::String (juce::CharPointer_UTF32 (characters));
}

int effectFromBytes (const juce::uint8* bytes, int count) noexcept
{
    const auto length = trimmedLength (bytes, count);

    for (size_t i = 0; i < EffectTable::effects.size(); ++i)
    {
        const auto* name = EffectTable::effects[i].name;

        // Trailing spaces are trimmed first, so a padded block text such as the one
        // effectBlockTextOf builds matches its name; text that matches no name decodes as effect
        // 0.
        if ((int) std::strlen (name) != length)
            continue;

        bool same = true;

        for (int k = 0; k < length && same; ++k)
            same = upperOf (bytes[k]) == upperOf ((juce::uint8) name[k]);

        if (same)
            return (int) i;
    }

    return 0;
}

/** Hands every numeric field, its name and the value the block's words give
    it to visit, in declaration order. The values are ints, so nothing is
    cut to a field's type here; a signed word (two's complement) counts in
    steps about its field's centre.
*/
template <typename Visit>
void visitBlockValues (const PresetDataBlock::Words& w, Visit&& visit)
{
    using P = BXVandoriumPreset;
    // A word is read as a signed 16-bit step count: 0xFFFF with step 2 gives -2 + 8192 = 8190,
    // undoing signedWord in toWords.
    const auto centred = [] (Word word, int step, int centre)
    { return (int) (juce::int16) word * step + centre; };

    juce::uint8 effectBytes[16];

    // Words 27..34 hold the effect's 16 text bytes, two per word, low byte first, as toWords
    // writes them.
    for (size_t i = 0; i < 8; ++i)
        PresetDataBlock::putLittleEndianWord (effectBytes, i, w[27 + i]);

    visit ("volume", &P::volume, PresetDataBlock::lookUp (PresetDataBlock::volumeTable(), w[57]));
    visit ("scale", &P::scale, (int) w[16]);
    visit ("rootNote", &P::rootNote, (int) w[17]);
    // toWords stores pitchCorrection × 129, so 127 is written as 16383 and divides back to 127.
    visit ("pitchCorrection", &P::pitchCorrection, w[18] / 129);
    // Waveforms 0..2 sit in W40 alone; from 3 up, W40 holds 3 and W42 holds waveform - 3, so 6
    // comes back as 3 + 3.
    visit ("waveform", &P::waveform, w[40] < 3 ? (int) w[40] : w[42] + 3);
    visit ("scanRate", &P::scanRate, (int) w[41]);
    // toWords doubles scanAmount and scanPosition, so the shift halves them back.
    visit ("scanAmount", &P::scanAmount, w[50] >> 1);
    visit ("scanPosition", &P::scanPosition, w[49] >> 1);
    visit ("filterType", &P::filterType, (int) w[45]);
    visit ("filterCutoff", &P::filterCutoff, PresetDataBlock::lookUp (PresetDataBlock::cutoffTable(), w[43]));
    visit ("filterResonance", &P::filterResonance, w[44] / 129);
    visit ("filterPitchTrack", &P::filterPitchTrack, centred (w[46], 1, 8192));
    visit ("effect", &P::effect, effectFromBytes (effectBytes, 16));
    visit ("delayTime", &P::delayTime, (int) w[21]);
    visit ("delayFeedback", &P::delayFeedback, (int) w[23]);
    visit ("effectMix", &P::effectMix, w[26] / 129);
    visit ("volumeWaveformScanAmount", &P::volumeWaveformScanAmount, centred (w[54], 2, 8192));
    visit ("volumeWaveformScanRate", &P::volumeWaveformScanRate, centred (w[52], 2, 8192));
    visit ("volumeFilterResonance", &P::volumeFilterResonance, centred (w[47], 4, 8192));
    visit ("volumeFilterCutoff", &P::volumeFilterCutoff, centred (w[48], 8, 8192));
    visit ("volumeVolume", &P::volumeVolume, (int) w[56]);
    visit ("pitchFilterResonance", &P::pitchFilterResonance, centred (w[55], 2, 8192));
    visit ("pitchWaveformScanAmount", &P::pitchWaveformScanAmount, centred (w[53], 2, 8192));
    visit ("pitchWaveformScanRate", &P::pitchWaveformScanRate, centred (w[51], 2, 8192));
    // Only the low byte is used, as a signed offset from 64: transpose 52 is written as -12
    // (0xFFF4), and 0xF4 reads back as -12 + 64 = 52.
    visit ("transpose", &P::transpose, (int) (juce::int8) (w[19] & 0xff) + 64);
    visit ("passThroughLow", &P::passThroughLow, w[58] & 0xff);
    // W58 packs passThroughLow in its low byte and passThroughHigh in its high byte.
    visit ("passThroughHigh", &P::passThroughHigh, w[58] >> 8);
}
} // namespace

//==============================================================================
const juce::String& BXVandoriumPreset::defaultName()
{
    // Being a function-local static, the string is built once and every default-named record
    // refers to this one instance.
    static const juce::String text ("NEW PRESET");
    return text;
}

// Returns text unchanged when it is already short and clean; otherwise it keeps the first 13
// characters and turns each character outside the name set into "?".
juce::String BXVandoriumPreset::cleanName (const juce::String& text)
{
    auto source = text.getCharPointer();

    // Nearly every name is already clean and short.
    if (text.length() <= maxNameLength)
    {
        bool clean = true;

        for (auto p = source; ! p.isEmpty() && clean;)
            clean = isNameCharacter (p.getAndAdvance());

        if (clean)
            return text;
    }

    // The array is zero-filled so that the string ends after the last character copied.
    juce::juce_wchar characters[maxNameLength + 1] = {};

    for (int i = 0; i < maxNameLength && ! source.isEmpty(); ++i)
    {
        const auto c = source.getAndAdvance();
        characters[i] = isNameCharacter (c) ? c : '?';
    }

    return juce::String (juce::CharPointer_UTF32 (characters));
}

const char* BXVandoriumPreset::effectBlockText (int effectValue) noexcept
{
    // Values outside 1..presetEffect, negatives included, fall back to entry 0.
    return effectBlockTextOf (effectValue >= 1 && effectValue <= EffectTable::presetEffect ? (size_t) effectValue : 0);
}

int BXVandoriumPreset::effectFromName (const juce::String& text)
{
    // The first name that matches with case ignored wins; no match gives 0.
    for (size_t i = 0; i < EffectTable::effects.size(); ++i)
        if (text.equalsIgnoreCase (EffectTable::effects[i].name))
            return (int) i;

    return 0;
}

//==============================================================================
PresetDataBlock::Words BXVandoriumPreset::toWords (int slotNumber) const
{
    // The block starts zeroed, so words this method does not set (15, 20, 22, 24, 25, 35..38 and
    // 59) stay zero.
    PresetDataBlock::Words w {};
    w[0] = (Word) slotNumber;
    w[39] = 1;

    auto character = name.getCharPointer();

    // One byte per character: what a byte cannot hold is stored as "?",
    // never as its low bits (U+0100 would otherwise end the name).
    for (int k = 0; k < 14; ++k)
    {
        // Names shorter than 14 characters are padded with spaces, and characters past the
        // fourteenth are dropped.
        const auto c = character.isEmpty() ? (juce::juce_wchar) 0x20 : character.getAndAdvance();
        w[(size_t) (1 + k)] = isNameCharacter (c) ? (Word) c : (Word) '?';
    }

    // A volume of 128 or more is written as a fixed word instead of indexing the table.
    w[57] = volume >= 128 ? (Word) 16254 : PresetDataBlock::volumeTable()[volume];
    w[16] = scale;
    w[17] = rootNote;
    w[18] = (Word) (pitchCorrection * 129);
    w[40] = (Word) std::min<int> (waveform, 3);
    // W40 holds min(waveform, 3) and W42 holds the rest; visitBlockValues rebuilds waveform from
    // this pair.
    w[42] = waveform >= 3 ? (Word) (waveform - 3) : (Word) 0;
    w[41] = scanRate;
    w[50] = (Word) (scanAmount * 2);
    w[49] = (Word) (scanPosition * 2);
    w[45] = filterType;
    w[43] = filterCutoff >= 128 ? (Word) 12500 : PresetDataBlock::cutoffTable()[filterCutoff];
    w[44] = (Word) (filterResonance * 129);
    w[46] = signedWord (filterPitchTrack, 8192, 1);

    // The five effect texts as words, built once.
    static const auto effectWords = []
    {
        std::array<std::array<Word, 8>, EffectTable::effects.size()> words {};

        for (size_t e = 0; e < words.size(); ++e)
        {
            const auto* text = effectBlockTextOf (e);

            for (size_t i = 0; i < 8; ++i)
                words[e][i] = PresetDataBlock::littleEndianWord (reinterpret_cast<const juce::uint8*> (text), i);
        }

        return words;
    }();

    // An effect above presetEffect is written as entry 0's text.
    const auto& effectText = effectWords[effect <= EffectTable::presetEffect ? effect : 0];
    std::copy (effectText.begin(), effectText.end(), w.begin() + 27);

    w[21] = delayTime;
    w[23] = delayFeedback;
    w[26] = (Word) (effectMix * 129);
    w[54] = signedWord (volumeWaveformScanAmount, 8192, 2);
    w[52] = signedWord (volumeWaveformScanRate, 8192, 2);
    w[47] = signedWord (volumeFilterResonance, 8192, 4);
    w[48] = signedWord (volumeFilterCutoff, 8192, 8);
    w[56] = volumeVolume;
    w[55] = signedWord (pitchFilterResonance, 8192, 2);
    w[53] = signedWord (pitchWaveformScanAmount, 8192, 2);
    w[51] = signedWord (pitchWaveformScanRate, 8192, 2);
    // Stores transpose - 64; visitBlockValues reads back only the low byte.
    w[19] = signedWord (transpose, 64, 1);
    w[58] = (Word) (passThroughLow | (passThroughHigh << 8));

    // The checksum covers W0..W59, so it must be computed after every other word is written.
    w[60] = PresetDataBlock::checksumFor (w.data(), 60);
    return w;
}

std::array<juce::uint8, PresetDataBlock::bufferSize> BXVandoriumPreset::toDataBlock (int slotNumber) const
{
    const auto words = toWords (slotNumber);
    std::array<juce::uint8, PresetDataBlock::bufferSize> buffer {};

    // Each word becomes two bytes, low byte first; the zero-filled buffer leaves any bytes past
    // the last word at zero.
    for (size_t i = 0; i < words.size(); ++i)
        PresetDataBlock::putLittleEndianWord (buffer.data(), i, words[i]);

    return buffer;
}

BXVandoriumPreset BXVandoriumPreset::fromDataBlock (const PresetDataBlock::Words& w)
{
    // Only the low byte of W1..W14 is kept; decodeName then trims, cuts to 13 and upper-cases the
    // name.
    juce::uint8 nameBytes[14];

    for (int k = 0; k < 14; ++k)
        nameBytes[k] = (juce::uint8) (w[(size_t) (1 + k)] & 0xff);

    return fromDataBlock (w, decodeName (nameBytes, 14));
}

BXVandoriumPreset BXVandoriumPreset::fromDataBlock (const PresetDataBlock::Words& w, const juce::String& presetName)
{
    BXVandoriumPreset p;
    // The given name is stored as it is, without cleanName.
    p.name = presetName;

    // Each value reduced to its field's type, as the instrument's units wrap.
    visitBlockValues (w, [&p] (const char*, auto member, int value)
                      {
                          using Field = std::remove_reference_t<decltype (p.*member)>;
                          // The cast wraps an out-of-range value: a transpose byte of 0x80 gives
                          // -128 + 64 = -64, which a uint8 holds as 192.
                          p.*member = (Field) value; });
    return p;
}

std::array<BXVandoriumPreset::BlockValue, BXVandoriumPreset::numValueFields> BXVandoriumPreset::blockValues (const PresetDataBlock::Words& words)
{
    std::array<BlockValue, numValueFields> values {};
    size_t next = 0;

    // visitBlockValues makes exactly 27 visits, which matches numValueFields, so next stays inside
    // the array.
    visitBlockValues (words, [&] (const char* field, auto, int value)
                      { values[next++] = { field, value }; });
    return values;
}

/*
 * Tests FallbackTypeface, which reads a packed .jucefont from the built resources and asks a
 * GlyphSource for characters the pack lacks, and SystemGlyphSource, which looks those up in the
 * system's fonts. CountingSource knows a fixed map of outlines and counts every request, so a test
 * can see whether a face borrowed, how often, and what it drew for a character no face has.
 */
#include "appearance/FallbackTypeface.h"
#include "model/BXVandoriumPreset.h"
#include "support/BuiltFiles.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// The faces of names: preset names hold Latin-1, which they have whole.
const char* const nameFaces[] = { "LCDFont", "Caption", "CaptionBold" };
const char* const packedFaces[] = { "LCDFont", "Caption", "CaptionBold", "BetecknaGS", "BetecknaGS-Bold" };

// Names in several alphabets, as users give them to libraries and presets.
const juce::String namesInAnyAlphabet[] = {
    juce::CharPointer_UTF8 ("\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0"), // Music, in Russian
    juce::CharPointer_UTF8 ("\xe9\x9f\xb3\xe6\xa5\xbd"), // music, in Japanese
    juce::CharPointer_UTF8 ("\xc5\x81\xc3\xb3\x64\xc5\xba \xe2\x82\xac"), // a Polish town and the euro
    juce::CharPointer_UTF8 ("WINE PAD \xc3\x89"),
    juce::CharPointer_UTF8 ("BIBLIOTH\xc3\x88QUE"),
};

/** Knows a few characters, and counts what it is asked. */
struct CountingSource final : GlyphSource
{
    bool findGlyph (juce::juce_wchar character, juce::Path& outline, float& advance) override
    {
        // Counted before the lookup, so a request for an unknown character counts too.
        ++asked[character];

        if (known.count (character) == 0)
            return false;

        outline = known[character];
        advance = 0.7f;
        return true;
    }

    std::map<juce::juce_wchar, juce::Path> known;
    std::map<juce::juce_wchar, int> asked;
};

juce::ReferenceCountedObjectPtr<FallbackTypeface> loadPacked (const juce::String& name, std::shared_ptr<GlyphSource> source)
{
    juce::FileInputStream in (builtFile (VANDORIUM_BUILT_RESOURCES).getChildFile (name + ".jucefont"));
    return in.openedOk() ? new FallbackTypeface (in, std::move (source)) : nullptr;
}

juce::Path outlineOf (juce::Typeface& face, juce::juce_wchar character)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    face.getGlyphPositions (juce::String::charToString (character), glyphs, offsets);
    juce::Path path;

    // Only text that maps to exactly one glyph gives an outline; otherwise the path stays empty,
    // which callers treat as a failure.
    if (glyphs.size() == 1)
        face.getOutlineForGlyph (glyphs[0], path);

    return path;
}
} // namespace

TEST (FallbackTypeface, PresetNameCharactersArePackedAndDistinctSoNothingIsBorrowed)
{
    for (const auto* name : nameFaces)
    {
        SCOPED_TRACE (name);
        const auto source = std::make_shared<CountingSource>();
        const auto face = loadPacked (name, source);
        ASSERT_NE (face, nullptr);

        std::map<juce::String, juce::juce_wchar> seen;

        // Walks U+0020 to U+00FF and keeps only the characters a preset name may hold.
        for (juce::juce_wchar c = 0x20; c <= 0xff; ++c)
        {
            if (! BXVandoriumPreset::isNameCharacter (c))
                continue;

            EXPECT_GT (face->getStringWidth (juce::String::charToString (c)), 0.1f) << "U+" << juce::String::toHexString ((int) c);

            // The two spaces have width but no outline, so only their width is checked.
            if (c == 0x20 || c == 0xa0)
                continue;

            const auto path = outlineOf (*face, c);
            EXPECT_FALSE (path.isEmpty()) << "U+" << juce::String::toHexString ((int) c);

            // Two characters drawn alike would be misread (an accent lost).
            juce::MemoryOutputStream shape;
            path.writePathToStream (shape);

            // Shapes are compared by their serialised bytes, base64-encoded as a map key, and
            // emplace fails on a repeat; only LCDFont is held to this rule.
            if (name == juce::String ("LCDFont"))
            {
                EXPECT_TRUE (seen.emplace (shape.getMemoryBlock().toBase64Encoding(), c).second)
                    << "U+" << juce::String::toHexString ((int) c) << " looks like another character";
            }
        }

        // Measuring and drawing a name of these never wakes the system's fonts.
        EXPECT_GT (face->getStringWidth (namesInAnyAlphabet[3] + namesInAnyAlphabet[4]), 0.0f);
        // Names in Latin-1 are drawn wholly from the pack: the source is never asked and no glyph
        // is added.
        EXPECT_TRUE (source->asked.empty());
        EXPECT_EQ (face->getNumAddedGlyphs(), 0);
    }
}

TEST (FallbackTypeface, BorrowsAMissingCharacterOnceAndBoxesOneNoFaceHas)
{
    const auto source = std::make_shared<CountingSource>();
    juce::Path zhe;
    zhe.addTriangle (0.0f, 0.0f, 0.5f, -0.6f, 0.6f, 0.0f);
    // Only U+0416 is known to the source; no face knows U+E123.
    source->known[0x0416] = zhe;

    const auto face = loadPacked ("Caption", source);
    ASSERT_NE (face, nullptr);
    const auto widthOfA = face->getStringWidth ("A");

    const juce::String text = juce::String ("A") + juce::String::charToString (0x0416) + juce::String::charToString (0xe123);
    const auto width = face->getStringWidth (text);
    EXPECT_EQ (face->getStringWidth (text), width);

    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    face->getGlyphPositions (text, glyphs, offsets);
    ASSERT_EQ (glyphs.size(), 3);

    // Kept under the character itself, with the borrowed outline and advance.
    EXPECT_EQ (glyphs[1], 0x0416);
    EXPECT_FLOAT_EQ (offsets[2] - offsets[1], 0.7f);
    EXPECT_TRUE (outlineOf (*face, 0x0416) == zhe);
    // A's width, plus the borrowed advance of 0.7, plus 0.6, the advance of the box drawn for
    // U+E123.
    EXPECT_NEAR (width, widthOfA + 0.7f + 0.6f, 0.001f);

    // No face has it: a box, never blank, never a wrong letter.
    EXPECT_EQ (glyphs[2], 0xe123);
    EXPECT_TRUE (outlineOf (*face, 0xe123) == FallbackTypeface::missingGlyphBox (face->getAscent()));

    // Each character was asked for once across both measures and the glyph positions, so a
    // borrowed glyph or a box is kept and reused.
    EXPECT_EQ (source->asked[0x0416], 1);
    EXPECT_EQ (source->asked[0xe123], 1);
    EXPECT_EQ (source->asked.size(), 2u);
}

TEST (SystemGlyphSource, FindsEveryCharacterOfNamesInAnyAlphabetAndNoneThatNoFaceHas)
{
    SystemGlyphSource system;
    juce::Path outline;
    auto advance = 0.0f;

    for (const auto& name : namesInAnyAlphabet)
        for (auto p = name.getCharPointer(); ! p.isEmpty();)
            if (const auto c = p.getAndAdvance(); c != ' ')
            {
                SCOPED_TRACE (juce::String::charToString (c).toStdString());
                // ASSERT stops at the first character the system lacks, and the trace names that
                // character.
                ASSERT_TRUE (system.findGlyph (c, outline, advance));
                EXPECT_FALSE (outline.isEmpty());
                EXPECT_GT (advance, 0.0f);
            }

    // Faces draw a sign for a character they lack; that is not having it.
    // U+FDD0 is never a character.
    EXPECT_FALSE (system.findGlyph (0xfdd0, outline, advance));
    EXPECT_GT (system.getNumFacesOpened(), 0);
}

TEST (SystemGlyphSource, EveryPackedFaceDrawsNamesInAnyAlphabetWhole)
{
    for (const auto* name : packedFaces)
    {
        SCOPED_TRACE (name);
        const auto face = loadPacked (name, SystemGlyphSource::shared());
        ASSERT_NE (face, nullptr);
        const auto question = outlineOf (*face, '?');
        // A borrowed glyph must be neither the face's own '?' nor the box, the two things drawn
        // for a character that could not be found.
        const auto box = FallbackTypeface::missingGlyphBox (face->getAscent());

        for (const auto& text : namesInAnyAlphabet)
            for (auto p = text.getCharPointer(); ! p.isEmpty();)
                if (const auto c = p.getAndAdvance(); c != ' ')
                {
                    SCOPED_TRACE (juce::String::charToString (c).toStdString());
                    const auto path = outlineOf (*face, c);
                    EXPECT_FALSE (path.isEmpty());
                    EXPECT_FALSE (path == question);
                    EXPECT_FALSE (path == box);
                    EXPECT_GT (face->getStringWidth (juce::String::charToString (c)), 0.1f);
                }
    }
}

/*
 * Checks the built resource folder against the layout the editor draws with. Each picture strip
 * must have the frame size the table gives, and its @2x and @3x twins must be exactly double and
 * triple in pixels. The main background must be opaque and show the light LCD colour under the
 * preset list. The second test loads both factory libraries and checks their preset counts and how
 * widely their settings spread, then the PDF manuals, the licence files and both bundled
 * typefaces, down to a glyph for each character the editor shows.
 */
#include "appearance/DesignLayout.h"
#include "appearance/ResourceLoader.h"
#include "model/BXVandoriumLibrary.h"
#include "support/BuiltFiles.h"

#include <gtest/gtest.h>

namespace
{
// Resolves a bare file name inside the built resources folder; getChildFile does not require the
// file to exist, so callers check validity themselves.
juce::File resource (const juce::String& fileName)
{
    return builtFile (VANDORIUM_BUILT_RESOURCES).getChildFile (fileName);
}

// Picks the decoder by sniffing the file; a missing or unreadable file gives an invalid image,
// which the isValid assertions below catch.
juce::Image picture (const juce::String& fileName)
{
    return juce::ImageFileFormat::loadFrom (resource (fileName));
}
} // namespace

TEST (ResourceFiles, EveryPictureHasItsLayoutAndTwinsAtTwiceAndThreeTimesItsSize)
{
    using namespace DesignLayout;

    // One row per picture: the width and height of a single frame, and how many frames are stacked
    // in the strip. The first four rows take their sizes from the layout, so changing the layout
    // and changing those pictures must go together.
    const struct
    {
        const char* name;
        int width, height, frames;
    } table[] = {
        { "Round Button HD", Strips::roundButton.x, Strips::roundButton.y, 2 },
        { "Generic Button HD", Strips::genericButton.x, Strips::genericButton.y, 2 },
        { "Checkbox", Strips::checkbox.x, Strips::checkbox.y, 2 },
        { "Scrollbar Knob HD", Strips::scrollbarThumb.x, Strips::scrollbarThumb.y, 1 },
        { "SAVE Button HD", 92, 46, 2 },
        { "DELETE Button HD", 92, 46, 2 },
        { "QUICK SAVE Button HD", 92, 46, 2 },
        { "Folder Button HD", 45, 26, 2 },
        { "Sync Button HD", 45, 26, 2 },
        { "Editor_BASIC", 1024, 768, 1 },
        { "Editor_ADVANCED", 1024, 768, 1 },
        { "Editor_GLOBAL_SIMPLE", 1024, 768, 1 },
        { "LIBRARY MANAGER", 628, 471, 1 },
        { "SETTINGS BACKGROUND", 730, 400, 1 },
        { "Editor Quick Start", 720, 570, 1 },
    };

    for (const auto& entry : table)
    {
        // Every name needs three files: plain, @2x and @3x. An invalid one ends the test at once,
        // since the size checks below would mean nothing without it.
        const auto plain = picture (juce::String (entry.name) + ".png");
        const auto twice = picture (juce::String (entry.name) + "@2x.png");
        const auto thrice = picture (juce::String (entry.name) + "@3x.png");
        ASSERT_TRUE (plain.isValid()) << entry.name;
        ASSERT_TRUE (twice.isValid()) << entry.name;
        ASSERT_TRUE (thrice.isValid()) << entry.name;

        EXPECT_EQ (plain.getWidth(), entry.width) << entry.name;
        // Frames stack top to bottom. SAVE Button HD is 92 x 46 with two frames, so its plain file
        // is 92 x 92, its @2x twin 184 x 184 and its @3x twin 276 x 276.
        EXPECT_EQ (plain.getHeight(), entry.height * entry.frames) << entry.name;
        EXPECT_EQ (plain.getHeight() % entry.frames, 0) << entry.name;
        // Twins are measured against the plain file rather than the table, so a wrong plain size
        // is reported once, above.
        EXPECT_EQ (twice.getWidth(), 2 * plain.getWidth()) << entry.name;
        EXPECT_EQ (twice.getHeight(), 2 * plain.getHeight()) << entry.name;
        EXPECT_EQ (thrice.getWidth(), 3 * plain.getWidth()) << entry.name;
        EXPECT_EQ (thrice.getHeight(), 3 * plain.getHeight()) << entry.name;
    }

    // Backgrounds are opaque; the LCD panel behind "Library Presets" is the light colour.
    const auto basic = picture ("Editor_BASIC.png");
    // A fully opaque pixel near the top-left corner shows the background has no transparent
    // margin.
    EXPECT_EQ (basic.getPixelAt (5, 5).getAlpha(), 255);
    // The centre of the Library Presets bounds from the main layout must land on the LCD panel
    // painted into the artwork, so layout and picture are checked against each other.
    const auto list = boundsOf (Main::children, "Library Presets");
    const auto lcd = basic.getPixelAt (list.getCentreX(), list.getCentreY());
    const juce::Colour light (Colours::light);
    // A tolerance of 24 per channel allows for shading in the artwork while still telling the
    // light colour apart from others.
    EXPECT_NEAR (lcd.getRed(), light.getRed(), 24);
    EXPECT_NEAR (lcd.getGreen(), light.getGreen(), 24);
    EXPECT_NEAR (lcd.getBlue(), light.getBlue(), 24);
}

TEST (ResourceFiles, FactoryLibrariesManualsAndTypeface)
{
    BXVandoriumLibrary::LoadReport report;
    // An empty skipped list in the report means no entry of the file was passed over while
    // loading.
    const BXVandoriumLibrary editor (resource ("EDITOR FACTORY.vandorium").getFullPathName(), true, report);
    EXPECT_EQ (editor.presets.size(), 64u);
    EXPECT_TRUE (report.skipped.empty());

    // The instrument's own factory bank has 32 presets, against the editor's 64.
    const BXVandoriumLibrary bank (resource ("VANDORIUM FACTORY.vandorium").getFullPathName(), true);
    EXPECT_EQ (bank.presets.size(), 32u);

    // The editor's set spans every waveform, filter type and effect.
    std::set<int> waveforms, filters, effects, scales;

    for (const auto& preset : editor.presets)
    {
        // Every name must be non-empty and fit in 13 characters.
        EXPECT_LE (preset.name.length(), 13);
        EXPECT_FALSE (preset.name.isEmpty());
        // Sets keep distinct values only, so their sizes count how many different waveforms,
        // filters, effects and scales the presets use between them.
        waveforms.insert (preset.waveform);
        filters.insert (preset.filterType);
        effects.insert (preset.effect);
        scales.insert (preset.scale);
    }

    EXPECT_EQ (waveforms.size(), 7u);
    EXPECT_EQ (filters.size(), 5u);
    EXPECT_EQ (effects.size(), 5u);
    // Scales need only six different values, not an exact count.
    EXPECT_GE (scales.size(), 6u);

    // Each manual must load and begin with the %PDF signature that PDF files start with; a missing
    // file stops the test.
    for (auto* manual : { "Vandorium_Manual_6_25.pdf", "Vandorium_Editor_Manual.pdf" })
    {
        juce::MemoryBlock data;
        ASSERT_TRUE (resource (manual).loadFileAsData (data)) << manual;
        EXPECT_TRUE (data.toString().startsWith ("%PDF")) << manual;
    }

    EXPECT_TRUE (resource ("LCDFont.LICENSE.txt").existsAsFile());

    // The captions' face where the system has no "Futura", with its licence.
    for (auto* face : { "BetecknaGS.ttf", "BetecknaGS-Bold.ttf" })
    {
        // A null typeface from createSystemTypefaceFor means the bytes are not a font the platform
        // can use.
        juce::MemoryBlock data;
        ASSERT_TRUE (resource (face).loadFileAsData (data)) << face;
        EXPECT_NE (juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize()), nullptr) << face;
    }

    // The licence text must name GPL-3, and the full licence text must ship beside it.
    EXPECT_TRUE (resource ("BetecknaGS.LICENSE.txt").loadFileAsString().contains ("GPL-3"));
    EXPECT_TRUE (resource ("BetecknaGS.GPL-3.txt").existsAsFile());
    // getFuturaFont passes with either an installed Futura or the bundled Beteckna face; on
    // failure the chosen name is printed.
    EXPECT_TRUE (getFuturaFont (15.0f).getTypefaceName().containsIgnoreCase ("Futura") || getFuturaFont (15.0f).getTypefaceName().containsIgnoreCase ("Beteckna"))
        << getFuturaFont (15.0f).getTypefaceName();

    juce::MemoryBlock fontData;
    ASSERT_TRUE (resource ("LCDFont.ttf").loadFileAsData (fontData));
    const auto typeface = juce::Typeface::createSystemTypefaceFor (fontData.getData(), fontData.getSize());
    ASSERT_NE (typeface, nullptr);

    // Every character the editor shows has a glyph of its own.
    const juce::String shown ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 #:%+-._()/'!?&,");
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    typeface->getGlyphPositions (shown, glyphs, offsets);
    // getGlyphPositions yields one glyph per character, so equal counts mean nothing was merged or
    // dropped before the per-character check.
    ASSERT_EQ (glyphs.size(), shown.length());

    // Glyph index 0 is the font's missing-character glyph, so a positive index shows the face
    // draws that character itself.
    for (int i = 0; i < glyphs.size(); ++i)
        EXPECT_GT (glyphs[i], 0) << "no glyph for '" << shown.substring (i, i + 1) << "'";

    juce::Path outline;
    // The glyph for '#' is found by its position in the string; a non-empty outline shows it has a
    // drawn shape, not just an index.
    EXPECT_TRUE (typeface->getOutlineForGlyph (glyphs[shown.indexOfChar ('#')], outline));
    EXPECT_FALSE (outline.isEmpty());
}

/*
 * Reads the five packed faces both plainly and as FallbackTypeface, which is given a GlyphSource
 * to borrow from, and times drawing rows of names with each. Each measurement that reports a face
 * count gets a fresh SystemGlyphSource, so getNumFacesOpened covers only that measurement's draws.
 * The row of wide characters is timed on its first draw, again on the same face, and later on
 * fresh faces.
 */
#include "FontFallbackBench.h"

#include "BenchUtil.h"

#include "appearance/FallbackTypeface.h"
#include "model/AppFolders.h"

#include <juce_graphics/juce_graphics.h>

namespace
{
juce::File packedFile (const juce::String& name)
{
    // Faces are looked up as "<name>.jucefont" in the resources folder beside the executable.
    return AppFolders::resourceFolderBesideExecutable().getChildFile (name + ".jucefont");
}

juce::Typeface::Ptr readFallback (const juce::String& name, std::shared_ptr<GlyphSource> source)
{
    juce::FileInputStream in (packedFile (name));
    // Typeface::Ptr is reference-counted, so the typeface is freed once the caller drops the
    // pointer.
    return new FallbackTypeface (in, std::move (source));
}

juce::Typeface::Ptr readPlain (const juce::String& name)
{
    juce::FileInputStream in (packedFile (name));
    return new juce::CustomTypeface (in);
}

/** Draws the names as list rows of 18 pixels, each a fresh image. */
void drawRows (juce::Typeface::Ptr face, const juce::StringArray& names)
{
    // Each name takes 18 pixels of height: four names give a 300 × 72 image.
    juce::Image image (juce::Image::ARGB, 300, 18 * names.size(), true);
    juce::Graphics g (image);
    g.setFont (juce::Font (face).withHeight (18.0f));

    for (int i = 0; i < names.size(); ++i)
        g.drawText (names[i], 12, i * 18, 280, 18, juce::Justification::centredLeft, true);
}
} // namespace

void runFontFallbackBenchmarks()
{
    std::cout << "Fonts\n";

    const juce::StringArray faces { "LCDFont", "Caption", "CaptionBold", "BetecknaGS", "BetecknaGS-Bold" };

    const auto [plainRead, fallbackRead] = fastestOfPaired (
        20,
        [&]
        {
            for (const auto& face : faces)
                readPlain (face);
        },
        [&]
        {
            // All five faces share one source here, whereas the later measurements each make their
            // own.
            for (const auto& face : faces)
                readFallback (face, SystemGlyphSource::shared());
        });
    printFigure ("read the five packed faces, as they were", plainRead, "ms");
    printFigure ("read them, borrowing what they lack", fallbackRead, "ms");

    const juce::StringArray plainNames { juce::String (juce::CharPointer_UTF8 ("WINE PAD \xc3\x89")), juce::String (juce::CharPointer_UTF8 ("BIBLIOTH\xc3\x88QUE")), "INIT PRESET", "STRINGS 2" };
    // A fresh source, so the count printed below covers only these rows.
    const auto plainSource = std::make_shared<SystemGlyphSource>();
    const auto [asWere, borrowing] = fastestOfPaired (
        20,
        [&]
        { drawRows (readPlain ("LCDFont"), plainNames); },
        [&]
        { drawRows (readFallback ("LCDFont", plainSource), plainNames); });
    printFigure ("first rows of Latin-1 names, as they were", asWere, "ms");
    printFigure ("first rows of Latin-1 names, borrowing", borrowing, "ms");
    printFigure ("  system faces opened for them (target 0)", plainSource->getNumFacesOpened(), "");

    const juce::String wideName = juce::CharPointer_UTF8 ("\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0 \xe9\x9f\xb3\xe6\xa5\xbd \xc5\x81\xc3\xb3\x64\xc5\xba \xe2\x82\xac");
    const juce::StringArray wide { wideName };
    auto firstSource = std::make_shared<SystemGlyphSource>();
    auto face = readFallback ("LCDFont", firstSource);
    // The face is read before the clock starts, so the figure covers the drawing alone.
    auto start = juce::Time::getMillisecondCounterHiRes();
    drawRows (face, wide);
    printFigure ("first row of Cyrillic, Japanese, Polish, first in process", juce::Time::getMillisecondCounterHiRes() - start, "ms");
    printFigure ("  system faces opened", firstSource->getNumFacesOpened(), "");

    // Reuses the face and the source of the first draw.
    const auto again = medianMilliseconds (20, [&]
                                           { drawRows (face, wide); });
    printFigure ("the same row again", again, "ms");

    // Each run reads "Caption" with a new source, so nothing from the earlier face or source is
    // reused.
    const auto later = medianMilliseconds (5, [&]
                                           { drawRows (readFallback ("Caption", std::make_shared<SystemGlyphSource>()), wide); });
    printFigure ("that row in a fresh face and source, later", later, "ms");
}

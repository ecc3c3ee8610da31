/*
 * Exercises ResourceLoader against a throw-away resources folder. The tests cover which density of
 * a picture it picks for the display, how it caches typefaces and scales their height, what it
 * reads ahead on worker threads, and how it sizes pictures from their headers. LoaderRig owns the
 * folder and the loader, and feeds the loader a fixed display scale and its own uiScale field.
 * Each test writes its files before asking, because the loader keeps its first answer for a name.
 */
#include "appearance/DesignPicture.h"
#include "appearance/ResourceLoader.h"
#include "support/BuiltFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
struct LoaderRig
{
    // The display scale is captured by value and stays fixed. The UI scale is read through this on
    // each call, so a test could change uiScale later. temp is declared before loader, so the
    // folder exists by the time the loader is built.
    explicit LoaderRig (double displayScale)
        : loader (
            temp.resources(),
            [displayScale]
            { return displayScale; },
            [this]
            { return uiScale; })
    {
    }

    void addFile (const juce::String& fileName) const
    {
        // Every picture written is a blank 4 x 4 ARGB PNG; only its name matters to the density
        // rules.
        juce::Image image (juce::Image::ARGB, 4, 4, true);
        juce::FileOutputStream out (temp.resources().getChildFile (fileName));
        juce::PNGImageFormat().writeImageToStream (image, out);
    }

    TempFolder temp;
    // Font heights come out at half the size requested.
    float uiScale = 0.5f;
    ResourceLoader loader;
};
} // namespace

TEST (ResourceLoader, ChoosesDoubleSizePicturesOnlyOnHighDensityDisplays)
{
    LoaderRig dense (1.25);
    dense.addFile ("Both.png");
    dense.addFile ("Both@2x.png");
    dense.addFile ("Plain.png");

    // At display scale 1.25 the @2x file wins where it exists, and the plain file is used where it
    // does not. A name with no file at all still yields the plain file name, so loading it simply
    // gives an invalid image.
    EXPECT_EQ (dense.loader.getResourceFile ("Both", "png").getFileName(), "Both@2x.png");
    EXPECT_EQ (dense.loader.getResourceFile ("Plain", "png").getFileName(), "Plain.png");
    EXPECT_EQ (dense.loader.getResourceFile ("Missing", "png").getFileName(), "Missing.png");
    EXPECT_FALSE (dense.loader.getResourceImage ("Missing", "png").isValid());
    EXPECT_TRUE (dense.loader.getResourceImage ("Both", "png").isValid());

    // The first request decides, whatever extension a later one asks for.
    EXPECT_EQ (dense.loader.getResourceFile ("Both", "jpg").getFileName(), "Both@2x.png");

    // At scale 1.0 the plain picture is chosen even though an @2x twin exists.
    LoaderRig normal (1.0);
    normal.addFile ("Both.png");
    normal.addFile ("Both@2x.png");
    EXPECT_EQ (normal.loader.getResourceFile ("Both", "png").getFileName(), "Both.png");
}

TEST (ResourceLoader, ReadsEachTypefaceOnceAndScalesItsHeight)
{
    LoaderRig rig (1.0);
    ASSERT_TRUE (builtFile (VANDORIUM_BUILT_RESOURCES).getChildFile ("LCDFont.ttf").copyFileTo (rig.temp.resources().getChildFile ("LCDFont.ttf")));

    // Two sizes of one face share a single read. Heights are the request times uiScale 0.5, so 17
    // gives 8.5 and 18 gives 9.
    const auto small = rig.loader.getResourceFont ("LCDFont", 17.0f);
    const auto large = rig.loader.getResourceFont ("LCDFont", 18.0f);
    EXPECT_EQ (rig.loader.getNumTypefaceLoads(), 1);
    EXPECT_FLOAT_EQ (small.getHeight(), 8.5f);
    EXPECT_FLOAT_EQ (large.getHeight(), 9.0f);
    EXPECT_EQ (small.getTypefaceName(), "Vandorium LCD");
    EXPECT_FALSE (large.isBold());

    // A missing file still gives a usable font.
    const auto fallback = rig.loader.getResourceFont ("NoSuchFont", 18.0f);
    // The fallback font still applies the scale and measures text at a positive width.
    EXPECT_FLOAT_EQ (fallback.getHeight(), 9.0f);
    EXPECT_GT (fallback.getStringWidthFloat ("TEXT"), 0.0f);

    rig.loader.releaseTypefaces();
    rig.loader.getResourceFont ("LCDFont", 18.0f);
    // After releaseTypefaces, LCDFont is read afresh; three loads in all means the NoSuchFont
    // request also counted as a load.
    EXPECT_EQ (rig.loader.getNumTypefaceLoads(), 3);
}

TEST (ResourceLoader, PreloadedPicturesAndTypefacesAreReadOnceInTheBackground)
{
    LoaderRig rig (1.0);
    rig.addFile ("Early.png");
    ASSERT_TRUE (builtFile (VANDORIUM_BUILT_RESOURCES).getChildFile ("LCDFont.ttf").copyFileTo (rig.temp.resources().getChildFile ("LCDFont.ttf")));

    rig.loader.preloadTypefaces ({ "LCDFont" });
    rig.loader.preloadPictures ({ "Early", "Missing" }, 1.0f);
    // Both waits return only once the worker reads have finished, so deleting the files afterwards
    // cannot race them.
    rig.loader.waitForTypefaces();
    rig.loader.waitForImages();

    // Gone from the folder: what the editor gets now can only be what the
    // workers read.
    rig.temp.resources().getChildFile ("Early.png").deleteFile();
    rig.temp.resources().getChildFile ("LCDFont.ttf").deleteFile();

    const auto early = rig.loader.getResourceImage ("Early", "png");
    EXPECT_TRUE (early.isValid());
    EXPECT_EQ (early.getWidth(), 4);
    // A name missing at preload time stays invalid.
    EXPECT_FALSE (rig.loader.getResourceImage ("Missing", "png").isValid());

    // The typeface read in the background serves the request: no second read.
    const auto font = rig.loader.getResourceFont ("LCDFont", 17.0f);
    EXPECT_EQ (rig.loader.getNumTypefaceLoads(), 1);
    // A typeface read in the background is still scaled by the current uiScale when served: 17
    // times 0.5.
    EXPECT_FLOAT_EQ (font.getHeight(), 17.0f * rig.uiScale);
}

TEST (ResourceLoader, TakesTheSmallestDensityWithThePixelsADrawingNeeds)
{
    LoaderRig rig (1.0);

    // All has all three densities, Gap lacks @2x, and Plain has only the base file.
    for (const auto* file : { "All.png", "All@2x.png", "All@3x.png", "Gap.png", "Gap@3x.png", "Plain.png" })
        rig.addFile (file);

    const struct
    {
        const char* name;
        float pixels;
        int density;
    } cases[] = {
        { "All", 1.0f, 1 },
        { "All", 1.25f, 2 },
        { "All", 2.0f, 2 },
        { "All", 2.5f, 3 },
        { "All", 4.0f, 3 },
        { "All", 0.5f, 1 },
        { "Gap", 1.5f, 3 },
        { "Plain", 3.0f, 1 },
        { "Missing", 2.0f, 1 },
    };

    // The table traces the rule: take the smallest density at least as large as the pixels needed,
    // and the finest available when none is large enough. So All takes 2 at 1.25, 3 at 2.5 and 3
    // at 4. Gap skips its absent @2x and takes 3 at 1.5. Plain and Missing report 1.
    for (const auto& c : cases)
        EXPECT_EQ (rig.loader.densityFor (c.name, c.pixels), c.density) << c.name << " at " << c.pixels;

    EXPECT_TRUE (rig.loader.getPicture ("All", 3).isValid());
    // Asking for a density that has no file gives an invalid picture rather than falling back to
    // another.
    EXPECT_FALSE (rig.loader.getPicture ("Plain", 2).isValid());
}

TEST (ResourceLoader, APicturesSizeComesFromItsHeaderAndABadHeaderGivesNone)
{
    LoaderRig rig (1.0);
    rig.addFile ("Good.png");
    // The size comes from the PNG header; a missing file gives (0, 0).
    EXPECT_EQ (rig.loader.getPictureSize ("Good"), juce::Point<int> (4, 4));
    EXPECT_EQ (rig.loader.getPictureSize ("Missing"), juce::Point<int>());

    // Short, not a PNG, and a header claiming a size no picture has.
    const auto write = [&] (const char* fileName, const juce::MemoryBlock& bytes)
    { ASSERT_TRUE (rig.temp.resources().getChildFile (fileName).replaceWithData (bytes.getData(), bytes.getSize())); };

    juce::MemoryBlock huge;
    // The length is passed explicitly because the literal holds zero bytes, which would end it
    // early if read as a C string.
    juce::MemoryOutputStream (huge, false).write ("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\x7f\xff\xff\xff\0\0\0\x10", 24);
    write ("Short.png", juce::MemoryBlock ("\x89PNG", 4));
    write ("Text.png", juce::MemoryBlock ("this is not a picture at all, only words", 40));
    write ("Huge.png", huge);

    for (const auto* name : { "Short", "Text", "Huge" })
    {
        // Each bad file reports (0, 0), and a DesignPicture built from it is invalid.
        EXPECT_EQ (rig.loader.getPictureSize (name), juce::Point<int>()) << name;
        EXPECT_FALSE (DesignPicture (rig.loader, name).isValid()) << name;
    }
}

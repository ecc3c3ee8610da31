// Draws every picture of the resource folder, at the design size and at two
// and three times that size ("@2x", "@3x"), from the same layout tables the
// windows use.

#include "FastPng.h"
#include "Pictures.h"
#include "appearance/FallbackTypeface.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
bool isOpaque (const juce::Image& image)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (pixels.getPixelColour (x, y).getAlpha() != 0xff)
                return false;

    return true;
}

bool writePicture (const Picture& picture, const juce::File& folder, int scale)
{
    juce::Image image (juce::Image::ARGB, picture.width * scale, picture.height * scale, true);

    {
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale ((float) scale));
        picture.draw (g);
    }

    // Stored without alpha where it has none: the window then copies it
    // instead of blending every pixel.
    if (isOpaque (image))
        image = image.convertedToFormat (juce::Image::RGB);

    const auto file = folder.getChildFile (picture.name + (scale > 1 ? "@" + juce::String (scale) + "x" : juce::String()) + ".png");
    file.deleteFile();

    // What the main window's first frame shows is stored for decoding speed
    // (at 100 % and 200 %).
    if (scale <= 2 && picture.name == "Editor_BASIC")
        return writeFastDecodingPng (image, file);

    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    return out.openedOk() && png.writeImageToStream (image, out);
}
} // namespace

/** The desktop's icon in the sizes of the hicolor theme: SIZExSIZE/apps/NAME.png. */
int writeIcons (const juce::File& folder, const juce::String& name)
{
    int failures = 0;

    for (const auto size : { 16, 22, 24, 32, 48, 64, 128, 256 })
    {
        juce::Image image (juce::Image::ARGB, size, size, true);

        {
            juce::Graphics g (image);
            drawApplicationIcon (g, (float) size);
        }

        const auto file = folder.getChildFile (juce::String (size) + "x" + juce::String (size)).getChildFile ("apps").getChildFile (name + ".png");
        file.getParentDirectory().createDirectory();
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat png;

        if (! out.openedOk() || ! png.writeImageToStream (image, out))
        {
            std::cerr << "cannot write " << file.getFullPathName() << std::endl;
            ++failures;
        }
    }

    return failures == 0 ? 0 : 1;
}

/** A typeface as the framework's own outline format (glyph paths and
    kerning, compressed): it loads without the system's font machinery, whose
    first use scans every installed font.
*/
int packTypeface (const juce::File& ttf, const juce::String& family, const juce::File& output)
{
    juce::MemoryBlock data;

    if (! ttf.loadFileAsData (data))
    {
        std::cerr << "cannot read " << ttf.getFullPathName() << std::endl;
        return 1;
    }

    const auto source = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());

    if (source == nullptr)
    {
        std::cerr << ttf.getFullPathName() << " is not a typeface" << std::endl;
        return 1;
    }

    // Plain style under its own family name: the editor asks for it by
    // typeface, never by name, and a style change would lose it.
    juce::CustomTypeface packed;
    packed.setCharacteristics (family, source->getAscent(), false, false, '?');

    // Only what the face really has: a character it lacks is left for the
    // editor to borrow from a face that has it, not packed as a box.
    const auto missingSign = SystemGlyphSource::missingSignOf (*source);

    for (juce::juce_wchar c = 0x20; c <= 0xff; ++c)
    {
        juce::Path outline;
        auto advance = 0.0f;

        if (SystemGlyphSource::faceHas (*source, missingSign, c, outline, advance))
            packed.addGlyphsFromOtherTypeface (*source, c, 1);
    }

    output.deleteFile();
    juce::FileOutputStream out (output);
    return out.openedOk() && packed.writeToStream (out) ? 0 : 1;
}

int main (int argc, char* argv[])
{
    if (argc == 5 && juce::String (argv[1]) == "--typeface")
    {
        juce::ScopedJuceInitialiser_GUI framework;
        const auto cwd = juce::File::getCurrentWorkingDirectory();
        return packTypeface (cwd.getChildFile (argv[2]), argv[3], cwd.getChildFile (argv[4]));
    }

    if (argc == 4 && juce::String (argv[1]) == "--icons")
    {
        juce::ScopedJuceInitialiser_GUI framework;
        return writeIcons (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]), argv[3]);
    }

    if (argc != 2)
    {
        std::cerr << "usage: vandorium-resource-gen OUTPUT_FOLDER\n       vandorium-resource-gen --icons HICOLOR_FOLDER NAME\n       vandorium-resource-gen --typeface TTF FAMILY OUTPUT.jucefont" << std::endl;
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI framework;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    folder.createDirectory();

    auto pictures = backgroundPictures();

    for (auto& strip : stripPictures())
        pictures.push_back (std::move (strip));

    int failures = 0;

    for (const auto& picture : pictures)
        for (const auto scale : { 1, 2, 3 })
            if (! writePicture (picture, folder, scale))
            {
                std::cerr << "cannot write " << picture.name << std::endl;
                ++failures;
            }

    return failures == 0 ? 0 : 1;
}

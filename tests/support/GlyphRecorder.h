#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <vector>

/** Paints into an image like the windows' own renderer, and notes each glyph
    drawn: its number (in the packed faces, the character itself), its font,
    and how many pixels it changed.
*/
class GlyphRecorder final : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    struct Drawn
    {
        int glyph = 0;
        juce::Font font;
        int inkPixels = 0;
    };

    explicit GlyphRecorder (const juce::Image& target)
        : juce::LowLevelGraphicsSoftwareRenderer (target)
        , image (target)
    {
    }

    void drawGlyph (int glyphNumber, const juce::AffineTransform& transform) override
    {
        const auto before = image.createCopy();
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, transform);
        drawn.push_back ({ glyphNumber, getFont(), changedPixels (before, image) });
    }

    /** The glyphs drawn, in order. */
    std::vector<Drawn> drawn;

    /** Every run of glyphs that spells the text (blanks draw no glyph, so
        they are left out).
    */
    std::vector<std::vector<Drawn>> runsSpelling (const juce::String& text) const
    {
        std::vector<int> wanted;

        for (auto p = text.getCharPointer(); ! p.isEmpty();)
            if (const auto c = p.getAndAdvance(); ! juce::CharacterFunctions::isWhitespace (c))
                wanted.push_back ((int) c);

        std::vector<std::vector<Drawn>> runs;

        for (size_t start = 0; ! wanted.empty() && start + wanted.size() <= drawn.size(); ++start)
            if (std::equal (wanted.begin(), wanted.end(), drawn.begin() + (std::ptrdiff_t) start, [] (int c, const Drawn& d)
                            { return d.glyph == c; }))
                runs.emplace_back (drawn.begin() + (std::ptrdiff_t) start, drawn.begin() + (std::ptrdiff_t) (start + wanted.size()));

        return runs;
    }

private:
    static int changedPixels (const juce::Image& a, const juce::Image& b)
    {
        const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
        auto count = 0;

        for (int y = 0; y < first.height; ++y)
            for (int x = 0; x < first.width; ++x)
                if (first.getPixelColour (x, y) != second.getPixelColour (x, y))
                    ++count;

        return count;
    }

    juce::Image image;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlyphRecorder)
};

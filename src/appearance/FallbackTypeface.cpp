#include "FallbackTypeface.h"

#include <mutex>

std::shared_ptr<GlyphSource> SystemGlyphSource::shared()
{
    // Kept only while a packed face uses it: its system faces must go before
    // the framework's font machinery does.
    static std::mutex guard;
    static std::weak_ptr<GlyphSource> current;

    const std::scoped_lock hold (guard);
    auto source = current.lock();

    if (source == nullptr)
    {
        source = std::make_shared<SystemGlyphSource>();
        current = source;
    }

    return source;
}

const juce::StringArray& SystemGlyphSource::preferredFamilies()
{
    // Broad faces first, so most characters need one face: Latin, Greek and
    // Cyrillic, then Chinese, Japanese and Korean, then signs.
    static const juce::StringArray families {
        "DejaVu Sans", "Segoe UI", "Tahoma", "Arial", "Noto Sans", "Liberation Sans", "Droid Sans Fallback", "Noto Sans CJK JP", "WenQuanYi Micro Hei", "Yu Gothic UI", "Meiryo UI", "MS UI Gothic", "Microsoft YaHei UI", "Malgun Gothic", "SimSun", "Segoe UI Symbol", "Noto Sans Symbols"
    };
    return families;
}

bool SystemGlyphSource::findGlyph (juce::juce_wchar character, juce::Path& outline, float& advance)
{
    const juce::ScopedLock hold (lock);

    for (size_t i = 0;; ++i)
    {
        if (i == faces.size() && ! openNextFace())
            return false;

        if (hasGlyph (faces[i], character, outline, advance))
            return true;
    }
}

int SystemGlyphSource::getNumFacesOpened() const
{
    const juce::ScopedLock hold (lock);
    return (int) faces.size();
}

bool SystemGlyphSource::openNextFace()
{
    if (! listed)
    {
        // Listing the families is the first thing that wakes the system's
        // font machinery; it happens only once a character is missing.
        listed = true;
        const auto installed = juce::Font::findAllTypefaceNames();

        for (const auto& family : preferredFamilies())
            if (installed.contains (family))
                familiesToOpen.add (family);

        for (const auto& family : installed)
            familiesToOpen.addIfNotAlreadyThere (family);
    }

    while (! familiesToOpen.isEmpty())
    {
        const juce::Font font (familiesToOpen[0], 10.0f, juce::Font::plain);
        familiesToOpen.remove (0);

        if (auto typeface = font.getTypefacePtr(); typeface != nullptr)
        {
            // No face maps U+FFFF: what it draws is the face's sign for a
            // missing character, which must not count as having one.
            Face face { typeface, {} };
            juce::Array<int> glyphs;
            juce::Array<float> offsets;
            typeface->getGlyphPositions (juce::String::charToString (0xffff), glyphs, offsets);

            if (! glyphs.isEmpty() && glyphs[0] >= 0)
                typeface->getOutlineForGlyph (glyphs[0], face.notdef);

            faces.push_back (std::move (face));
            return true;
        }
    }

    return false;
}

bool SystemGlyphSource::hasGlyph (Face& face, juce::juce_wchar character, juce::Path& outline, float& advance)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    face.typeface->getGlyphPositions (juce::String::charToString (character), glyphs, offsets);

    // The system's faces report a missing character as glyph 0 or 0xffff,
    // or (faces read through FreeType) with the outline of their notdef.
    if (glyphs.size() != 1 || offsets.size() != 2 || glyphs[0] <= 0 || glyphs[0] == 0xffff)
        return false;

    juce::Path path;

    if (! face.typeface->getOutlineForGlyph (glyphs[0], path))
        return false;

    const auto blank = path.isEmpty() && juce::CharacterFunctions::isWhitespace (character);

    if ((path.isEmpty() && ! blank) || (! path.isEmpty() && path == face.notdef) || offsets[1] <= 0.0f)
        return false;

    outline = std::move (path);
    advance = offsets[1];
    return true;
}

//==============================================================================
FallbackTypeface::FallbackTypeface (juce::InputStream& packed, std::shared_ptr<GlyphSource> glyphSource)
    : juce::CustomTypeface (packed)
    , source (std::move (glyphSource))
{
}

juce::Path FallbackTypeface::missingGlyphBox (float ascent)
{
    juce::Path box;
    box.addRectangle (0.08f, -ascent * 0.9f, 0.44f, ascent * 0.9f);
    box.addRectangle (0.14f, -ascent * 0.9f + 0.06f, 0.32f, ascent * 0.9f - 0.12f);
    box.setUsingNonZeroWinding (false);
    return box;
}

bool FallbackTypeface::loadGlyphIfPossible (juce::juce_wchar character)
{
    // The framework's own fallback hands back another face's glyph numbers,
    // which this face reads as its own characters: every glyph is kept here
    // instead, under the character it draws.
    if (character <= 0 || source == nullptr)
        return false;

    juce::Path outline;
    auto advance = 0.0f;

    if (! source->findGlyph (character, outline, advance))
    {
        outline = missingGlyphBox (getAscent());
        advance = 0.6f;
    }

    addGlyph (character, outline, advance);
    ++added;
    return true;
}

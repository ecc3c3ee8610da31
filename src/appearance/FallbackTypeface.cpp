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

        if (faceHas (*faces[i].typeface, faces[i].missingSign, character, outline, advance))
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
            faces.push_back ({ typeface, missingSignOf (*typeface) });
            return true;
        }
    }

    return false;
}

juce::Path SystemGlyphSource::missingSignOf (juce::Typeface& face)
{
    // U+FFFF is never a character, so no face has it.
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    face.getGlyphPositions (juce::String::charToString (0xffff), glyphs, offsets);
    juce::Path sign;

    if (! glyphs.isEmpty() && glyphs[0] >= 0)
        face.getOutlineForGlyph (glyphs[0], sign);

    return sign;
}

bool SystemGlyphSource::faceHas (juce::Typeface& face, const juce::Path& missingSign, juce::juce_wchar character, juce::Path& outline, float& advance)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    face.getGlyphPositions (juce::String::charToString (character), glyphs, offsets);

    // The system's faces report a missing character as glyph 0 or 0xffff,
    // or (faces read through FreeType) with the outline of their notdef.
    if (glyphs.size() != 1 || offsets.size() != 2 || glyphs[0] <= 0 || glyphs[0] == 0xffff)
        return false;

    juce::Path path;

    if (! face.getOutlineForGlyph (glyphs[0], path))
        return false;

    // Spaces draw nothing, yet a face has them.
    const auto isSpace = juce::CharacterFunctions::isWhitespace (character) || character == 0xa0 || character == 0x3000
                         || (character >= 0x2000 && character <= 0x200a) || character == 0x202f;
    const auto blank = path.isEmpty() && isSpace;

    if ((path.isEmpty() && ! blank) || (! path.isEmpty() && path == missingSign) || offsets[1] <= 0.0f)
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

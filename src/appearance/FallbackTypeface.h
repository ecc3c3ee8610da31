#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <vector>

/** Gives the outline of a character that a packed face lacks. */
class GlyphSource
{
public:
    virtual ~GlyphSource() = default;

    /** The character's outline at a height of 1 (baseline at 0, up is
        negative) and its advance, from a face that really has it; false when
        no face has.
    */
    virtual bool findGlyph (juce::juce_wchar character, juce::Path& outline, float& advance) = 0;
};

/** The system's installed faces, asked one after the other: first the broad
    ones a system usually has, then every other. A face is opened only when
    the ones before it lack a character, and stays open.
*/
class SystemGlyphSource final : public GlyphSource
{
public:
    /** The one the packed faces share; made when first asked for. */
    static std::shared_ptr<GlyphSource> shared();

    SystemGlyphSource() = default;

    bool findGlyph (juce::juce_wchar character, juce::Path& outline, float& advance) override;

    /** How many faces were opened so far (for tests and the benchmark). */
    int getNumFacesOpened() const;

    /** The families asked first, in order (those missing are passed over). */
    static const juce::StringArray& preferredFamilies();

    /** What a face draws for a character it lacks (often a box, or nothing). */
    static juce::Path missingSignOf (juce::Typeface& face);

    /** Whether a face really has a character, not just its sign for a missing
        one (missingSign, from missingSignOf); if so, its outline and advance.
    */
    static bool faceHas (juce::Typeface& face, const juce::Path& missingSign, juce::juce_wchar character, juce::Path& outline, float& advance);

private:
    struct Face
    {
        juce::Typeface::Ptr typeface;
        juce::Path missingSign;
    };

    bool openNextFace();

    juce::CriticalSection lock;
    std::vector<Face> faces;
    juce::StringArray familiesToOpen;
    bool listed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SystemGlyphSource)
};

/** A packed face (a stream written by juce::CustomTypeface) that borrows each
    character it lacks from a glyph source the first time it is drawn or
    measured, so a name in any alphabet is drawn whole. A character no face
    has is drawn as an empty box, which tells the user something is missing.
    Nothing is asked of the source while every character is in the packed face.
*/
class FallbackTypeface final : public juce::CustomTypeface
{
public:
    FallbackTypeface (juce::InputStream& packed, std::shared_ptr<GlyphSource> source);

    /** How many characters were borrowed or boxed so far. */
    int getNumAddedGlyphs() const noexcept { return added; }

    /** The box drawn for a character no face has, for a face of this ascent. */
    static juce::Path missingGlyphBox (float ascent);

protected:
    bool loadGlyphIfPossible (juce::juce_wchar character) override;

private:
    std::shared_ptr<GlyphSource> source;
    int added = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FallbackTypeface)
};

/*
 * Implements the Painter helpers used by the generated pictures: the caption font, captions placed
 * relative to controls, the LCD and group panels, the window background, both logos and the wells
 * that controls sit in. captionFont loads DejaVu Sans faces from fixed system paths once per
 * process and falls back to the default sans-serif font when a file cannot be read; caption and
 * the logo helpers all build on it. Each helper sets its own colour or gradient before filling, so
 * the order of calls does not matter, but the Graphics keeps the last font and fill that were set.
 */
#include "Painter.h"

namespace Painter
{
juce::Font captionFont (float height, bool bold)
{
    // A function-local static, so the font file is read on the first call only; if the read fails,
    // the face stays null for the rest of the run and every bold caption uses the fallback font.
    static const auto boldFace = []() -> juce::Typeface::Ptr
    {
        juce::MemoryBlock data;

        if (juce::File ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf").loadFileAsData (data))
            return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());

        return nullptr;
    }();

    static const auto plainFace = []() -> juce::Typeface::Ptr
    {
        juce::MemoryBlock data;

        if (juce::File ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf").loadFileAsData (data))
            return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());

        return nullptr;
    }();

    const auto& face = bold ? boldFace : plainFace;
    // The fallback font is created at height 10, but setHeight below resizes it, so both branches
    // return the requested height.
    juce::Font font = face != nullptr ? juce::Font (face) : juce::Font (juce::Font::getDefaultSansSerifFontName(), 10.0f, bold ? juce::Font::bold : 0);
    font.setHeight (height);
    return font;
}

void caption (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float height, juce::Colour colour, juce::Justification justification)
{
    auto font = captionFont (height);
    font.setExtraKerningFactor (0.08f);

    // A long caption is narrowed a little rather than cut or shrunk.
    if (const auto width = font.getStringWidthFloat (text); width > area.getWidth())
        font = font.withHorizontalScale (std::max (0.75f, area.getWidth() / width));

    g.setFont (font);
    g.setColour (colour);
    g.drawText (text, area, justification, true);
}

void captionBelow (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> control, float gap)
{
    const auto r = control.toFloat();
    // The caption band is 14 tall and reaches 20 beyond the control on each side. A control at x
    // 100 with width 40 gets a band from x 80 that is 80 wide, starting gap below the control's
    // bottom.
    caption (g, text, { r.getX() - 20.0f, r.getBottom() + gap, r.getWidth() + 40.0f, 14.0f });
}

void captionAbove (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> control, float gap)
{
    const auto r = control.toFloat();
    // The band's bottom edge sits gap above the control's top, so its y is top − gap − 14.
    caption (g, text, { r.getX() - 20.0f, r.getY() - gap - 14.0f, r.getWidth() + 40.0f, 14.0f });
}

void lcdPanel (juce::Graphics& g, juce::Rectangle<int> area, float corner)
{
    const auto r = area.toFloat();

    // Bezel: a dark rim with a faint highlight at the bottom edge.
    g.setColour (juce::Colour (0xff05040a));
    // The bezel is 4 larger on every side, and its corner is 3 larger so that the rim follows the
    // inner curve.
    g.fillRoundedRectangle (r.expanded (4.0f), corner + 3.0f);
    g.setColour (Palette::panelEdge.withAlpha (0.9f));
    g.drawRoundedRectangle (r.expanded (4.0f), corner + 3.0f, 1.0f);

    juce::ColourGradient glass (Palette::lcd.brighter (0.08f), r.getX(), r.getY(), Palette::lcd.darker (0.12f), r.getX(), r.getBottom(), false);
    g.setGradientFill (glass);
    g.fillRoundedRectangle (r, corner);

    // Inner shadow along the top edge.
    juce::ColourGradient shade (juce::Colour (0x40000000), r.getX(), r.getY(), juce::Colour (0x00000000), r.getX(), r.getY() + 6.0f, false);
    g.setGradientFill (shade);
    g.fillRoundedRectangle (r, corner);
}

void groupPanel (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& title)
{
    juce::ColourGradient fill (Palette::panel.brighter (0.06f), area.getX(), area.getY(), Palette::panel.darker (0.3f), area.getX(), area.getBottom(), false);
    g.setGradientFill (fill);
    g.fillRoundedRectangle (area, 10.0f);
    g.setColour (Palette::panelEdge);
    g.drawRoundedRectangle (area.reduced (0.5f), 10.0f, 1.0f);

    if (title.isNotEmpty())
    {
        // The title strip is the panel's top 20 units, inset 12 on each side and moved 5 down. The
        // accent underline, 28 wide and 2 tall, sits 1 below the strip.
        const auto bar = area.withHeight (20.0f).reduced (12.0f, 0.0f).translated (0.0f, 5.0f);
        caption (g, title, bar, Palette::smallestCaption, Palette::dimCaption, juce::Justification::centredLeft);
        g.setColour (Palette::accent.withAlpha (0.6f));
        g.fillRect (bar.getX(), bar.getBottom() + 1.0f, 28.0f, 2.0f);
    }
}

void windowBackground (juce::Graphics& g, int width, int height)
{
    juce::ColourGradient fill (Palette::backgroundTop, 0.0f, 0.0f, Palette::backgroundBottom, 0.0f, (float) height, false);
    g.setGradientFill (fill);
    g.fillRect (0, 0, width, height);

    // A faint diagonal sheen, so large areas do not look flat.
    juce::ColourGradient sheen (juce::Colour (0x0cffffff), 0.0f, 0.0f, juce::Colour (0x00ffffff), (float) width * 0.6f, (float) height, false);
    g.setGradientFill (sheen);
    g.fillRect (0, 0, width, height);
}

void productLogo (juce::Graphics& g, juce::Rectangle<float> area)
{
    auto font = captionFont (area.getHeight() * 0.62f);
    font.setExtraKerningFactor (0.12f);
    g.setFont (font);

    juce::ColourGradient ink (Palette::lcd, area.getX(), area.getY(), Palette::accent.brighter (0.4f), area.getRight(), area.getBottom(), false);
    g.setGradientFill (ink);
    // The word uses the upper 78 % of the area and the subtitle the lower 28 %, so the two bands
    // overlap by 6 % of the height.
    g.drawText ("VANDORIUM", area.withTrimmedBottom (area.getHeight() * 0.22f), juce::Justification::centred, false);

    caption (g, "EDITOR  &  LIBRARIAN", area.withTrimmedTop (area.getHeight() * 0.72f), area.getHeight() * 0.2f, Palette::dimCaption);
}

void makerLogo (juce::Graphics& g, juce::Rectangle<float> area)
{
    // The frame is inset by 12 % of the width and 14 % of the height on each side; the text height
    // is 62 % of the frame.
    const auto box = area.reduced (area.getWidth() * 0.12f, area.getHeight() * 0.14f);
    g.setColour (Palette::lcd);
    g.drawRoundedRectangle (box, 4.0f, 2.0f);

    auto font = captionFont (box.getHeight() * 0.62f);
    font.setExtraKerningFactor (0.18f);
    g.setFont (font);
    g.drawText ("BRAX", box, juce::Justification::centred, false);
}

void controlWell (juce::Graphics& g, juce::Rectangle<int> area)
{
    const auto r = area.toFloat();
    // A radial gradient centred on the control that turns clear at 4 above its top, so its radius
    // is half the height plus 4. It fills an ellipse enlarged by 4 so that the shading fades out
    // at the rim.
    juce::ColourGradient well (juce::Colour (0x50000000), r.getCentreX(), r.getCentreY(), juce::Colour (0x00000000), r.getCentreX(), r.getY() - 4.0f, true);
    g.setGradientFill (well);
    g.fillEllipse (r.expanded (4.0f));
}
} // namespace Painter

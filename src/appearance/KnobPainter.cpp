/*
 * Draws a rotary knob as vector shapes, with every size taken from the area's width so it scales
 * to any resolution. It paints back to front: the dim track, the lit value arc, a shadowed
 * two-gradient cap, then the pointer. The sweep runs 270 degrees, with its gap at the bottom.
 * stepFor rounds a proportion to one of the shown positions.
 */
#include "KnobPainter.h"

#include "ProductPalette.h"

namespace KnobPainter
{
int stepFor (float proportion) noexcept
{
    // Rounds to the nearest step and clamps input outside 0..1. Example: 0.5 × 127 + 0.5 = 64.
    return juce::jlimit (0, steps - 1, (int) (proportion * (float) (steps - 1) + 0.5f));
}

void paint (juce::Graphics& g, juce::Rectangle<float> area, float proportion, Size size, Arc arc)
{
    const auto centre = area.getCentre();
    const auto radius = area.getWidth() * 0.5f;
    // Arc angles run clockwise from twelve o'clock, so −0.75π to 0.75π leaves a quarter turn open
    // at the bottom.
    const auto start = juce::MathConstants<float>::pi * -0.75f;
    const auto end = juce::MathConstants<float>::pi * 0.75f;
    // Example: a proportion of 0.5 gives angle 0, pointing straight up.
    const auto angle = start + (end - start) * proportion;

    // Value track and arc.
    const auto arcRadius = radius * 0.86f;
    const auto arcWidth = radius * (size == Size::big ? 0.085f : 0.1f);
    juce::Path track;
    track.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, start, end, true);
    g.setColour (juce::Colour (0xff3a3258));
    g.strokePath (track, juce::PathStrokeType (arcWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    // A knob centred at zero lights the arc from the top; the frame nearest
    // the centre shows no arc at all, so zero never looks like a value.
    const auto arcFrom = arc == Arc::fromCentre ? 0.0f : start;
    // Half a step is 0.5/127, about 0.0039. A centred knob at 0.502 stays dark, while one at 0.51
    // lights.
    const auto lit = arc == Arc::fromCentre ? std::abs (proportion - 0.5f) > 0.5f / (float) (steps - 1) : proportion > 0.0f;

    if (lit)
    {
        juce::Path value;
        // min and max keep the angles increasing, so an arc to the left of the centre also draws.
        value.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, std::min (arcFrom, angle), std::max (arcFrom, angle), true);
        g.setColour (ProductPalette::lcd.withAlpha (0.35f));
        // A wide translucent stroke under the narrow opaque one gives the arc a glow.
        g.strokePath (value, juce::PathStrokeType (arcWidth * 2.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        g.setColour (ProductPalette::lcd);
        g.strokePath (value, juce::PathStrokeType (arcWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    // Body: a dark cap with a soft top light.
    const auto bodyRadius = radius * 0.66f;
    const auto body = juce::Rectangle<float> (bodyRadius * 2.0f, bodyRadius * 2.0f).withCentre (centre);
    g.setColour (juce::Colour (0x90000000));
    // The shadow is shifted down and slightly enlarged so it shows below the cap.
    g.fillEllipse (body.translated (0.0f, radius * 0.05f).expanded (radius * 0.03f));

    juce::ColourGradient cap (juce::Colour (0xff4a4066), centre.x, body.getY(), juce::Colour (0xff15111f), centre.x, body.getBottom(), false);
    g.setGradientFill (cap);
    g.fillEllipse (body);
    g.setColour (juce::Colour (0xff5c5280));
    g.drawEllipse (body.reduced (0.5f), radius * 0.025f);

    const auto inner = body.reduced (bodyRadius * 0.18f);
    juce::ColourGradient face (juce::Colour (0xff2c2540), centre.x, inner.getY(), juce::Colour (0xff1d182b), centre.x, inner.getBottom(), false);
    g.setGradientFill (face);
    g.fillEllipse (inner);

    // Pointer.
    const auto direction = juce::Point<float> (std::sin (angle), -std::cos (angle));
    // sin and −cos follow the arc's angle convention, so angle 0 points up. The pointer runs from
    // 35% to 92% of the cap's radius.
    const auto from = centre + direction * (bodyRadius * 0.35f);
    const auto to = centre + direction * (bodyRadius * 0.92f);
    g.setColour (juce::Colours::white.withAlpha (0.92f));
    g.drawLine ({ from, to }, radius * (size == Size::big ? 0.07f : 0.085f));
}

} // namespace KnobPainter

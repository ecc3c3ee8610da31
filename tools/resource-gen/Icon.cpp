/*
 * Draws the application icon at the given pixel size: a rounded tile with a gradient between the
 * palette's background colours, an accent outline whose width grows with size but never drops
 * below 1, and the knob inset by 12 % of the size.
 */
#include "Painter.h"
#include "appearance/KnobPainter.h"
#include "Pictures.h"

void drawApplicationIcon (juce::Graphics& g, float size)
{
    using namespace Painter;
    const juce::Rectangle<float> area (0.0f, 0.0f, size, size);
    const auto tile = area.reduced (size * 0.04f);
    const auto corner = size * 0.2f;

    // A dark violet tile with the program's knob, its arc lit three quarters.
    juce::ColourGradient fill (Palette::backgroundTop.brighter (0.25f), 0.0f, tile.getY(), Palette::backgroundBottom, 0.0f, tile.getBottom(), false);
    g.setGradientFill (fill);
    g.fillRoundedRectangle (tile, corner);
    g.setColour (Palette::accent);
    g.drawRoundedRectangle (tile.reduced (size * 0.015f), corner, std::max (1.0f, size * 0.03f));

    // The big knob variant is used from 48 pixels upward, and the small one below that.
    KnobPainter::paint (g, tile.reduced (size * 0.12f), 0.72f, size >= 48.0f ? KnobPainter::Size::big : KnobPainter::Size::small);
}

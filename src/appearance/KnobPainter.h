#pragma once

#include <juce_graphics/juce_graphics.h>

/** The product's rotary knob, drawn as shapes at whatever size and pixel
    density it lands on: a dark cap with a pointer inside a value arc.
*/
namespace KnobPainter
{
enum class Size
{
    small,
    big
};

/** Where the lit arc starts: at the minimum, or at the top for a knob
    centred at zero.
*/
enum class Arc
{
    fromMinimum,
    fromCentre
};

/** The positions a knob shows between its ends, the ends included. */
inline constexpr int steps = 128;

/** The shown position nearest a proportion 0..1. */
int stepFor (float proportion) noexcept;

/** The knob at a proportion 0..1, filling the area (its width sets the size). */
void paint (juce::Graphics&, juce::Rectangle<float> area, float proportion, Size, Arc = Arc::fromMinimum);
} // namespace KnobPainter

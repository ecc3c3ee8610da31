#include "appearance/WindowZoom.h"

#include <gtest/gtest.h>

TEST (WindowZoom, TheRangeIsWhatTheDisplayHoldsAndKeepsPicturesSharp)
{
    const struct
    {
        juce::Rectangle<int> area;
        double displayScale;
        float smallest, largest;
    } cases[] = {
        // The design with its menu bar and frame: 1040 x 832 at 100 %.
        { { 0, 0, 1920, 1050 }, 1.0, 0.5f, (1050.0f - 40.0f) / 792.0f },
        { { 0, 0, 2560, 1400 }, 1.0, 0.5f, (1400.0f - 40.0f) / 792.0f },
        { { 0, 0, 1040, 832 }, 1.0, 0.5f, 1.0f },
        // Wide and low: the height decides; narrow and high: the width.
        { { 0, 0, 800, 2000 }, 1.0, 0.5f, (800.0f - 16.0f) / 1024.0f },
        // A display too small for half the design: the small-screen rule's scale.
        { { 0, 0, 600, 400 }, 1.0, (400.0f - 64.0f) / 3.0f * 3.0f / 768.0f / 1.0f, (400.0f - 40.0f) / 792.0f },
        // The pictures' finest density ends the range on dense displays.
        { { 0, 0, 3840, 2100 }, 2.0, 0.5f, 1.5f },
        { { 0, 0, 7680, 4200 }, 1.0, 0.5f, 3.0f },
    };

    for (const auto& c : cases)
    {
        const auto range = WindowZoom::rangeFor (c.area, c.displayScale);
        EXPECT_NEAR (range.smallest, std::min (c.smallest, range.largest), 0.01f) << c.area.toString();
        EXPECT_NEAR (range.largest, c.largest, 0.001f) << c.area.toString();
        EXPECT_LE (range.smallest, range.largest);
    }
}

TEST (WindowZoom, StepsStayInTheRangeAndTheStartHonoursTheStoredZoom)
{
    const WindowZoom::Range range { 0.5f, 1.8f };

    const struct
    {
        float from, in, out;
    } steps[] = {
        { 1.0f, 1.25f, 0.75f },
        { 1.1f, 1.25f, 1.0f }, // a zoom from a resize goes to the next step either way
        { 1.75f, 1.8f, 1.5f }, // no step left below the largest: the largest
        { 1.8f, 1.8f, 1.75f },
        { 0.5f, 0.75f, 0.5f },
    };

    for (const auto& s : steps)
    {
        EXPECT_FLOAT_EQ (WindowZoom::zoomIn (s.from, range), s.in) << s.from;
        EXPECT_FLOAT_EQ (WindowZoom::zoomOut (s.from, range), s.out) << s.from;
    }

    EXPECT_FLOAT_EQ (WindowZoom::fitToScreen (range), 1.8f);

    // Nothing stored: the design size, or the small-screen rule's; stored:
    // that zoom, within what this display holds.
    const juce::Rectangle<int> large (0, 0, 2560, 1400), small (0, 0, 1024, 700);
    EXPECT_FLOAT_EQ (WindowZoom::startZoom (0, large, 1.0), 1.0f);
    EXPECT_NEAR (WindowZoom::startZoom (0, small, 1.0), 0.828125f, 0.0001f);
    EXPECT_FLOAT_EQ (WindowZoom::startZoom (150, large, 1.0), 1.5f);
    EXPECT_NEAR (WindowZoom::startZoom (200, small, 1.0), (700.0f - 40.0f) / 792.0f, 0.001f);
    EXPECT_FLOAT_EQ (WindowZoom::startZoom (25, large, 1.0), 0.5f);

    // A window's size gives its zoom by the side that fills first.
    EXPECT_FLOAT_EQ (WindowZoom::ofWindowSize ({ 2048, 1584 }), 2.0f);
    EXPECT_FLOAT_EQ (WindowZoom::ofWindowSize ({ 2048, 792 }), 1.0f);

    // Dialogs follow a larger zoom, keep their design size below it, and
    // shrink only where the tallest would not fit.
    EXPECT_FLOAT_EQ (WindowZoom::forDialogs (2.0f, 1400, 570), 2.0f);
    EXPECT_FLOAT_EQ (WindowZoom::forDialogs (0.5f, 1400, 570), 1.0f);
    EXPECT_NEAR (WindowZoom::forDialogs (2.0f, 800, 570), (800.0f - 40.0f) / 570.0f, 0.001f);
    EXPECT_NEAR (WindowZoom::forDialogs (1.0f, 496, 570), 0.8f, 0.001f);
}

/*
 * Works out the range of zooms at which the main window fits a display and stays sharp, steps
 * through that range, and picks the zoom for the window's start and for its dialogs. The main
 * window publishes its zoom with setCurrent into an atomic value; current and ofDialogs read it
 * from anywhere, and give 1.0 until setCurrent has run.
 */
#include "WindowZoom.h"

#include "UiScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

namespace WindowZoom
{
Range rangeFor (juce::Rectangle<int> usableArea, double displayScale) noexcept
{
    const auto fitsWidth = (float) (usableArea.getWidth() - frameAllowance.x) / (float) designWidth;
    const auto fitsHeight = (float) (usableArea.getHeight() - frameAllowance.y) / (float) designHeight;
    const auto sharp = finestPixelScale / (float) juce::jmax (1.0, displayScale);
    // Example: a usable area of 1920 by 1040 at display scale 1 gives 1.859 for width, 1.263 for
    // height and 3.0 for sharpness, so the largest zoom is 1.263. The 0.1 floor keeps a tiny area
    // from giving zero or less.
    const auto largest = juce::jmax (0.1f, juce::jmin (fitsWidth, fitsHeight, sharp));

    // On a display too small for the design the rule of small screens gives
    // the smallest; elsewhere the window may go down to half its size.
    const auto small = juce::jmin (smallest, uiScaleForUsableHeight (usableArea.getHeight()));
    return { juce::jmin (small, largest), largest };
}

float zoomIn (float current, const Range& range) noexcept
{
    // The 0.001 margin stops a current zoom a hair above a step from landing on that same step
    // again. With a largest zoom of 1.263, Zoom In goes from 1.0 to 1.25, and from 1.25 it goes to
    // 1.263 itself, since 1.5 lies beyond.
    for (const auto step : steps)
        if (step > current + 0.001f && step <= range.largest)
            return step;

    return range.largest;
}

float zoomOut (float current, const Range& range) noexcept
{
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (*step < current - 0.001f && *step >= range.smallest)
            return *step;

    return range.smallest;
}

float startZoom (int storedPercent, juce::Rectangle<int> usableArea, double displayScale) noexcept
{
    const auto range = rangeFor (usableArea, displayScale);

    if (storedPercent > 0)
        return range.clamp ((float) storedPercent / 100.0f);

    return range.clamp (uiScaleForUsableHeight (usableArea.getHeight()));
}

float ofWindowSize (juce::Point<int> size) noexcept
{
    return juce::jmin ((float) size.x / (float) designWidth, (float) size.y / (float) designHeight);
}

float forDialogs (float windowZoom, int usableHeight, int tallestDialogHeight) noexcept
{
    // Never smaller than the design where they fit: a window zoomed out
    // leaves their lettering readable, as on small screens.
    const auto fits = (float) (usableHeight - frameAllowance.y) / (float) tallestDialogHeight;
    // Example: a zoom of 0.75, a usable height of 1040 and a tallest dialog of 700 give fits =
    // 1000 / 700 = 1.43, so the result is 1.0. The zoom never falls below 0.25.
    return juce::jmax (0.25f, juce::jmin (juce::jmax (windowZoom, 1.0f), fits));
}

namespace
{
std::atomic<float> currentZoom { 1.0f };
}

float current() noexcept
{
    return currentZoom.load();
}

void setCurrent (float zoom) noexcept
{
    currentZoom.store (zoom);
}

juce::Rectangle<int> mainDisplayArea()
{
    if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        return display->userArea;

    // The fallback area is exactly one design window plus its frame, so rangeFor gives a largest
    // zoom of 1.0 for it.
    return { designWidth + frameAllowance.x, designHeight + frameAllowance.y };
}

float ofDialogs()
{
    return forDialogs (current(), mainDisplayArea().getHeight(), tallestDialogHeight);
}
} // namespace WindowZoom

#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** How large the windows are drawn: 1.0 is the design size. The main window
    takes any zoom in its range as it is resized; Zoom In and Zoom Out go
    through fixed steps; the dialogs and boxes follow the main window's zoom.
*/
namespace WindowZoom
{
/** The steps of Zoom In and Zoom Out. */
inline constexpr std::array<float, 9> steps { 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.5f, 3.0f };

/** The smallest zoom offered where the display has room for more. */
inline constexpr float smallest = 0.5f;

/** The finest pixels per design pixel the pictures are drawn with: beyond
    it they would be shown scaled up, so no zoom goes further.
*/
inline constexpr float finestPixelScale = 3.0f;

/** The main window's design size with its menu bar, and the room the
    desktop's frame takes around it.
*/
inline constexpr int designWidth = 1024;
inline constexpr int designHeight = 768 + 24;
inline constexpr juce::Point<int> frameAllowance { 16, 40 };

struct Range
{
    float smallest = 1.0f, largest = 1.0f;

    float clamp (float zoom) const noexcept { return juce::jlimit (smallest, largest, zoom); }
};

/** The zooms at which the main window fits a display's usable area
    (in the display's own units) and its pictures stay sharp.
*/
Range rangeFor (juce::Rectangle<int> usableArea, double displayScale) noexcept;

/** The zoom that makes the window fill as much of the display as it can. */
inline float fitToScreen (const Range& range) noexcept { return range.largest; }

/** The next step above the current zoom within the range (the range's
    largest where no step is left below it); the current zoom at the top.
*/
float zoomIn (float current, const Range&) noexcept;
float zoomOut (float current, const Range&) noexcept;

/** The zoom the main window opens at: the stored percentage when there is
    one (within the range), otherwise the design size, or smaller where the
    display is too small for it.
*/
float startZoom (int storedPercent, juce::Rectangle<int> usableArea, double displayScale) noexcept;

/** The zoom as the settings store it and the menu shows it. */
inline int percentOf (float zoom) noexcept { return juce::roundToInt (zoom * 100.0f); }

/** The zoom of a window of this size (in design units times the zoom),
    keeping the design's proportions: the largest at which it fits.
*/
float ofWindowSize (juce::Point<int> size) noexcept;

/** The dialogs' zoom: the main window's when larger than the design,
    otherwise the design size; less where the tallest dialog (design
    height) would not fit the display's usable height.
*/
float forDialogs (float windowZoom, int usableHeight, int tallestDialogHeight) noexcept;

/** The main window's current zoom, for the dialogs and boxes it opens
    (1.0 until the window sets it).
*/
float current() noexcept;
void setCurrent (float zoom) noexcept;

/** The zoom of a dialog opened now on the main display (forDialogs of the
    current zoom).
*/
float ofDialogs();

/** The main display's usable area (room for the design size without a display). */
juce::Rectangle<int> mainDisplayArea();
} // namespace WindowZoom

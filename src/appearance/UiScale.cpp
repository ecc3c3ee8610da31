/*
 * Zoom factors for a usable display height: 1.0 when the design height and frame fit, otherwise
 * smaller.
 */
#include "UiScale.h"

#include <algorithm>

float uiScaleForUsableHeight (int height) noexcept
{
    const auto room = height - menuBarHeight - windowFrameAllowance;

    if (room >= 768)
        return 1.0f;

    // For example, a height of 701 leaves a room of 637, which is rounded down to 636, giving a
    // factor of about 0.83; a room below 3 counts as 3.
    return (float) (std::max (3, room) / 3 * 3) / 768.0f;
}

float dialogScaleForUsableHeight (int height) noexcept
{
    const auto room = height - windowFrameAllowance;

    if (room >= tallestDialogHeight)
        return 1.0f;

    return (float) std::max (3, room) / (float) tallestDialogHeight;
}


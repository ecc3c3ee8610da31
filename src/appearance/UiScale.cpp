#include "UiScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

float uiScaleForUsableHeight (int height) noexcept
{
    const auto room = height - menuBarHeight - windowFrameAllowance;

    if (room >= 768)
        return 1.0f;

    return (float) (std::max (3, room) / 3 * 3) / 768.0f;
}

float dialogScaleForUsableHeight (int height) noexcept
{
    const auto room = height - windowFrameAllowance;

    if (room >= tallestDialogHeight)
        return 1.0f;

    return (float) std::max (3, room) / (float) tallestDialogHeight;
}

namespace
{
/** The factor for the main display's usable height; without a display
    (tests, headless runs) the design size holds.
*/
float forPrimaryDisplay (float (*scaleFor) (int) noexcept)
{
    if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        return scaleFor (display->userArea.getHeight());

    return 1.0f;
}
} // namespace

float getDialogScale()
{
    static const float cached = forPrimaryDisplay (dialogScaleForUsableHeight);
    return cached;
}

float getUiScale()
{
    static const float cached = forPrimaryDisplay (uiScaleForUsableHeight);
    return cached;
}

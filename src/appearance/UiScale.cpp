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

float getDialogScale()
{
    static float cached = -1.0f;

    if (cached != -1.0f)
        return cached;

    cached = 1.0f;

    if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        cached = dialogScaleForUsableHeight (display->userArea.getHeight());

    return cached;
}

float getUiScale()
{
    static float cached = -1.0f;

    if (cached != -1.0f)
        return cached;

    cached = 1.0f;

    // Without a display (tests, headless runs) the design size holds.
    if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        cached = uiScaleForUsableHeight (display->userArea.getHeight());

    return cached;
}

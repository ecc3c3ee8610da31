#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Makes sure windows repaint where the display gives the framework no
    vertical blank to paint on. On Windows the framework collects repaints
    and paints them at the display's vertical blank; a display it cannot
    find one for (seen under Wine with a virtual X display) leaves every
    window showing its first frame forever. This watches the window's
    vertical blanks for a second; only when none came does it paint what
    every window has collected, sixty times a second.
*/
class RepaintFallback final : private juce::Timer
{
public:
    explicit RepaintFallback (juce::Component& window);
    ~RepaintFallback() override;

    /** Whether windows are painted by the fallback (no vertical blank came). */
    bool isPainting() const noexcept { return painting; }

private:
    void timerCallback() override;

    std::unique_ptr<juce::VBlankAttachment> watch;
    bool sawVBlank = false, painting = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RepaintFallback)
};

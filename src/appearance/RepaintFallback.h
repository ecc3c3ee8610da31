#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Makes sure windows repaint where the display stops giving the framework
    vertical blanks. On Windows the framework collects repaints and paints
    them at the display's vertical blank; once it loses the display's blanks
    (seen under Wine with a virtual X display when a dialog closed) every
    window goes on showing its last frame. While no blank has come for a
    quarter of a second, this paints, sixty times a second, the windows
    where something changed. On Linux the framework's blanks come from a
    timer of its own, and this does nothing.
*/
class RepaintFallback final : private juce::Timer
{
public:
    explicit RepaintFallback (juce::Component& window);
    ~RepaintFallback() override;

    /** Paints what the windows where something asked for a repaint since
        the last call have collected, and returns how many it painted. A
        window seen for the first time counts as changed.

        Only changed windows: the framework's Windows windows with see-through
        parts (the boxes' drop shadows) paint their whole area and hand it to
        the window system every time they are asked, changed or not, which
        under Wine is a stream of requests that swamps the window manager.
    */
    static int paintChangedWindows();

private:
    void timerCallback() override;

    std::unique_ptr<juce::VBlankAttachment> watch;
    std::atomic<bool> sawVBlank { false };
    bool painting = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RepaintFallback)
};

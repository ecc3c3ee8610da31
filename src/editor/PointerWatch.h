#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Tells when the pointer is no longer over a component, whether or not the
    component heard it leave: under Wine a window gets no word of the
    pointer going out of it straight from a control, so what the window
    shows while the pointer is over the control would stay. While it
    watches, it looks where the pointer is a few times a second.
*/
class PointerWatch final : private juce::Timer
{
public:
    using Position = std::function<juce::Point<float>()>;

    explicit PointerWatch (std::function<void()> onLeft);
    ~PointerWatch() override;

    /** Watches the component until the pointer is off it (then onLeft runs,
        once) or until stop().
    */
    void watch (juce::Component& hovered);
    void stop();
    bool isWatching() const noexcept { return watched != nullptr; }

    /** Looks where the pointer is now (the watch's timer does it too). */
    void check();

    /** Where the pointer is on the screen: the real pointer unless a test
        tells otherwise.
    */
    void setPointerPosition (Position where) { position = std::move (where); }

private:
    void timerCallback() override { check(); }

    std::function<void()> left;
    Position position = []
    { return juce::Desktop::getInstance().getMainMouseSource().getScreenPosition(); };
    juce::Component::SafePointer<juce::Component> watched;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PointerWatch)
};

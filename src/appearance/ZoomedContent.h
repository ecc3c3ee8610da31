#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A window's content drawn at a zoom: the panel inside keeps its design
    size and is scaled to the largest size that fits, centred, with its
    proportions; what it leaves around it is black.
*/
class ZoomedContent final : public juce::Component
{
public:
    ZoomedContent (juce::Component& panel, juce::Point<int> designSize);
    ~ZoomedContent() override;

    /** The zoom the panel is drawn at. */
    float getZoom() const noexcept { return zoom; }

    /** Called whenever the zoom changes with the size. */
    std::function<void (float)> onZoomChanged;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Passed by: a screen reader reads the panel's controls as the window's. */
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override { return createIgnoredAccessibilityHandler (*this); }

private:
    juce::Component& panel;
    const juce::Point<int> designSize;
    float zoom = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoomedContent)
};

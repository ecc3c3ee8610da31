#include "appearance/RepaintFallback.h"

#include <gtest/gtest.h>

namespace
{
/** A window on the desktop that counts how often it is painted; see-through
    ones are painted whole by the framework's Windows window each time it is
    asked, as the boxes' drop shadows are.
*/
struct CountingWindow final : juce::Component
{
    explicit CountingWindow (bool opaque)
    {
        setOpaque (opaque);
        addAndMakeVisible (child);
        setBounds (100, 100, 120, 80);
        child.setBounds (10, 10, 20, 20);
        addToDesktop (juce::ComponentPeer::windowIgnoresMouseClicks);
        setVisible (true);
    }

    ~CountingWindow() override { removeFromDesktop(); }

    void paint (juce::Graphics& g) override
    {
        ++paints;
        g.fillAll (juce::Colours::black.withAlpha (isOpaque() ? 1.0f : 0.3f));
    }

    juce::Component child;
    int paints = 0;
};
} // namespace

TEST (RepaintFallback, PaintsOnlyTheWindowsWhereSomethingChanged)
{
    CountingWindow seeThrough (false);
    CountingWindow opaque (true);

    // The first look paints whatever the windows had collected.
    RepaintFallback::paintChangedWindows();
    const auto seeThroughPaints = seeThrough.paints;
    const auto opaquePaints = opaque.paints;

    // Sixty looks a second with nothing changed: nothing is painted.
    for (int i = 0; i < 10; ++i)
        RepaintFallback::paintChangedWindows();

    EXPECT_EQ (seeThrough.paints, seeThroughPaints);
    EXPECT_EQ (opaque.paints, opaquePaints);

    // A change deep in one window paints that window, once.
    seeThrough.child.repaint();
    RepaintFallback::paintChangedWindows();
    RepaintFallback::paintChangedWindows();
    EXPECT_EQ (seeThrough.paints, seeThroughPaints + 1);
    EXPECT_EQ (opaque.paints, opaquePaints);

    opaque.child.repaint();
    RepaintFallback::paintChangedWindows();
    EXPECT_EQ (opaque.paints, opaquePaints + 1);
    EXPECT_EQ (seeThrough.paints, seeThroughPaints + 1);
}

TEST (RepaintFallback, AResizedWindowIsPainted)
{
    CountingWindow seeThrough (false);
    RepaintFallback::paintChangedWindows();
    const auto paints = seeThrough.paints;

    // The drop shadows change only so: their owner moves or changes size.
    seeThrough.setSize (140, 90);
    RepaintFallback::paintChangedWindows();
    EXPECT_EQ (seeThrough.paints, paints + 1);
}

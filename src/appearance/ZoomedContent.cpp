/*
 * Shows a panel of fixed design size scaled uniformly to fit this component and centred in it. The
 * panel is held by reference: it is added as a child here, but it is owned elsewhere.
 */
#include "ZoomedContent.h"

#include "WindowZoom.h"

ZoomedContent::ZoomedContent (juce::Component& p, juce::Point<int> size)
    : panel (p)
    , designSize (size)
{
    setOpaque (true);
    addAndMakeVisible (panel);
    panel.setBounds (0, 0, designSize.x, designSize.y);
    setSize (designSize.x, designSize.y);
}

ZoomedContent::~ZoomedContent()
{
    // Detaching the panel lets it outlive this component without pointing at a deleted parent.
    removeChildComponent (&panel);
}

void ZoomedContent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void ZoomedContent::resized()
{
    const auto fits = juce::jmin ((float) getWidth() / (float) designSize.x, (float) getHeight() / (float) designSize.y);

    // A zero size would give a scale of zero, so the transform and the zoom stay as they were.
    if (fits <= 0.0f)
        return;

    const auto shown = juce::Point<float> ((float) designSize.x, (float) designSize.y) * fits;
    const auto offset = (juce::Point<float> ((float) getWidth(), (float) getHeight()) - shown) / 2.0f;
    // Example: 2048 by 1188 with a design of 1024 by 792 gives fits = 1.5, so the panel is shown
    // at 1536 by 1188 and shifted 256 pixels to the right, rounded to a whole pixel.
    panel.setTransform (juce::AffineTransform::scale (fits).translated (std::round (offset.x), std::round (offset.y)));

    if (! juce::approximatelyEqual (fits, zoom))
    {
        zoom = fits;

        if (onZoomChanged != nullptr)
            onZoomChanged (zoom);
    }
}

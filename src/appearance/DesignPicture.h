#pragma once

#include "ResourceLoader.h"

#include <juce_graphics/juce_graphics.h>

/** A picture of the product's design in every density the resource folder
    holds ("NAME.png", "NAME@2x.png", "NAME@3x.png"). Drawn, it takes the
    smallest density with at least as many pixels as the drawing needs, so
    it is never shown scaled up while a finer one exists; it decodes a
    density on first need and keeps only the one last drawn.
*/
class DesignPicture final
{
public:
    DesignPicture() = default;
    DesignPicture (ResourceLoader& loader, const juce::String& name);

    /** A picture held in memory, at the design density only. */
    explicit DesignPicture (const juce::Image& fixed);

    /** Whether the folder holds the picture. */
    bool isValid() const;

    /** Its size at the design's scale. */
    juce::Point<int> getDesignSize() const;

    /** Draws the part of the picture given in design units into an area of
        the graphics context.
    */
    void draw (juce::Graphics&, juce::Rectangle<float> area, juce::Rectangle<float> designPart);

    /** Draws the whole picture into an area. */
    void draw (juce::Graphics& g, juce::Rectangle<float> area) { draw (g, area, { 0.0f, 0.0f, (float) getDesignSize().x, (float) getDesignSize().y }); }

    /** The density of the last drawing, 0 before any. */
    int getDrawnDensity() const noexcept { return density; }

    /** How many times any picture had to be drawn with fewer pixels than the
        drawing needed (no finer density in the folder).
    */
    static int getUpscaledDrawings() noexcept;

    /** Gives a component a picture its look draws it with (an image button's
        two states); the component keeps it for its life.
    */
    static void attachTo (juce::Component&, const DesignPicture&);
    static DesignPicture* attachedTo (const juce::Component&);

private:
    const juce::Image& imageFor (float pixelsPerDesignPixel);

    ResourceLoader* loader = nullptr;
    juce::String name;
    int density = 0;
    juce::Image image;

    // The whole picture resampled to the pixels it was last drawn on.
    juce::Image resized;
    int resizedDensity = 0;
};

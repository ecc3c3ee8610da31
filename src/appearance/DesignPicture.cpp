/*
 * Draws design pictures that come either from a resource loader by name, in several pixel
 * densities, or from one image fixed in memory. Each draw works out how many screen pixels one
 * design pixel covers; imageFor then asks the loader for a matching density and decodes a new
 * image only when that density changes. A whole picture drawn between densities is resampled once
 * at high quality and cached, and a part of a picture is cut from the decoded image and scaled.
 * attachTo and attachedTo store a copy of a picture in a component's properties so a look can find
 * it later.
 */
#include "DesignPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

namespace
{
// Shared by every picture on every thread; it is only ever incremented in imageFor and read by
// getUpscaledDrawings.
std::atomic<int> upscaledDrawings { 0 };
}

DesignPicture::DesignPicture (ResourceLoader& resources, const juce::String& pictureName)
    : loader (&resources)
    , name (pictureName)
{
}

// With density 1 and no loader, imageFor never reloads, and upscaling is counted against the
// design density.
DesignPicture::DesignPicture (const juce::Image& fixed)
    : density (1)
    , image (fixed)
{
}

bool DesignPicture::isValid() const
{
    return getDesignSize().x > 0;
}

juce::Point<int> DesignPicture::getDesignSize() const
{
    if (loader == nullptr)
        return { image.getWidth(), image.getHeight() };

    return loader->getPictureSize (name);
}

int DesignPicture::getUpscaledDrawings() noexcept
{
    return upscaledDrawings.load();
}

const juce::Image& DesignPicture::imageFor (float pixelsPerDesignPixel)
{
    // A fixed picture always wants 1 and keeps its image. A change of density replaces the decoded
    // image, so only one density stays in memory.
    if (const auto wanted = loader != nullptr ? loader->densityFor (name, pixelsPerDesignPixel) : 1; loader != nullptr && (wanted != density || ! image.isValid()))
    {
        density = wanted;
        image = loader->getPicture (name, density);
    }

    // The 0.01 margin absorbs rounding. Density 2 drawn at 2.5 pixels counts as upscaled, but
    // drawn at 2.005 it does not.
    if ((float) density < pixelsPerDesignPixel - 0.01f)
        ++upscaledDrawings;

    return image;
}

void DesignPicture::draw (juce::Graphics& g, juce::Rectangle<float> area, juce::Rectangle<float> designPart)
{
    if (designPart.isEmpty() || area.isEmpty())
        return;

    // The pixels one design pixel covers where it lands on the screen.
    const auto physical = g.getInternalContext().getPhysicalPixelScaleFactor();
    // The larger of the two axis ratios is used so that neither axis is short of pixels. Example:
    // a 100-unit part drawn into 200 points at a physical scale of 1.5 needs 3 pixels per design
    // pixel.
    const auto pixels = physical * juce::jmax (area.getWidth() / designPart.getWidth(), area.getHeight() / designPart.getHeight());
    const auto& picture = imageFor (pixels);

    if (! picture.isValid())
        return;

    const auto d = (float) density;

    // A whole picture between two densities is resampled once, finely, to
    // the screen's pixels; every later drawing is then nearly a copy.
    if (std::abs (pixels / d - 1.0f) > 0.01f && designPart == juce::Rectangle<float> (0.0f, 0.0f, (float) picture.getWidth() / d, (float) picture.getHeight() / d))
    {
        const auto size = (area.getSmallestIntegerContainer().toFloat() * physical).getSmallestIntegerContainer();

        // Resampling is costly, so it is redone only when the target size or the source density
        // changes.
        if (resized.getWidth() != size.getWidth() || resized.getHeight() != size.getHeight() || resizedDensity != density)
        {
            resized = picture.rescaled (juce::jmax (1, size.getWidth()), juce::jmax (1, size.getHeight()), juce::Graphics::highResamplingQuality);
            resizedDensity = density;
        }

        const juce::Graphics::ScopedSaveState state (g);
        // The cached image already matches the screen's pixels, so a cheap resampling is enough.
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
        g.drawImageTransformed (resized, juce::AffineTransform::scale (area.getWidth() / (float) resized.getWidth(), area.getHeight() / (float) resized.getHeight()).translated (area.getX(), area.getY()));
        return;
    }

    // Converts the design part to the chosen density's pixels, rounded outward. Example: x 10..20
    // at density 2 becomes 20..40. It is then clipped to the image, so a part reaching past the
    // edge shrinks.
    const auto source = (designPart * d).getSmallestIntegerContainer().getIntersection (picture.getBounds());

    if (source.isEmpty())
        return;

    g.drawImageTransformed (picture.getClippedImage (source),
                            juce::AffineTransform::scale (area.getWidth() / (float) source.getWidth(), area.getHeight() / (float) source.getHeight())
                                .translated (area.getX(), area.getY()));
}

namespace
{
// Wrapping the copy in a reference-counted object lets the component's property value own it and
// free it.
struct AttachedPicture final : juce::ReferenceCountedObject
{
    explicit AttachedPicture (const DesignPicture& p)
        : picture (p)
    {
    }
    DesignPicture picture;
};

const juce::Identifier attachedPictureId ("designPicture");
} // namespace

void DesignPicture::attachTo (juce::Component& component, const DesignPicture& picture)
{
    // Attaching again replaces the earlier picture.
    component.getProperties().set (attachedPictureId, new AttachedPicture (picture));
}

DesignPicture* DesignPicture::attachedTo (const juce::Component& component)
{
    // Returns null when nothing is attached or the property holds another kind of object.
    if (auto* attached = dynamic_cast<AttachedPicture*> (component.getProperties()[attachedPictureId].getObject()))
        return &attached->picture;

    return nullptr;
}

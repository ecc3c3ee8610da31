#include "DesignPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

namespace
{
std::atomic<int> upscaledDrawings { 0 };
}

DesignPicture::DesignPicture (ResourceLoader& resources, const juce::String& pictureName)
    : loader (&resources)
    , name (pictureName)
{
}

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
    if (const auto wanted = loader != nullptr ? loader->densityFor (name, pixelsPerDesignPixel) : 1; loader != nullptr && (wanted != density || ! image.isValid()))
    {
        density = wanted;
        image = loader->getPicture (name, density);
    }

    if ((float) density < pixelsPerDesignPixel - 0.01f)
        ++upscaledDrawings;

    return image;
}

const juce::Image& DesignPicture::getImage()
{
    if (! image.isValid() && loader != nullptr)
        image = loader->getPicture (name, density = std::max (density, 1));

    return image;
}

void DesignPicture::draw (juce::Graphics& g, juce::Rectangle<float> area, juce::Rectangle<float> designPart)
{
    if (designPart.isEmpty() || area.isEmpty())
        return;

    // The pixels one design pixel covers where it lands on the screen.
    const auto pixels = g.getInternalContext().getPhysicalPixelScaleFactor() * juce::jmax (area.getWidth() / designPart.getWidth(), area.getHeight() / designPart.getHeight());
    const auto& picture = imageFor (pixels);

    if (! picture.isValid())
        return;

    const auto d = (float) density;
    const auto source = (designPart * d).getSmallestIntegerContainer().getIntersection (picture.getBounds());

    if (source.isEmpty())
        return;

    g.drawImageTransformed (picture.getClippedImage (source),
                            juce::AffineTransform::scale (area.getWidth() / (float) source.getWidth(), area.getHeight() / (float) source.getHeight())
                                .translated (area.getX(), area.getY()));
}

namespace
{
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
    component.getProperties().set (attachedPictureId, new AttachedPicture (picture));
}

DesignPicture* DesignPicture::attachedTo (const juce::Component& component)
{
    if (auto* attached = dynamic_cast<AttachedPicture*> (component.getProperties()[attachedPictureId].getObject()))
        return &attached->picture;

    return nullptr;
}

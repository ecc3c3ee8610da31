#pragma once

#include "DesignLayout.h"
#include "DesignPicture.h"
#include "ResourceLoader.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What a panel of the product's design is drawn with: the scale of its
    window and the product's pictures and faces. Windows hand it down to
    their panels, so nothing below a window asks a process-wide scale or
    loader, and a window could be drawn at a scale of its own.
*/
struct DesignContext
{
    float scale = 1.0f;
    ResourceLoader* resources = nullptr;

    /** The main window's: the main display's UI scale, the process's resources. */
    static DesignContext mainWindow();

    /** The dialogs': their own scale, which keeps their lettering on small screens. */
    static DesignContext dialogs();

    juce::Rectangle<int> scaled (juce::Rectangle<int> designBounds) const { return DesignLayout::scaled (designBounds, scale); }

    /** A picture of the resource folder ("Knob" is "Knob.png"). */
    juce::Image image (const juce::String& name) const { return resources->getResourceImage (name, "png"); }
    const juce::File& file (const juce::String& name) const { return resources->getResourceFile (name, "png"); }

    /** A picture in every density the folder holds, drawn at the one the screen needs. */
    DesignPicture picture (const juce::String& name) const { return { *resources, name }; }

    /** A face of the resource folder at a design height (the loader scales it to the main window). */
    juce::Font face (const juce::String& name, float designHeight) const { return resources->getResourceFont (name, designHeight); }
    juce::Font lcd (float designHeight) const { return face ("LCDFont", designHeight); }

    /** The captions' lettering at a design height, at this scale. */
    juce::Font futura (float designHeight, bool bold = false) const { return getFuturaFont (designHeight * scale, bold); }
};

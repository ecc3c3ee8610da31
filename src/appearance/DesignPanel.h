#pragma once

#include "DesignContext.h"
#include "FocusOutlines.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A panel drawn from the product's design: its picture fills the design
    area at the panel's scale, its children stand where the design's table
    puts them by name, and the control that has the keyboard is framed.
*/
class DesignPanel : public juce::Component
{
public:
    /** Who frames the control that has the keyboard: a window frames
        every control inside it, a panel inside a window leaves it to the window.
    */
    enum class FocusFrames
    {
        painted,
        byWindow
    };

    /** size: the panel's size in the design; pictureName: its background
        picture, or empty for a panel the window's picture shows through.
    */
    DesignPanel (const DesignContext& context, juce::Point<int> size, const juce::String& pictureName = {}, FocusFrames frames = FocusFrames::painted)
        : design (context)
        , designSize (size)
        , focusFrames (frames)
    {
        if (pictureName.isNotEmpty())
            background = design.picture (pictureName);
    }

    const DesignContext& getDesign() const noexcept { return design; }

    /** The design area at the panel's scale, from its top left. */
    juce::Rectangle<float> designArea() const { return { 0.0f, 0.0f, (float) designSize.x * design.scale, (float) designSize.y * design.scale }; }

    /** The size the panel takes at its scale. */
    void setDesignSize() { setSize ((int) ((float) designSize.x * design.scale), (int) ((float) designSize.y * design.scale)); }

    void paint (juce::Graphics& g) override { paintBackground (g); }

    /** The frame around the control that has the keyboard. */
    void paintOverChildren (juce::Graphics& g) override
    {
        if (focusFrames == FocusFrames::painted)
            FocusOutlines::paint (g, *this);
    }

    /** A screen reader reads a panel that is a focus container as a group
        of its controls; a window's content is passed by, its controls read
        as the window's own.
    */
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        if (! isFocusContainer())
            return createIgnoredAccessibilityHandler (*this);

        return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::group);
    }

protected:
    void paintBackground (juce::Graphics& g)
    {
        if (background.isValid())
            background.draw (g, designArea());
    }

    /** The background of a panel taller than its design: the picture's row
        at stretchRow (design units) fills the extra height, what lies below
        it moves down.
    */
    void paintBackgroundStretched (juce::Graphics& g, int stretchRow, int extraHeight)
    {
        if (! background.isValid() || extraHeight <= 0)
            return paintBackground (g);

        const auto s = design.scale;
        const auto w = (float) designSize.x;
        const auto row = (float) stretchRow;
        const auto below = (float) designSize.y - row - 1.0f;
        // The stretched row first and a little beyond its place, so that the
        // edges of the parts drawn over it leave no seam.
        background.draw (g, { 0.0f, (row - 2.0f) * s, w * s, (5.0f + (float) extraHeight) * s }, { 0.0f, row, w, 1.0f });
        background.draw (g, { 0.0f, 0.0f, w * s, row * s }, { 0.0f, 0.0f, w, row });
        background.draw (g, { 0.0f, (row + 1.0f + (float) extraHeight) * s, w * s, below * s }, { 0.0f, row + 1.0f, w, below });
    }

    /** Places every child but those skipped where the table puts its name
        (seen from origin, the panel's own place in the table's frame).
    */
    template <size_t N>
    void placeChildren (const DesignLayout::Items<N>& items, juce::Point<int> origin = {}, std::initializer_list<const juce::Component*> skipped = {})
    {
        for (auto* child : getChildren())
            if (std::find (skipped.begin(), skipped.end(), child) == skipped.end())
                child->setBounds (design.scaled (DesignLayout::boundsOf (items, child->getName().toRawUTF8())) - origin);
    }

    const DesignContext design;
    const juce::Point<int> designSize;
    const FocusFrames focusFrames;
    DesignPicture background;
};

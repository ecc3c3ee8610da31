/*
 * Marks focusable controls with a property, paints a frame around the focused control only when it
 * carries that mark, and sets Tab order by rows. Call enable after the children exist, paint from
 * the root's paintOverChildren, and orderByRows after the children have their bounds.
 */
#include "FocusOutlines.h"

#include "ProductPalette.h"

namespace FocusOutlines
{
namespace
{
const juce::Identifier framedProperty ("focusFrame");

// Safe for a null component; a component that was never marked reads as false.
bool isFramed (const juce::Component* c)
{
    return c != nullptr && (bool) c->getProperties().getWithDefault (framedProperty, false);
}

} // namespace

void enable (juce::Component& root)
{
    // The lambda is held in a std::function so it can call itself. It marks controls at every
    // depth, including those nested inside other controls.
    std::function<void (juce::Component&)> mark = [&] (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            // Only controls wanting focus at the time of the call are marked; those added or
            // changed later are not.
            if (child->getWantsKeyboardFocus())
                child->getProperties().set (framedProperty, true);

            mark (*child);
        }
    };

    mark (root);
}

void paint (juce::Graphics& g, juce::Component& root)
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();

    // isParentOf checks at any depth, so a control nested in a sub-panel is still framed by the
    // window.
    if (! isFramed (focused) || ! root.isParentOf (focused) || ! focused->isShowing())
        return;

    // Inside the control's own bounds: a control repaints itself when it
    // gains or loses the keyboard, and that repaints its frame too.
    const auto area = root.getLocalArea (focused, focused->getLocalBounds()).toFloat().reduced (thickness / 2.0f);
    g.setColour (ProductPalette::focusFrame);
    g.drawRoundedRectangle (area, 4.0f, thickness);
}

void orderByRows (juce::Component& parent, int rowTolerance)
{
    std::vector<juce::Component*> controls;

    // Containers with children are ordered along with controls, so a nested panel takes its place
    // in the sequence.
    for (auto* child : parent.getChildren())
        if (child->getWantsKeyboardFocus() || child->getNumChildComponents() > 0)
            controls.push_back (child);

    std::sort (controls.begin(), controls.end(), [] (const juce::Component* a, const juce::Component* b)
               { return a->getBounds().getCentreY() < b->getBounds().getCentreY(); });

    // Rows from the top; within a row, left to right.
    std::vector<std::vector<juce::Component*>> rows;

    for (auto* control : controls)
    {
        // Each control is compared with the first member of its row, so a row cannot creep
        // downward. With a tolerance of 40, centres 10, 45 and 60 give two rows: 10 and 45
        // together, then 60, since 60 − 10 = 50.
        if (rows.empty() || control->getBounds().getCentreY() - rows.back().front()->getBounds().getCentreY() > rowTolerance)
            rows.emplace_back();

        rows.back().push_back (control);
    }

    // Starts at 1 because an explicit focus order of 0 means none is set.
    int order = 1;

    for (auto& row : rows)
    {
        std::sort (row.begin(), row.end(), [] (const juce::Component* a, const juce::Component* b)
                   { return a->getX() < b->getX(); });

        for (auto* control : row)
            control->setExplicitFocusOrder (order++);
    }
}
} // namespace FocusOutlines

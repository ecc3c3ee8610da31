#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The product's sign of which control has the keyboard: a light rounded
    frame around it, painted by the window it sits in over its children.

    (The framework's own focus outline adds a component above the focused
    control at each change of focus, and repainting the window at each change
    did no better: in both cases a click that came meanwhile was now and then
    lost. The window paints the frame when the control repaints itself.)
*/
namespace FocusOutlines
{
/** Marks every control under root that can take the keyboard. */
void enable (juce::Component& root);

/** Paints the frame of the focused control, if it is one of root's marked
    controls; called from root's paintOverChildren.
*/
void paint (juce::Graphics& g, juce::Component& root);

/** Gives the children of parent that take the keyboard a Tab order that
    reads the panel as a person does: row by row (controls whose middles lie
    within rowTolerance of each other share a row), left to right. Called
    once the children have their bounds.
*/
void orderByRows (juce::Component& parent, int rowTolerance = 40);

/** The frame's width, in pixels, inside the control's bounds. */
constexpr float thickness = 2.0f;
} // namespace FocusOutlines

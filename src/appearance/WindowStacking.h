#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps a box above the window it belongs to, and only above that: the
    window system treats it as that window's dialog (it stays over it, moves
    to the front with it, and never floats over other programs' windows).
*/
namespace WindowStacking
{
/** Makes the box, which must be on screen, a dialog of owner's window. */
void keepAboveOwner (juce::Component& box, juce::Component& owner);
} // namespace WindowStacking

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Runs work once the drag that just dropped has left the screen: the drop
    callback comes while the drag's label is still fading out, and a box
    opened there would show under it. The work is skipped when the
    component it belongs to is deleted first.
*/
void afterDragEnds (juce::Component& owner, std::function<void()> work);

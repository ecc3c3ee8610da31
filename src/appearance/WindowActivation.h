#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps the framework's idea of whether the editor is the active
    application in step with the window system.

    After a dialog closed with the keyboard, the framework was seen to go on
    believing another program active although the window system had given
    the keyboard back to the editor's window. It then closes the next popup
    list the moment it opens (it takes the editor for a background program),
    so the click seems ignored, until the keyboard focus next changes. This
    tells the framework again, when the window system says one of the
    editor's windows has the keyboard.
*/
namespace WindowActivation
{
/** If the window system's keyboard focus is on the window of component, and
    the framework believes another program active, corrects the framework.
    Does nothing when the component is not on screen.
*/
void refresh (juce::Component& component);
} // namespace WindowActivation

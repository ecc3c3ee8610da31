// Compiled as the GUI-free core's own sources are, by the test
// Layering.GuiFreeCoreRefusesGuiModules, which expects the build to stop
// here. It includes the core's headers first, as a file of src/session would.
#include "session/EditorSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

int guiIncludeProbe()
{
    return juce::Colours::black.getAlpha();
}

// Compiled as the sources of one layer of the GUI-free core are, by the test
// Layering.GuiFreeCoreRefusesGuiModules, which expects the build to stop
// here. It includes that layer's headers first, as a file of the layer would.
#if defined(VANDORIUM_PROBED_LAYER_platform)
#include "platform/SafeFileReader.h"
#elif defined(VANDORIUM_PROBED_LAYER_model)
#include "model/BXVandoriumLibrary.h"
#elif defined(VANDORIUM_PROBED_LAYER_device)
#include "device/DeviceLink.h"
#else
#include "session/EditorSession.h"
#endif

#include <juce_gui_basics/juce_gui_basics.h>

int guiIncludeProbe()
{
    return juce::Colours::black.getAlpha();
}

// The tests that need a real desktop: windows on a display with a window
// manager, keys sent to whatever has the keyboard. run-under-desktop.sh
// starts one; the folders point into a temporary folder as in every test.

#include "support/TempFolder.h"

#include "model/AppFolders.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI framework;

    TempFolder processFolders;
    auto folders = processFolders.folders();
    folders.resources = juce::File (VANDORIUM_BUILT_RESOURCES);
    AppFolders::substitute (folders);

    return RUN_ALL_TESTS();
}

#include "appearance/DesignPicture.h"
#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

// Drawn at two and three times the design's pixels, every picture of the
// main window comes from a density at least that fine: none is shown scaled
// up from a smaller one, and the knobs are shapes that need no picture.
TEST (ZoomedDrawing, TheMainWindowAtTwiceAndThreeTimesItsPixelsUsesPicturesThatFine)
{
    EditorTestRig rig;
    auto& main = *rig.main;

    for (const auto* view : { "Basic View", "Advanced View", "Global View" })
    {
        rig.control<juce::ToggleButton> (view).setToggleState (true, juce::sendNotificationSync);

        for (const auto scale : { 1.0f, 2.0f, 3.0f })
        {
            const auto before = DesignPicture::getUpscaledDrawings();
            const auto image = main.createComponentSnapshot (main.getLocalBounds(), true, scale);
            EXPECT_EQ (image.getWidth(), juce::roundToInt ((float) main.getWidth() * scale));
            EXPECT_EQ (DesignPicture::getUpscaledDrawings(), before) << view << " at " << scale;
        }
    }

    // A header button's picture was drawn at the finest scale asked.
    auto* save = DesignPicture::attachedTo (rig.control<juce::Button> ("Save Preset"));
    ASSERT_NE (save, nullptr);
    EXPECT_EQ (save->getDrawnDensity(), 3);
}

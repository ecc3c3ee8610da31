#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

// The view switches and the preset lists say what they are for, whether the
// instrument's bank was read or not.
TEST (ViewAndListTooltips, EverySwitchAndPresetListExplainsItself)
{
    for (const auto knownBank : { true, false })
    {
        EditorTestRig rig (knownBank);

        for (const auto* name : { "Basic View", "Advanced View", "Global View", "Library Presets", "Vandorium Presets" })
        {
            auto* client = dynamic_cast<juce::SettableTooltipClient*> (&rig.control<juce::Component> (name));
            ASSERT_NE (client, nullptr) << name;
            const auto tip = client->getTooltip();
            EXPECT_TRUE (tip.isNotEmpty()) << name << (knownBank ? " (bank read)" : " (bank never read)");
            EXPECT_LE (tip.length(), 120) << name;
        }
    }
}

#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

// While LOW NOTE or HIGH NOTE turns, the name display names the note, as the
// knobs' own read-outs do, not the number the instrument receives.
TEST (NoteKnobDisplay, TheNameDisplayNamesTheNote)
{
    EditorTestRig rig;
    auto& header = rig.control<HeaderComponent> ("Header");

    const struct
    {
        const char* knob;
        int value;
        const char* caption;
        const char* shown;
    } cases[] = {
        { "Low Note", 24, "LOW NOTE", "C1" },
        { "Low Note", 37, "LOW NOTE", "C#2" },
        { "High Note", 60, "HIGH NOTE", "C4" },
        { "High Note", 86, "HIGH NOTE", "D6" },
    };

    for (const auto& c : cases)
    {
        auto& knob = rig.knob (c.knob);
        knob.setValue (c.value, juce::sendNotificationSync);
        rig.main->showValueOf (knob);
        EXPECT_EQ (header.getStateText(), c.caption) << c.knob << " " << c.value;
        EXPECT_EQ (header.getDisplayedText(), c.shown) << c.knob << " " << c.value;

        // The same note as the knob's own read-out beside it.
        const auto readOut = rig.label (juce::String (c.knob) + " Label").getText();
        EXPECT_EQ (readOut.fromFirstOccurrenceOf (":", false, false).removeCharacters (" "), c.shown) << readOut;
    }
}

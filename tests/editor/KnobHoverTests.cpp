#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
juce::MouseEvent pointerOn (juce::Component& component)
{
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> centre { component.getWidth() / 2.0f, component.getHeight() / 2.0f };
    return { juce::Desktop::getInstance().getMainMouseSource(), centre, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, centre, now, 0, false };
}
} // namespace

// Under Wine the window hears nothing when the pointer leaves it straight
// from a knob: the knob's value must still give way to the preset's name.
TEST (KnobHover, TheValueGivesWayToTheNameOnceThePointerIsOffTheKnobWithoutAnExit)
{
    EditorTestRig rig;
    auto& knob = rig.volumeKnob();
    auto& watch = rig.main->getKnobPointerWatch();
    auto pointer = knob.getScreenBounds().getCentre().toFloat();
    watch.setPointerPosition ([&pointer]
                              { return pointer; });

    juce::MouseListener& window = *rig.main;
    window.mouseEnter (pointerOn (knob));
    EXPECT_EQ (rig.nameDisplay().getText(), "47 %");

    // Still over the knob: the value stays.
    watch.check();
    EXPECT_EQ (rig.nameDisplay().getText(), "47 %");

    pointer = { -20.0f, -20.0f };
    watch.check();
    EXPECT_EQ (rig.nameDisplay().getText(), "NEW PRESET");
    EXPECT_FALSE (watch.isWatching());
}

TEST (KnobHover, AnExitThatCameEndsTheWatch)
{
    EditorTestRig rig;
    auto& knob = rig.volumeKnob();
    juce::MouseListener& window = *rig.main;

    window.mouseEnter (pointerOn (knob));
    EXPECT_TRUE (rig.main->getKnobPointerWatch().isWatching());

    window.mouseExit (pointerOn (knob));
    EXPECT_FALSE (rig.main->getKnobPointerWatch().isWatching());
    EXPECT_EQ (rig.nameDisplay().getText(), "NEW PRESET");
}

TEST (KnobHover, AHiddenKnobCountsAsLeft)
{
    EditorTestRig rig;
    auto& knob = rig.knob ("Filter Resonance");
    auto& watch = rig.main->getKnobPointerWatch();
    watch.setPointerPosition ([&knob]
                              { return knob.getScreenBounds().getCentre().toFloat(); });

    juce::MouseListener& window = *rig.main;
    window.mouseEnter (pointerOn (knob));
    ASSERT_NE (rig.nameDisplay().getText(), "NEW PRESET");

    // Another view shown from the keyboard while the pointer rests there.
    rig.basicView().setVisible (false);
    watch.check();
    EXPECT_EQ (rig.nameDisplay().getText(), "NEW PRESET");
}

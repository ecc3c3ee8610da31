/*
 * Checks that the window's key mappings send the desktop's zoom keys to its zoom actions. Each
 * action is replaced by a lambda that records a word, each key is pressed through the command
 * manager's key mappings, and the words must match the expected action. The test also checks that
 * '=' without the command modifier maps to no command, and that Fit to Screen runs when invoked
 * directly.
 */
#include "editor/EditorCommands.h"
#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

TEST (ZoomCommands, TheDesktopsZoomKeysRunTheWindowsZoom)
{
    EditorTestRig rig;
    juce::StringArray ran;
    auto& actions = rig.main->getCommands().actions();
    // With the actions replaced, the test sees which command ran without zooming the window.
    actions.zoomIn = [&ran]
    { ran.add ("in"); };
    actions.zoomOut = [&ran]
    { ran.add ("out"); };
    actions.actualSize = [&ran]
    { ran.add ("actual"); };
    actions.fitToScreen = [&ran]
    { ran.add ("fit"); };

    const auto ctrl = juce::ModifierKeys::commandModifier;
    const auto shift = juce::ModifierKeys::shiftModifier;
    const struct
    {
        juce::KeyPress key;
        const char* action;
    } cases[] = {
        { juce::KeyPress ('=', ctrl, '='), "in" },
        { juce::KeyPress ('+', ctrl, '+'), "in" },
        { juce::KeyPress ('+', ctrl | shift, '+'), "in" },
        { juce::KeyPress ('-', ctrl, '-'), "out" },
        { juce::KeyPress (juce::KeyPress::numberPadSubtract, ctrl, '-'), "out" },
        { juce::KeyPress ('0', ctrl, '0'), "actual" },
    };

    auto* keys = rig.main->getCommandManager().getKeyMappings();

    for (const auto& c : cases)
    {
        ran.clear();
        // keyPressed is true only when a mapping took the key; ran must then hold exactly one
        // word, the expected one.
        EXPECT_TRUE (keys->keyPressed (c.key, rig.main.get())) << c.key.getTextDescription();
        EXPECT_EQ (ran, juce::StringArray (c.action)) << c.key.getTextDescription();
    }

    // Without Ctrl the keys are the controls' own.
    EXPECT_EQ (keys->findCommandForKeyPress (juce::KeyPress ('=', 0, '=')), 0);

    // Fit to Screen has no key: the menu runs it.
    ran.clear();
    // Passing false runs the command synchronously, so its word is recorded before the check
    // below.
    rig.main->getCommandManager().invokeDirectly (EditorCommands::fitToScreen, false);
    EXPECT_EQ (ran, juce::StringArray ("fit"));
}

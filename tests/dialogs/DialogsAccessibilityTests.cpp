// The settings dialog, the quick start guide and the message boxes as a
// screen reader reads them.

#include "dialogs/JuceUserDialogs.h"
#include "dialogs/QuickStartDialog.h"
#include "dialogs/SettingsDialog.h"
#include "support/AccessibilityWalk.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
using Role = juce::AccessibilityRole;

// Holds a settings object loaded from temporary folders, scripted dialogs and the switches that
// bind both. Members are built in declaration order, so temp, settings and dialogs exist before
// switches takes them. The constructor body loads the settings only after every member is built.
struct ReaderSwitchesRig
{
    ReaderSwitchesRig() { settings.load (temp.folders()); }

    TempFolder temp;
    EditorSettings settings;
    ScriptedDialogs dialogs;
    SettingsSwitches switches { settings, dialogs };
};

// Joins the walk's problem lines with newlines so a failing expectation prints them all.
juce::String join (const juce::StringArray& lines) { return lines.joinIntoString ("\n"); }
} // namespace

// Walks the settings dialog and then the quick start guide, each in a headless window. Expects no
// problems, each caption exactly once in the given role, and a reading order equal to the Tab
// order.
TEST (DialogsAccessibility, TheSettingsAndTheGuideReadTheirCaptions)
{
    ReaderSwitchesRig rig;
    SettingsDialog settings (rig.switches, "v1.1.0");
    HeadlessWindow settingsWindow (settings, "Settings");
    const auto tree = AccessibilityWalk::walk (settingsWindow);

    // Printing the tree is opt-in through the environment variable and changes nothing the test
    // checks.
    if (std::getenv ("VANDORIUM_PRINT_TREE") != nullptr)
        std::cout << AccessibilityWalk::dump (*settingsWindow.getAccessibilityHandler());
    EXPECT_TRUE (tree.problems.isEmpty()) << join (tree.problems);

    for (const auto* title : { "VANDORIUM USER MANUAL", "QUICK START GUIDE", "EDITOR USER MANUAL" })
        EXPECT_EQ (tree.find (Role::button, title).size(), 1u) << title;

    for (const auto* title : { "SHOW QUICK START GUIDE AT START-UP", "SHOW TOOLTIPS" })
        EXPECT_EQ (tree.find (Role::toggleButton, title).size(), 1u) << title;

    // The expected value follows the loaded showTooltips setting, On when true and Off when false,
    // so the check holds whatever the settings started with.
    EXPECT_EQ (AccessibilityWalk::valueOf (*tree.find (Role::toggleButton, "SHOW TOOLTIPS").front()), rig.settings.showTooltips ? "On" : "Off");
    // Reading the walked tree in the order of the Tab-focusable controls must give back that same
    // order, so a screen reader meets them as Tab does.
    EXPECT_EQ (AccessibilityWalk::readingOrder (tree, AccessibilityWalk::tabOrder (settingsWindow)), AccessibilityWalk::tabOrder (settingsWindow));

    QuickStartDialog guide (rig.switches);
    HeadlessWindow guideWindow (guide, "Quick Start Guide");
    const auto guideTree = AccessibilityWalk::walk (guideWindow);
    EXPECT_TRUE (guideTree.problems.isEmpty()) << join (guideTree.problems);
    EXPECT_EQ (guideTree.find (Role::toggleButton, "SHOW THIS GUIDE AT START-UP").size(), 1u);
}

TEST (DialogsAccessibility, MessageBoxesReadTheirMessageAndButtons)
{
    HeadlessScreen screen;
    JuceUserDialogs dialogs;

    {
        // The notice's first argument becomes the box's accessible title rather than a static
        // text, as the last check shows, while the message reads as static text.
        auto box = dialogs.makeNoticeBox ("Library", "The library could not be saved.");
        HeadlessWindow window (*box, "Notice");
        const auto tree = AccessibilityWalk::walk (window);
        EXPECT_TRUE (tree.problems.isEmpty()) << join (tree.problems);
        EXPECT_EQ (tree.find (Role::button, "OK").size(), 1u);
        EXPECT_EQ (tree.find (Role::staticText, "The library could not be saved.").size(), 1u);
        EXPECT_EQ (box->getAccessibilityHandler()->getTitle(), "Library");
    }

    {
        auto box = dialogs.makeConfirmationBox ("Delete WINE PAD?");
        HeadlessWindow window (*box, "Confirmation");
        const auto tree = AccessibilityWalk::walk (window);
        EXPECT_TRUE (tree.problems.isEmpty()) << join (tree.problems);
        EXPECT_EQ (tree.find (Role::button, "YES").size(), 1u);
        EXPECT_EQ (tree.find (Role::button, "NO").size(), 1u);
    }

    {
        // Each string in the list becomes a button with that exact caption.
        auto box = dialogs.makeChoiceBox ("Unsaved", "Save the library first?", { "Save", "Discard", "Cancel" });
        HeadlessWindow window (*box, "Choice");
        const auto tree = AccessibilityWalk::walk (window);
        EXPECT_TRUE (tree.problems.isEmpty()) << join (tree.problems);

        for (const auto* title : { "Save", "Discard", "Cancel" })
            EXPECT_EQ (tree.find (Role::button, title).size(), 1u) << title;
    }

    {
        // The arguments go in the order the checks below bear out: the box title, the message, the
        // field's title and its starting text.
        auto box = dialogs.makePromptBox ("Save Preset", "Name of the preset", "Preset name", "WINE PAD");
        HeadlessWindow window (*box, "Prompt");
        const auto tree = AccessibilityWalk::walk (window);
        EXPECT_TRUE (tree.problems.isEmpty()) << join (tree.problems);

        if (std::getenv ("VANDORIUM_PRINT_TREE") != nullptr)
            std::cout << AccessibilityWalk::dump (*window.getAccessibilityHandler());

        const auto fields = tree.find (Role::editableText, "Preset name");
        // Asserted rather than expected, so fields.front() below is never taken from an empty
        // list.
        ASSERT_EQ (fields.size(), 1u);
        EXPECT_EQ (AccessibilityWalk::valueOf (*fields.front()), "WINE PAD");
        ASSERT_EQ (tree.find (Role::staticText, "Name of the preset").size(), 1u);
        ASSERT_EQ (tree.find (Role::button, "OK").size(), 1u);
        ASSERT_EQ (tree.find (Role::button, "Cancel").size(), 1u);

        // The box, then its message, the field and the buttons.
        const auto at = [&tree] (const juce::AccessibilityHandler* handler)
        { return std::find (tree.handlers.begin(), tree.handlers.end(), handler) - tree.handlers.begin(); };
        // Pairs with the lambda above, which returns a handler's index in walk order, or the
        // list's size when the handler is absent.
        const auto message = tree.find (Role::staticText, "Name of the preset").front();
        ASSERT_FALSE (tree.handlers.empty());
        // The walk starts at the box itself, which reads as a dialog window titled with the box's
        // title.
        EXPECT_EQ (tree.handlers[0]->getRole(), Role::dialogWindow);
        EXPECT_EQ (tree.handlers[0]->getTitle(), "Save Preset");
        EXPECT_LT (at (message), at (fields.front()));

        // Each button must come after the field, so the field is read before OK and Cancel.
        for (const auto* button : { "OK", "Cancel" })
            EXPECT_LT (at (fields.front()), at (tree.find (Role::button, button).front())) << button;
    }
}

// The library manager as a screen reader reads it: every button, list, row
// and the search field titled, in the Tab order.

#include "editor/FindComponent.h"
#include "librarymanager/LibraryManagerComponent.h"
#include "support/AccessibilityWalk.h"
#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
using Role = juce::AccessibilityRole;

// ManagerReaderRig opens the manager on a session whose library MINE holds three presets. It puts
// the manager in a HeadlessWindow titled "Library Manager", so every walk starts from a top-level
// window, as a screen reader's does.
struct ManagerReaderRig : EditorTestRig
{
    ManagerReaderRig()
    {
        useLibrary ("MINE", presetsNamed ("MINE ", 3));
        manager = std::make_unique<LibraryManagerComponent> (*session);
        window = std::make_unique<HeadlessWindow> (*manager, "Library Manager");
    }

    // The window is released first and then the manager. The window was handed the manager by
    // reference when it was built.
    ~ManagerReaderRig()
    {
        window = nullptr;
        manager = nullptr;
    }

    // The name is the component's own name, such as "Libraries", not the title the reader hears
    // ("LIBRARIES").
    juce::ListBox& list (const char* name) { return *findComponent<juce::ListBox> (*manager, name); }

    std::unique_ptr<LibraryManagerComponent> manager;
    std::unique_ptr<HeadlessWindow> window;
};
} // namespace

TEST (LibraryManagerAccessibility, EveryControlHasATitleARoleAndAValue)
{
    ManagerReaderRig rig;
    const auto tree = AccessibilityWalk::walk (*rig.window);
    EXPECT_TRUE (tree.problems.isEmpty()) << tree.problems.joinIntoString ("\n");

    // Each of the six captions must name exactly one button: a missing title gives zero and a
    // doubled one gives two.
    for (const auto* title : { "NEW", "RENAME", "DELETE", "LOAD", "SAVE", "SEND" })
        EXPECT_EQ (tree.find (Role::button, title).size(), 1u) << title;

    EXPECT_EQ (tree.find (Role::list, "LIBRARIES").size(), 1u);
    EXPECT_EQ (tree.find (Role::list, "PRESETS").size(), 1u);
    EXPECT_EQ (tree.find (Role::editableText, "FIND PRESET").size(), 1u);

    // The captions are read once, as the buttons' titles.
    EXPECT_TRUE (tree.find (Role::label, "NEW").empty());

    // A button without its title is named with its place.
    auto& newButton = *findComponent<juce::Button> (*rig.manager, "New");
    // With New's title cleared, the walk must report exactly one problem. That problem gives the
    // component's name, its class, its bounds and the reason.
    newButton.setTitle ({});
    const auto untitled = AccessibilityWalk::walk (*rig.window);
    ASSERT_EQ (untitled.problems.size(), 1) << untitled.problems.joinIntoString ("\n");
    EXPECT_EQ (untitled.problems[0], "\"New\" (LibraryManagerButtons::KeyButton) at 44,82 93x46: no title");
}

// Prints the tree (run with --gtest_also_run_disabled_tests).
TEST (LibraryManagerAccessibility, DISABLED_PrintTree)
{
    ManagerReaderRig rig;
    std::cout << AccessibilityWalk::dump (*rig.window->getAccessibilityHandler());
}

TEST (LibraryManagerAccessibility, RowsReadTheirShownText)
{
    ManagerReaderRig rig;
    const auto mine = rig.manager->getLibraryRowOf ("MINE");
    ASSERT_GE (mine, 1);
    const auto tree = AccessibilityWalk::walk (*rig.window);

    const auto libraryRows = tree.rowsOf (rig.list ("Libraries"));
    ASSERT_GT ((int) libraryRows.size(), mine);
    EXPECT_EQ (libraryRows[0]->getTitle(), "ALL");
    EXPECT_EQ (libraryRows[(size_t) mine]->getTitle(), "MINE");
    EXPECT_TRUE (libraryRows[(size_t) mine]->getCurrentState().isSelected());

    auto& presets = rig.list ("Presets");
    const auto presetRows = tree.rowsOf (presets);
    ASSERT_EQ (presetRows.size(), 3u);
    // This is the text the preset list shows for its first row. The row's accessible title must
    // equal it word for word.
    const auto shown = dynamic_cast<PresetListBoxModel*> (presets.getModel())->rowText (0);
    EXPECT_EQ (presetRows[0]->getTitle(), shown);
    EXPECT_TRUE (shown.contains ("MINE ")) << shown;
}

TEST (LibraryManagerAccessibility, AScreenReaderMeetsTheControlsInTheTabOrder)
{
    ManagerReaderRig rig;
    const auto tabOrder = AccessibilityWalk::tabOrder (*rig.manager);
    // Fewer than eight stops would make the order check below too weak to mean much. readingOrder
    // must give the Tab order back unchanged.
    ASSERT_GE (tabOrder.size(), 8u);
    EXPECT_EQ (AccessibilityWalk::readingOrder (AccessibilityWalk::walk (*rig.window), tabOrder), tabOrder);
}

// The main window as a screen reader reads it: the framework's accessibility
// tree of every view, walked from the window down, has a title, a role and a
// value for every control, in the Tab order, with the editor's own words.

#include "model/WaveformTable.h"
#include "support/AccessibilityWalk.h"
#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
using Role = juce::AccessibilityRole;

// Adds a headless window titled for the main window to the editor rig. The base is built first, so
// main already exists when the window member takes it.
struct ReaderRig : EditorTestRig
{
    ReaderRig()
    {
        // A waveform that scans: the scan knobs are enabled, so read too.
        for (int i = 0; i < (int) WaveformTable::waveforms.size(); ++i)
        {
            // Selects the first waveform that scans; if none does, the waveform is left as loaded.
            if (WaveformTable::scans (i))
            {
                list ("Waveform").setSelectedItemIndex (i, juce::sendNotificationSync);
                break;
            }
        }
    }

    // Sets the view's switch synchronously, so the view has changed before the next walk.
    void showView (const char* switchName) { control<juce::ToggleButton> (switchName).setToggleState (true, juce::sendNotificationSync); }

    HeaderComponent& header() { return control<HeaderComponent> ("Header"); }

    HeadlessWindow window { *main, "Vandorium Editor" };
};

// Switch names of the three views, in the order the tests walk them.
const char* const viewSwitches[] = { "Basic View", "Advanced View", "Global View" };

juce::String join (const juce::StringArray& lines) { return lines.joinIntoString ("\n"); }
} // namespace

// For each view, checks the controls every view shares, then the view-specific combo boxes and
// knobs of the basic and global views.
TEST (Accessibility, EveryControlOfEveryViewHasATitleARoleAndAValue)
{
    ReaderRig rig;

    for (const auto* view : viewSwitches)
    {
        SCOPED_TRACE (view);
        rig.showView (view);
        const auto tree = AccessibilityWalk::walk (rig.window);
        EXPECT_TRUE (tree.problems.isEmpty()) << join (tree.problems);

        // The header, the lists and the view switch are in every view.
        for (const auto* title : { "SAVE", "DELETE", "QUICK SAVE", "LIBRARY MANAGER", "Sync" })
            EXPECT_EQ (tree.find (Role::button, title).size(), 1u) << title;

        for (const auto* title : { "BASIC", "ADVANCED", "GLOBAL" })
            EXPECT_EQ (tree.find (Role::radioButton, title).size(), 1u) << title;

        // The advanced view reads two VOLUME sliders; the other views read one.
        EXPECT_EQ (tree.find (Role::slider, "VOLUME").size(), juce::String (view) == "Advanced View" ? 2u : 1u);
        EXPECT_EQ (tree.find (Role::editableText, "PRESET NAME").size(), 1u);
        EXPECT_EQ (tree.find (Role::list, "LIBRARY").size(), 1u);
        EXPECT_EQ (tree.find (Role::list, "VANDORIUM").size(), 1u);
    }

    rig.showView ("Basic View");
    const auto basic = AccessibilityWalk::walk (rig.window);

    for (const auto* title : { "SCALE", "ROOT NOTE", "WAVEFORM", "FILTER TYPE", "EFFECT" })
        EXPECT_EQ (basic.find (Role::comboBox, title).size(), 1u) << title;

    for (const auto* title : { "PITCH CORRECT", "SCAN RATE", "SCAN AMOUNT", "SCAN POSITION", "CUTOFF", "RESONANCE", "PITCH TRACK", "DELAY TIME", "FEEDBACK", "MIX" })
        EXPECT_EQ (basic.find (Role::slider, title).size(), 1u) << title;

    rig.showView ("Global View");
    const auto global = AccessibilityWalk::walk (rig.window);

    for (const auto* title : { "MASTER VOLUME", "LOW NOTE", "HIGH NOTE" })
        EXPECT_EQ (global.find (Role::slider, title).size(), 1u) << title;
}

// Prints the tree of every view (run with --gtest_also_run_disabled_tests).
TEST (Accessibility, DISABLED_PrintTree)
{
    ReaderRig rig;

    for (const auto* view : viewSwitches)
    {
        rig.showView (view);
        std::cout << view << ":\n"
                  << AccessibilityWalk::dump (*rig.window.getAccessibilityHandler());
    }
}

// Clearing one control's title must leave exactly one problem, which names the control by its
// name, class, position and size.
TEST (Accessibility, AControlWithoutATitleIsNamedWithItsPlace)
{
    ReaderRig rig;

    // One of each kind of control the editor reads its own way.
    const struct
    {
        // Component name used to find the control.
        const char* name;
        // The exact problem line the walk must report once the control's title is empty.
        const char* named;
    } cases[] = {
        { "Filter Cutoff", "\"Filter Cutoff\" (juce::Slider) at 612,444 100x100: no title" },
        { "Scale", "\"Scale\" (LcdList) at 464,181 112x38: no title" },
        { "Save Preset", "\"Save Preset\" (CommandButton) at 22,287 92x46: no title" },
        { "Preset Name", "\"Preset Name\" (HeaderComponent::NameDisplay) at 37,176 232x48: no title" },
        { "Basic View", "\"Basic View\" (juce::ToggleButton) at 456,77 58x59: no title" },
        { "Vandorium Presets", "\"Vandorium Presets\" (BXListBox) at 228,369 175x352: no title" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto& control = rig.control<juce::Component> (c.name);
        const auto title = control.getTitle();
        // The title is restored at the end of the case, so each walk sees only this one control
        // without a title.
        control.setTitle ({});

        const auto tree = AccessibilityWalk::walk (rig.window);
        ASSERT_EQ (tree.problems.size(), 1) << join (tree.problems);
        EXPECT_EQ (tree.problems[0], c.named);
        control.setTitle (title);
    }
}

// Checks that each knob reads its value as the header's name display shows it. Also checks that
// lists, the name display and command buttons read their title, value and actions.
TEST (Accessibility, KnobsReadTheNameDisplaysWordsAndListsTheirChoice)
{
    ReaderRig rig;
    // Both values are checked again at the end: 101 for the cutoff against the parameter table's
    // text, and 37 for the low note as C#2.
    rig.knob ("Filter Cutoff").setValue (101, juce::sendNotificationSync);
    rig.knob ("Low Note").setValue (37, juce::sendNotificationSync);

    // Every knob of the sound reads as the name display shows its value.
    for (const auto& parameter : ParameterTable::parameters())
    {
        // Parameters with no knob of that name in the main component are skipped.
        auto* knob = findComponent<juce::Slider> (*rig.main, parameter.controlName);

        if (knob == nullptr)
            continue;

        SCOPED_TRACE (parameter.controlName);
        // Shows the view that holds the knob: advanced if the advanced view contains it, global if
        // the global view does, otherwise basic.
        rig.showView (rig.advancedView().isParentOf (knob) ? "Advanced View" : rig.globalView().isParentOf (knob) ? "Global View"
                                                                                                                  : "Basic View");
        auto* handler = knob->getAccessibilityHandler();
        ASSERT_NE (handler, nullptr);
        EXPECT_EQ (handler->getRole(), Role::slider);

        // showValueOf puts the knob's value in the header, and the handler's value must match that
        // text. Clearing the display keeps each knob's check apart.
        rig.main->showValueOf (*knob);
        EXPECT_EQ (AccessibilityWalk::valueOf (*handler), rig.header().getDisplayedText());
        rig.header().clearDisplay();
    }

    rig.showView ("Basic View");
    const auto* cutoff = ParameterTable::find ("Filter Cutoff");
    EXPECT_EQ (AccessibilityWalk::valueOf (*rig.knob ("Filter Cutoff").getAccessibilityHandler()), *ParameterTable::displayText (*cutoff, 101));
    EXPECT_EQ (rig.knob ("Filter Cutoff").getAccessibilityHandler()->getTitle(), "CUTOFF");

    rig.showView ("Global View");
    EXPECT_EQ (AccessibilityWalk::valueOf (*rig.knob ("Low Note").getAccessibilityHandler()), "C#2");

    // A list box reads its caption as its title and its chosen item as its value.
    rig.showView ("Basic View");
    // Item index 2 of the scale list reads DORIAN, as the value check below expects.
    rig.list ("Scale").setSelectedItemIndex (2, juce::sendNotificationSync);
    auto* scale = rig.list ("Scale").getAccessibilityHandler();
    ASSERT_NE (scale, nullptr);
    EXPECT_EQ (scale->getRole(), Role::comboBox);
    EXPECT_EQ (scale->getTitle(), "SCALE");
    EXPECT_EQ (AccessibilityWalk::valueOf (*scale), "DORIAN");

    // The name display is editable text whose value is what it shows.
    auto* name = rig.nameDisplay().getAccessibilityHandler();
    ASSERT_NE (name, nullptr);
    EXPECT_EQ (name->getRole(), Role::editableText);
    EXPECT_EQ (name->getTitle(), "PRESET NAME");
    EXPECT_EQ (AccessibilityWalk::valueOf (*name), rig.header().getDisplayedText());
    // Pressing the name display is offered as an accessibility action.
    EXPECT_TRUE (name->getActions().contains (juce::AccessibilityActionType::press));

    // A command button's description is its tooltip.
    auto& save = rig.button ("Save Preset");
    // Both the description and the help read the button's tooltip.
    EXPECT_EQ (save.getAccessibilityHandler()->getDescription(), save.getTooltip());
    EXPECT_EQ (save.getAccessibilityHandler()->getHelp(), save.getTooltip());
}

TEST (Accessibility, PresetRowsReadTheirShownText)
{
    ReaderRig rig;
    // Puts a library of three presets named with the MINE prefix in place, so the library list has
    // rows to read.
    rig.useLibrary ("MINE", EditorTestRig::presetsNamed ("MINE ", 3));
    const auto tree = AccessibilityWalk::walk (rig.window);

    for (auto* list : { &rig.libraryList(), &rig.deviceList() })
    {
        SCOPED_TRACE (list->getName().toStdString());
        auto* model = dynamic_cast<PresetListBoxModel*> (list->getModel());
        ASSERT_NE (model, nullptr);
        ASSERT_GT (model->getNumRows(), 0);

        const auto rows = tree.rowsOf (*list);
        // At least as many rows must be walked as the model has or the list shows, whichever is
        // fewer. For example, 3 presets with room for more on screen need at least 3.
        ASSERT_GE ((int) rows.size(), std::min (model->getNumRows(), list->getNumRowsOnScreen()));

        for (size_t i = 0; i < rows.size(); ++i)
        {
            // Row i must carry the model's text for row i, so the walked rows follow the model
            // from its first row.
            EXPECT_EQ (rows[i]->getTitle(), model->rowText ((int) i));
            EXPECT_TRUE (rows[i]->getCurrentState().isSelectable());
        }

        // The first row's text begins with 01 and a space.
        EXPECT_TRUE (rows[0]->getTitle().startsWith ("01 ")) << rows[0]->getTitle();
    }
}

TEST (Accessibility, AScreenReaderMeetsTheControlsInTheTabOrder)
{
    ReaderRig rig;

    for (const auto* view : viewSwitches)
    {
        SCOPED_TRACE (view);
        rig.showView (view);
        const auto tabOrder = AccessibilityWalk::tabOrder (rig.window);
        // More than ten controls keeps the order comparison from passing on a near-empty list.
        ASSERT_GT (tabOrder.size(), 10u);
        EXPECT_EQ (AccessibilityWalk::readingOrder (AccessibilityWalk::walk (rig.window), tabOrder), tabOrder);
    }
}

TEST (Accessibility, AScreenReadersPressRunsTheButtonsCommand)
{
    // The framework's own press is a click that the header's buttons do not
    // count as the mouse's; theirs runs the command, as Return does.
    ReaderRig rig;
    auto opened = 0;
    // Counts how often the library manager command runs.
    rig.main->onOpenLibraryManager() = [&opened]
    { ++opened; };

    auto* folder = rig.button ("Folder").getAccessibilityHandler();
    ASSERT_NE (folder, nullptr);
    EXPECT_EQ (folder->getTitle(), "LIBRARY MANAGER");
    // The accessibility press must succeed and run the command exactly once.
    EXPECT_TRUE (folder->getActions().invoke (juce::AccessibilityActionType::press));
    EXPECT_EQ (opened, 1);
}

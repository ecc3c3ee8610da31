/*
 * Tests the help commands: the settings dialog and the ways out of it, the two manuals, the maker
 * website, the logos and the menu. HelpRig writes both manuals into a temporary resource folder.
 * It plugs a HelpCommands built on the rig's settings, scripted dialogs, scripted modal runner and
 * recording opener into the main component. The runner calls its script for each modal dialog and
 * takes the script's return as that dialog's result. The opener records each path or link it is
 * asked to open, and fails once it is given a reason. Each test drives the main component and
 * checks the dialog titles shown, what was opened and the error boxes left.
 */
#include "app/VandoriumEditorApplication.h"
#include "dialogs/HelpCommands.h"
#include "dialogs/QuickStartDialog.h"
#include "dialogs/SettingsDialog.h"
#include "support/EditorTestRig.h"
#include "support/HelpTestDoubles.h"

#include <gtest/gtest.h>

namespace
{
/** The main component with its help commands on scripted dialogs, a
    scripted modal runner and a recording opener; the resource folder is a
    temporary one that holds both manuals.
*/
struct HelpRig
{
    // The resource folder already exists here, since members are built before the constructor body
    // runs. Each manual gets a short text so its file is present.
    HelpRig()
    {
        for (auto* manual : { HelpCommands::instrumentManual, HelpCommands::editorManual })
            resources().getChildFile (manual).replaceWithText ("%PDF-1.4\n");

        editor.main->setHelpCommands (&help);
    }

    // The destructor body runs before any member is destroyed, so the main component lets go of
    // help while help still exists.
    ~HelpRig() { editor.main->setHelpCommands (nullptr); }

    juce::File resources() const { return editor.temp.getRoot().getChildFile ("help resources"); }

    /** A control of the dialog on screen, found by its component name. */
    template <typename ComponentType>
    static ComponentType& controlIn (juce::Component& dialog, const juce::String& name)
    {
        auto* found = findComponent<ComponentType> (dialog, name);

        if (found == nullptr)
            throw std::runtime_error ("no control named " + name.toStdString());

        return *found;
    }

    EditorTestRig editor;
    ScriptedModalRunner runner;
    RecordingOpener opener;
    // The comma expression creates the folder and then yields its path; it relies on editor being
    // declared above this member.
    juce::File resourceFolder = (resources().createDirectory(), resources());
    HelpCommands help { { editor.settings, editor.dialogs, runner, opener, resourceFolder, {} } };
};
} // namespace

TEST (Help, EachWayOutOfTheSettingsDialogCarriesOutItsCommand)
{
    struct Case
    {
        int result;
        juce::StringArray dialogsShown;
        juce::String opened;
    };

    const Case cases[] = {
        { SettingsDialog::openInstrumentManual, { "Settings" }, "Vandorium_Manual_6_25.pdf" },
        { SettingsDialog::openEditorManual, { "Settings" }, "Vandorium_Editor_Manual.pdf" },
        { SettingsDialog::showQuickStartGuide, { "Settings", "Quick Start Guide" }, {} },
        { 0, { "Settings" }, {} }, // close button or Escape
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.result);
        HelpRig rig;
        // Stays -1 unless the script sees a dialog other than Settings.
        int settingsOpenDuringGuide = -1;
        // Settings gets the case's result. Any other title is taken to be the guide, and the count
        // of dialogs open at that moment, less one, is recorded.
        rig.runner.script = [&] (juce::Component& content, const juce::String& title)
        {
            if (title == "Settings")
                return c.result;

            // The settings dialog is closed, not stacked under the guide.
            settingsOpenDuringGuide = rig.runner.openNow - 1;
            EXPECT_NE (dynamic_cast<QuickStartDialog*> (&content), nullptr);
            return 0;
        };

        rig.editor.main->showSettingsDialog();

        EXPECT_EQ (rig.runner.titles(), c.dialogsShown);
        EXPECT_EQ (rig.runner.shown.front().centreAround, rig.editor.main.get());

        // A case with a file expects exactly that file's full path in the resource folder; a case
        // without one expects nothing opened.
        const auto expectedOpened = c.opened.isEmpty() ? juce::StringArray() : juce::StringArray (rig.resources().getChildFile (c.opened).getFullPathName());
        EXPECT_EQ (rig.opener.opened, expectedOpened);

        // Only the guide case records a value, and 0 means the guide was the one dialog open, e.g.
        // openNow of 1 gives 0.
        EXPECT_EQ (settingsOpenDuringGuide, c.result == SettingsDialog::showQuickStartGuide ? 0 : -1);

        // No error box is left, and help no longer reports the dialog as open, whichever way it
        // was left.
        EXPECT_TRUE (rig.editor.dialogs.boxes.empty());
        EXPECT_FALSE (rig.help.isSettingsDialogOpen());
    }
}

TEST (Help, AMissingManualOrATargetTheDesktopCannotShowGetsAnErrorNamingIt)
{
    HelpRig rig;
    rig.resources().getChildFile (HelpCommands::editorManual).deleteFile();

    // Every dialog returns openEditorManual and only Settings is shown, so the missing editor
    // manual is asked for once.
    rig.runner.script = [] (juce::Component&, const juce::String&)
    { return (int) SettingsDialog::openEditorManual; };
    rig.editor.main->showSettingsDialog();

    EXPECT_TRUE (rig.opener.opened.isEmpty()) << "nothing is asked to open a file that is not there";
    ASSERT_EQ (rig.editor.dialogs.boxes.size(), 1u);
    EXPECT_EQ (rig.editor.dialogs.boxes[0].title, "Error");
    EXPECT_TRUE (rig.editor.dialogs.boxes[0].message.contains ("\"Vandorium_Editor_Manual.pdf\""));
    EXPECT_TRUE (rig.editor.dialogs.boxes[0].message.contains (rig.resources().getFullPathName()));

    // A non-empty failure reason makes the opener fail, as the checks below bear out. The existing
    // instrument manual and the website each add an error box, bringing the count from 1 to 3.
    rig.opener.failureReason = "No application is set up on this computer to show it";
    rig.help.openManual (HelpCommands::instrumentManual);
    rig.editor.main->openMakerWebsite();

    ASSERT_EQ (rig.editor.dialogs.boxes.size(), 3u);

    // The boxes follow call order, the manual's error and then the website's; each must name its
    // target and the reason.
    for (const auto& [box, target] : { std::pair { rig.editor.dialogs.boxes[1], rig.resources().getChildFile (HelpCommands::instrumentManual).getFullPathName() },
                                       std::pair { rig.editor.dialogs.boxes[2], juce::String (HelpCommands::makerWebsite) } })
    {
        EXPECT_EQ (box.title, "Error");
        EXPECT_TRUE (box.message.contains (target)) << box.message;
        EXPECT_TRUE (box.message.contains (rig.opener.failureReason)) << box.message;
    }
}

TEST (Help, TheLogosTheMenuAndASecondRequestWhileOpen)
{
    HelpRig rig;
    int reentries = 0, tooltipMatches = 0;

    rig.runner.script = [&] (juce::Component&, const juce::String& title)
    {
        if (title == "Settings")
        {
            // Re-entry through the menu or the logo while the dialog is open.
            EXPECT_FALSE (rig.help.showSettingsDialog (rig.editor.main.get(), [&]
                                                       { ++tooltipMatches; }));
            // While Settings is open, the direct call above is refused without running its
            // callback. This logo click adds no second Settings to the runner's titles.
            rig.editor.click ("Vandorium Logo");
            ++reentries;
        }

        return 0;
    };

    rig.editor.click ("Vandorium Logo");
    EXPECT_EQ (rig.runner.titles(), juce::StringArray ("Settings"));
    EXPECT_EQ (reentries, 1);
    EXPECT_EQ (tooltipMatches, 0);

    rig.editor.click ("Brax Logo");
    EXPECT_EQ (rig.opener.opened, juce::StringArray (HelpCommands::makerWebsite));

    // The menus, run as the same commands as the logos and buttons.
    VandoriumEditorApplication::MainWindow::MenuBar menu (*rig.editor.main);
    EXPECT_EQ (menu.getMenuBarNames(), juce::StringArray ({ "Menu", "Edit", "View", "Help" }));

    juce::StringArray items;
    const auto popup = menu.getMenuForIndex (0, "Menu");

    for (juce::PopupMenu::MenuItemIterator it (popup); it.next();)
    {
        const auto& item = it.getItem();
        // Separators read as a dash, and a disabled item gets a suffix. The expected list below
        // has no suffix, so every item is enabled.
        items.add (item.isSeparator ? "-" : item.text + (item.isEnabled ? "" : " disabled"));

        // As the menu runs a chosen item: through the commands, later.
        if (item.itemID == EditorCommands::showSettings || item.itemID == EditorCommands::openWebsite)
        {
            ASSERT_EQ (item.commandManager, &rig.editor.main->getCommandManager());
            // Invoked with the asynchronous flag, so neither command runs until the dispatch loop
            // below.
            item.commandManager->invoke (juce::ApplicationCommandTarget::InvocationInfo (item.itemID), true);
        }
    }

    EXPECT_EQ (items, juce::StringArray ({ "Save Preset", "Quick Save Preset", "Delete Preset", "Sync", "-", "Library Manager", "-", "Settings", "Quick Start Guide", "-", "Brax Music's Website", "-", EditorCommands::quitName }));
    // Runs the message loop for 20 ms so the two queued commands take effect: a second Settings
    // and a second website.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (rig.runner.titles(), juce::StringArray ({ "Settings", "Settings" }));
    EXPECT_EQ (rig.opener.opened, juce::StringArray ({ HelpCommands::makerWebsite, HelpCommands::makerWebsite }));
}

TEST (Help, TheTooltipWindowFollowsTheSwitchWhenTheDialogCloses)
{
    HelpRig rig;
    ASSERT_NE (rig.editor.main->getTooltipWindow(), nullptr);

    bool tooltipWindowWhileOpen = false;
    rig.runner.script = [&] (juce::Component& dialog, const juce::String&)
    {
        // Clicks the tooltip switch inside the dialog; the loop that follows lets the click land
        // before the window is sampled.
        HelpRig::controlIn<juce::ToggleButton> (dialog, "Show Tooltips").triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20); // triggerClick is asynchronous
        tooltipWindowWhileOpen = rig.editor.main->getTooltipWindow() != nullptr;
        return 0; // Escape: no command, but the switch still applies
    };

    rig.editor.main->showSettingsDialog();
    EXPECT_TRUE (tooltipWindowWhileOpen) << "the window changes only when the dialog has closed";
    EXPECT_FALSE (rig.editor.settings.showTooltips);
    EXPECT_EQ (rig.editor.main->getTooltipWindow(), nullptr);

    // The same script clicks the switch again, turning tooltips back on; the window then returns
    // as a child of the main component.
    rig.editor.main->showSettingsDialog();
    EXPECT_TRUE (rig.editor.settings.showTooltips);
    ASSERT_NE (rig.editor.main->getTooltipWindow(), nullptr);
    EXPECT_EQ (rig.editor.main->getTooltipWindow()->getParentComponent(), rig.editor.main.get());
}

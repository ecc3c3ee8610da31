// The main window's commands without the window: their keys, names and
// whether they can run follow the session, and the window's own actions
// run only when the window gave them.

#include "support/SessionTestRig.h"

#include "editor/MainCommands.h"

#include <gtest/gtest.h>

namespace
{
/** The commands on a session, with no window anywhere. */
struct CommandsRig : SessionTestRig
{
    // Builds a fresh info object for the id and lets the commands fill it, so each call shows the
    // flags and short name as the session stands at that moment.
    juce::ApplicationCommandInfo info (juce::CommandID id)
    {
        juce::ApplicationCommandInfo result (id);
        commands.getCommandInfo (id, result);
        return result;
    }

    // Declared after the base class, so SessionTestRig has already made the session by the time
    // the commands are built on it.
    MainCommands commands { *session };
};

// A command counts as active when its disabled bit is clear and as ticked when its ticked bit is
// set; every other flag is ignored.
bool isActive (const juce::ApplicationCommandInfo& info) { return (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0; }
bool isTicked (const juce::ApplicationCommandInfo& info) { return (info.flags & juce::ApplicationCommandInfo::isTicked) != 0; }
} // namespace

TEST (MainCommands, EveryDesktopShortcutRunsItsCommand)
{
    CommandsRig rig;
    // The key mappings give the command bound to a key press, or zero when none is, which would
    // fail the comparison below.
    auto& keys = *rig.commands.getManager().getKeyMappings();
    const auto ctrl = juce::ModifierKeys::commandModifier;

    // F5 and Ctrl+R both lead to syncBank; commandModifier is Ctrl on Windows and Cmd on macOS.
    const struct
    {
        juce::KeyPress key;
        juce::CommandID command;
    } cases[] = {
        { { 'S', ctrl, 0 }, EditorCommands::savePreset },
        { { 'S', ctrl | juce::ModifierKeys::shiftModifier, 0 }, EditorCommands::quickSavePreset },
        { juce::KeyPress (juce::KeyPress::deleteKey), EditorCommands::deletePreset },
        { juce::KeyPress (juce::KeyPress::F5Key), EditorCommands::syncBank },
        { { 'R', ctrl, 0 }, EditorCommands::syncBank },
        { { 'Z', ctrl, 0 }, EditorCommands::undo },
        { { 'Y', ctrl, 0 }, EditorCommands::redo },
        { { 'K', ctrl, 0 }, EditorCommands::compare },
        { { 'Q', ctrl, 0 }, EditorCommands::quit },
        { { 'L', ctrl, 0 }, EditorCommands::openLibraryManager },
    };

    for (const auto& c : cases)
        EXPECT_EQ (keys.findCommandForKeyPress (c.key), c.command) << c.key.getTextDescription();
}

TEST (MainCommands, UndoAndCompareFollowTheSession)
{
    CommandsRig rig;

    // With no edit made yet, undo is disabled and keeps its plain name.
    EXPECT_FALSE (isActive (rig.info (EditorCommands::undo)));
    EXPECT_EQ (rig.info (EditorCommands::undo).shortName, "Undo");
    EXPECT_FALSE (isActive (rig.info (EditorCommands::compare))) << "nothing differs from a stored version yet";

    // Loading a library preset gives compare a stored version to differ from, and the cutoff
    // change gives undo an entry named after the parameter it changed.
    rig.useLibrary ("MINE", SessionTestRig::presetsNamed ("MINE ", 2));
    rig.session->presetSelected (EditorSession::PresetList::library, 0);
    rig.session->setParameter ("Filter Cutoff", 100);

    EXPECT_TRUE (isActive (rig.info (EditorCommands::undo)));
    EXPECT_EQ (rig.info (EditorCommands::undo).shortName, "Undo Filter Cutoff");
    EXPECT_TRUE (isActive (rig.info (EditorCommands::compare)));
    EXPECT_FALSE (isTicked (rig.info (EditorCommands::compare)));

    // invokeDirectly returns true only when the command was found and performed, so asserting on
    // it proves the call went through before the state is read back.
    ASSERT_TRUE (rig.commands.getManager().invokeDirectly (EditorCommands::compare, false));
    EXPECT_TRUE (rig.session->isComparing());
    EXPECT_TRUE (isTicked (rig.info (EditorCommands::compare)));

    ASSERT_TRUE (rig.commands.getManager().invokeDirectly (EditorCommands::undo, false));
    EXPECT_FALSE (rig.session->isComparing()) << "an undo ends the comparison first";
    // The undone cutoff change becomes the redo entry under the same parameter name.
    EXPECT_EQ (rig.info (EditorCommands::redo).shortName, "Redo Filter Cutoff");
}

TEST (MainCommands, TheWindowsActionsRunOnlyWhenGiven)
{
    CommandsRig rig;
    auto& manager = rig.commands.getManager();

    // Without a window nothing happens, and nothing breaks.
    for (auto id : { EditorCommands::showSettings, EditorCommands::openWebsite, EditorCommands::openLibraryManager, EditorCommands::showQuickStartGuide, EditorCommands::quit, EditorCommands::showAbout })
        EXPECT_TRUE (manager.invokeDirectly (id, false));

    // Each action records a name, so the joined string shows both which actions ran and in what
    // order; showAbout also receives the dialog title.
    juce::StringArray ran;
    auto& actions = rig.commands.actions();
    actions.quit = [&]
    { ran.add ("quit"); };
    actions.openLibraryManager = [&]
    { ran.add ("manager"); };
    actions.showAbout = [&] (const juce::String& title)
    { ran.add (title); };

    manager.invokeDirectly (EditorCommands::quit, false);
    manager.invokeDirectly (EditorCommands::openLibraryManager, false);
    manager.invokeDirectly (EditorCommands::showAbout, false);
    EXPECT_EQ (ran.joinIntoString ("|"), "quit|manager|About Vandorium Editor");
}

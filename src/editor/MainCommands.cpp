/*
 * Carries out the editor's commands for the command manager it owns. The constructor makes this
 * object the manager's first target, so menus, buttons and key mappings that go through the
 * manager reach getCommandInfo and perform here. Names, descriptions and default keys come from
 * the EditorCommands table. Undo, redo and compare also read their text, active and ticked state
 * from the session each time the manager asks. Session work goes straight to the session, and
 * window work goes to the WindowActions slots, which the window fills after construction.
 */
#include "MainCommands.h"

namespace
{
// Calls a window action only if the window has set one, since calling an empty std::function
// throws std::bad_function_call.
void run (const std::function<void()>& action)
{
    if (action != nullptr)
        action();
}
} // namespace

MainCommands::MainCommands (EditorSession& s)
    : session (s)
{
    // Registration calls getAllCommands and getCommandInfo at once, so the session is already read
    // during construction, and the default keys go into the key mappings from here.
    manager.registerAllCommandsForTarget (this);
    // Makes this the target the manager tries first, so a command invoked by ID reaches perform
    // without a focused component passing it on.
    manager.setFirstCommandTarget (this);
}

MainCommands::~MainCommands()
{
    // Clears the manager's pointer to this object so that nothing routed through the manager
    // during teardown calls back into it.
    manager.setFirstCommandTarget (nullptr);
}

void MainCommands::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    // Every table entry is offered, so a new row in EditorCommands::table is all the manager needs
    // to know the command; perform still has to handle it, or it returns false.
    for (const auto& entry : EditorCommands::table)
        commands.add (entry.id);
}

void MainCommands::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    const auto* entry = EditorCommands::find (commandID);

    if (entry == nullptr)
        return;

    result.setInfo (entry->name, entry->description, "Editor", 0);

    // A key code of 0 marks an empty slot, so an entry with only its first key set gets one
    // default keypress, and one with all three set gets three.
    for (const auto& key : { entry->key, entry->otherKey, entry->thirdKey })
        if (key.code != 0)
            result.addDefaultKeypress (key.code, juce::ModifierKeys (key.modifiers));

    const auto& history = session.getHistory();

    switch (commandID)
    {
        case EditorCommands::undo:
            // The short name is what a menu shows: with an undo step named "Cutoff" it reads "Undo
            // Cutoff", and with nothing to undo it reads plain "Undo" and is greyed out.
            result.shortName = history.canUndo() ? "Undo " + history.undoName() : juce::String ("Undo");
            result.setActive (history.canUndo());
            break;
        case EditorCommands::redo:
            result.shortName = history.canRedo() ? "Redo " + history.redoName() : juce::String ("Redo");
            result.setActive (history.canRedo());
            break;
        case EditorCommands::compare:
            // Compare stays usable while comparing, so it can be switched off, or when there are
            // edits to compare against.
            result.setActive (session.isComparing() || session.isModified());
            result.setTicked (session.isComparing());
            break;
        default:
            break;
    }
}

bool MainCommands::perform (const InvocationInfo& info)
{
    // Returns true even when a window slot is empty; only IDs missing from this switch return
    // false.
    switch (info.commandID)
    {
        case EditorCommands::showSettings:
            run (windowActions.showSettings);
            return true;
        case EditorCommands::openWebsite:
            run (windowActions.openWebsite);
            return true;
        case EditorCommands::openLibraryManager:
            run (windowActions.openLibraryManager);
            return true;
        case EditorCommands::savePreset:
            session.savePreset();
            return true;
        case EditorCommands::deletePreset:
            session.deleteSelectedPreset();
            return true;
        case EditorCommands::quickSavePreset:
            session.quickSavePreset();
            return true;
        case EditorCommands::syncBank:
            session.advanceSync();
            return true;
        case EditorCommands::undo:
            session.undo();
            return true;
        case EditorCommands::redo:
            session.redo();
            return true;
        case EditorCommands::compare:
            session.toggleCompare();
            return true;
        case EditorCommands::showQuickStartGuide:
            run (windowActions.showQuickStartGuide);
            return true;
        case EditorCommands::quit:
            run (windowActions.quit);
            return true;
        case EditorCommands::zoomIn:
            run (windowActions.zoomIn);
            return true;
        case EditorCommands::zoomOut:
            run (windowActions.zoomOut);
            return true;
        case EditorCommands::actualSize:
            run (windowActions.actualSize);
            return true;
        case EditorCommands::fitToScreen:
            run (windowActions.fitToScreen);
            return true;
        case EditorCommands::showAbout:
            if (windowActions.showAbout != nullptr)
                windowActions.showAbout (EditorCommands::find (EditorCommands::showAbout)->name);
            return true;
        default:
            return false;
    }
}

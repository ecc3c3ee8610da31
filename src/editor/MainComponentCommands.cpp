/*
 * Answers the command manager for the main window's content: it lists every command in the
 * EditorCommands table, describes each one with its name, description and default keys, and
 * carries it out. Undo, redo and compare read the session's history and compare state on each
 * query, so a menu shows the current step and greys out what cannot run. Session commands go
 * straight to the session. Dialogs and help go to the help commands, and the library manager and
 * quit go to callbacks; each is skipped when it is unset.
 */
#include "MainComponent.h"

// The window's commands: one table for the menu, the buttons, the logos
// and the keys.

void MainComponent::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    for (const auto& entry : EditorCommands::table)
        commands.add (entry.id);
}

void MainComponent::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    const auto* entry = EditorCommands::find (commandID);

    // An ID missing from the table leaves result as the manager passed it.
    if (entry == nullptr)
        return;

    result.setInfo (entry->name, entry->description, "Editor", 0);

    // Only the first two key slots become default keypresses; a code of 0 marks an empty slot.
    for (const auto& key : { entry->key, entry->otherKey })
        if (key.code != 0)
            result.addDefaultKeypress (key.code, juce::ModifierKeys (key.modifiers));

    const auto& history = session.getHistory();

    switch (commandID)
    {
        case EditorCommands::undo:
            // With an undo step named "Cutoff" the menu reads "Undo Cutoff"; with nothing to undo
            // it reads "Undo" and is disabled.
            result.shortName = history.canUndo() ? "Undo " + history.undoName() : juce::String ("Undo");
            result.setActive (history.canUndo());
            break;
        case EditorCommands::redo:
            result.shortName = history.canRedo() ? "Redo " + history.redoName() : juce::String ("Redo");
            result.setActive (history.canRedo());
            break;
        case EditorCommands::compare:
            // Active while comparing, so it can be turned off, or while the sound has edits to
            // compare; ticked only in compare mode.
            result.setActive (session.isComparing() || session.isModified());
            result.setTicked (session.isComparing());
            break;
        default:
            break;
    }
}

bool MainComponent::perform (const InvocationInfo& info)
{
    // Returns true even when a callback or the help commands are unset; only unknown IDs return
    // false.
    switch (info.commandID)
    {
        case EditorCommands::showSettings:
            showSettingsDialog();
            return true;
        case EditorCommands::openWebsite:
            openMakerWebsite();
            return true;
        case EditorCommands::openLibraryManager:
            if (openLibraryManager != nullptr)
                openLibraryManager();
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
            if (help != nullptr)
                help->showQuickStartGuide (this);
            return true;
        case EditorCommands::quit:
            if (quitRequested != nullptr)
                quitRequested();
            return true;
        case EditorCommands::showAbout:
            if (help != nullptr)
                help->showAbout (EditorCommands::find (EditorCommands::showAbout)->name);
            return true;
        default:
            return false;
    }
}

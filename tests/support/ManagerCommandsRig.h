#pragma once

#include "SessionTestRig.h"

#include "session/LibraryManagerCommands.h"

/** What the library manager's commands told the window, in order:
    "libraries ROW" or "contents".
*/
struct ShownLists final : LibraryManagerCommands::Listener
{
    void librariesChanged (int rowToSelect) override { told.add ("libraries " + juce::String (rowToSelect)); }
    void contentsChanged() override { told.add ("contents"); }

    juce::StringArray told;
};

/** The library manager's commands on a session whose current library is
    MINE (3 presets), with no window: the commands open as the manager does.
*/
struct ManagerCommandsRig : SessionTestRig
{
    explicit ManagerCommandsRig (bool knownBank = true)
        : SessionTestRig (knownBank)
    {
        useLibrary ("MINE", presetsNamed ("MINE ", 3));
        open();
    }

    /** Opens the commands again, as a manager opened now would, with these dialogs. */
    void open() { open (dialogs); }

    void open (UserDialogs& with)
    {
        commands = nullptr;
        commands = std::make_unique<LibraryManagerCommands> (*session, with, shown);
    }

    int rowOf (const juce::String& name) const { return commands->getCatalogue().rowOf (name); }

    std::vector<BXVandoriumPreset> presetsIn (const juce::String& name) const
    {
        return BXVandoriumLibrary (libraryFile (name).getFullPathName(), false).presets;
    }

    ShownLists shown;
    std::unique_ptr<LibraryManagerCommands> commands;
};

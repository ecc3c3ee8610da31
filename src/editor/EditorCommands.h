#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The main window's commands, one table for the menu, the buttons and the
    logos: whatever runs a command runs the same one.
*/
namespace EditorCommands
{
enum ID : juce::CommandID
{
    showSettings = 0x2001,
    openWebsite,
    openLibraryManager,
    savePreset,
    deletePreset,
    quickSavePreset,
    syncBank
};

struct Entry
{
    ID id;
    const char* name;
    const char* description; // also the tooltip of its button
};

inline constexpr Entry table[] = {
    { showSettings, "Settings", "Settings" },
    { openWebsite, "Brax Music's Website", "Brax Music Website" },
    { openLibraryManager, "Library Manager", "Library Manager" },
    { savePreset, "Save Preset", "Save the current preset to the current library" },
    { deletePreset, "Delete Preset", "Delete the selected preset from the current library" },
    { quickSavePreset, "Quick Save Preset", "Save the current preset to the selected preset on the Vandorium" },
    { syncBank, "Sync", "Synchronize the editor with the Vandorium's library" },
};

inline const Entry* find (juce::CommandID id)
{
    for (const auto& entry : table)
        if (entry.id == id)
            return &entry;

    return nullptr;
}
} // namespace EditorCommands

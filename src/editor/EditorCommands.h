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
    syncBank,
    undo,
    redo,
    compare,
    showQuickStartGuide,
    quit,
    showAbout,
    zoomIn,
    zoomOut,
    actualSize,
    fitToScreen
};

struct Key
{
    int code; // a juce::KeyPress key code, or 0 for none
    int modifiers; // juce::ModifierKeys flags
};

struct Entry
{
    ID id;
    const char* name;
    const char* description; // also the tooltip of its button
    Key key, otherKey, thirdKey = {}; // the desktop's usual shortcuts
};

constexpr int ctrl = juce::ModifierKeys::commandModifier;
constexpr int shift = juce::ModifierKeys::shiftModifier;

// Each desktop's word for leaving the program.
#if JUCE_WINDOWS
constexpr const char* quitName = "Exit";
#else
constexpr const char* quitName = "Quit";
#endif

inline const Entry table[] = {
    { showSettings, "Settings", "Settings", { ',', ctrl }, {} },
    { openWebsite, "Brax Music's Website", "Brax Music Website", {}, {} },
    { openLibraryManager, "Library Manager", "Library Manager", { 'L', ctrl }, {} },
    { savePreset, "Save Preset", "Save the current preset to the current library", { 'S', ctrl }, {} },
    { deletePreset, "Delete Preset", "Delete the selected preset from the current library", { juce::KeyPress::deleteKey, 0 }, {} },
    { quickSavePreset, "Quick Save Preset", "Save the current preset to the selected preset on the Vandorium", { 'S', ctrl | shift }, {} },
    { syncBank, "Sync", "Synchronize the editor with the Vandorium's library", { juce::KeyPress::F5Key, 0 }, { 'R', ctrl } },
    { undo, "Undo", "Undo the last change of the sound", { 'Z', ctrl }, {} },
    { redo, "Redo", "Redo the change undone last", { 'Z', ctrl | shift }, { 'Y', ctrl } },
    { compare, "Compare", "Hear the stored version of the sound, and back to your edit", { 'K', ctrl }, {} },
    { showQuickStartGuide, "Quick Start Guide", "Quick Start Guide", { juce::KeyPress::F1Key, 0 }, {} },
    { quit, quitName, "Close the editor", { 'Q', ctrl }, {} },
    { showAbout, "About Vandorium Editor", "The editor's version", {}, {} },
    // "+" is a key of its own on some keyboards, Shift+"=" on others.
    { zoomIn, "Zoom In", "Make the windows larger", { '=', ctrl }, { '+', ctrl }, { '+', ctrl | shift } },
    { zoomOut, "Zoom Out", "Make the windows smaller", { '-', ctrl }, { juce::KeyPress::numberPadSubtract, ctrl } },
    { actualSize, "Actual Size", "Show the windows at their design size", { '0', ctrl }, {} },
    { fitToScreen, "Fit to Screen", "Make the main window as large as the screen allows", {}, {} },
};

inline const Entry* find (juce::CommandID id)
{
    for (const auto& entry : table)
        if (entry.id == id)
            return &entry;

    return nullptr;
}
} // namespace EditorCommands

/*
 * Holds every text the editor session shows the user: dialog titles, connection and sync messages,
 * refusals and confirmations for the preset commands, the questions asked on quitting, and the
 * status-line lines. Fixed texts are compile-time constants. Texts that take names, slots, counts
 * or reasons are inline functions that build a juce::String by concatenation, so the dialogs and a
 * test comparing against them produce the same characters.
 */
#pragma once

#include "model/BXVandoriumLibrary.h"
#include "model/BankDump.h"
#include "model/PresetNumbering.h"

#include <juce_core/juce_core.h>

/** What the editor session says to the user: the titles, notices and
    questions of its commands and of the instrument's link, and the status
    line's words. Gathered here so that each is written once and a test can
    compare against the very text shown.
*/
namespace SessionTexts
{
// Dialog titles, passed beside a message; the message functions below carry none of them.
inline constexpr const char* errorTitle = "Error";
inline constexpr const char* informationTitle = "Information";
inline constexpr const char* alertTitle = "ALERT !";
inline constexpr const char* syncErrorTitle = "Sync Error";
inline constexpr const char* quitTitle = "Quit";
// The three buttons of the quit question, in the order they are shown, so a chosen index of 0, 1
// or 2 means save, quit without saving, or cancel in this order.
inline constexpr const char* quitButtons[] = { "Save...", "Quit without saving", "Cancel" };

//==============================================================================
// The instrument and its link
inline constexpr const char* connectionLost =
    "Connection to the Vandorium is lost.\nCheck the USB cable connection between the computer and the Vandorium\nand make sure the Vandorium is powered ON.";
inline constexpr const char* connected = "The editor is now connected to the Vandorium.";
inline constexpr const char* notConnected =
    "The Vandorium is not connected.\nConnect it with the USB cable and switch it ON, then try again.";
// Shown when a command needs the instrument's current preset but no bank has been read into the
// editor yet.
inline constexpr const char* unknownBank =
    "The editor has not read the Vandorium's presets yet, so it cannot show the preset you would replace.\nPress Sync first.";

inline juce::String unknownBankSend()
{
    // The slot count comes from BankDump::numSlots, so the text follows the bank size the rest of
    // the model uses.
    return "The editor has not read the Vandorium's presets yet: sending a library of fewer than " + juce::String (BankDump::numSlots)
           + " presets would replace the presets after it with empty ones.\nPress Sync first, then send the library.";
}

// The state is printed as a plain decimal number, for example 3 gives "Timeout (error : 3)".
inline juce::String syncTimeout (int state, const juce::String& refusedBankReason)
{
    auto message = juce::String::formatted ("Timeout (error : %d)", state);

    // The paragraph about a damaged bank is added only when a refusal reason was given; with an
    // empty reason the message is the timeout line alone.
    if (refusedBankReason.isNotEmpty())
        message << "\n\nThe Vandorium's presets arrived damaged and were not taken (" << refusedBankReason
                << ").\nThe editor's copy of the bank is unchanged: press Sync to try again.";

    return message;
}

inline juce::String cacheWriteFailed (const juce::String& path, const juce::String& failureLine)
{
    // The path and failureLine are joined with nothing between them, so any separator must come at
    // the start of failureLine.
    return "The copy of the Vandorium's presets could not be written:\n" + path + failureLine
           + "\n\nThe editor shows the instrument's bank until it closes; the next start shows the last copy written.";
}

//==============================================================================
// The preset commands
inline constexpr const char* factorySave = "You can't save a preset to a factory library";
inline constexpr const char* factoryDelete = "You can't delete a preset from a factory library";
inline constexpr const char* nothingToDelete = "Nothing to delete...";
inline constexpr const char* noLibraryPresetSelected = "You must select a library preset first";
inline constexpr const char* noDevicePresetSelected = "You must select a Vandorium preset first";
inline constexpr const char* savePromptTitle = "Save a preset";
inline constexpr const char* savePromptLabel = "Preset name";

/** Why no preset is saved into a library whose file could not be read. */
inline juce::String unreadableLibrary (const BXVandoriumLibrary& library)
{
    // The problem text is inserted after "its file", so it must read as a predicate such as a
    // short clause about the file.
    return "The library '" + library.getName() + "' could not be read: its file " + library.getFileProblemText() + ".\n"
           + "A preset saved into it would replace what the file holds: repair it with REPAIR in the library manager, or choose another library.";
}

inline juce::String libraryNotWritten (const juce::String& where, const juce::String& failureLine, const juce::String& whatWasLost)
{
    // The location, failure line and consequence arrive from the caller; only the heading and the
    // blank line before whatWasLost are fixed here.
    return "The library file could not be written:\n" + where + failureLine + "\n\n" + whatWasLost;
}

inline juce::String presetNotSaved (const juce::String& name)
{
    return "The preset '" + name + "' was not saved; it is still in the editor. Save it into another library (choose one in the library manager), or try again.";
}

inline juce::String presetNotDeleted (const juce::String& name) { return "The preset '" + name + "' was not deleted."; }

inline juce::String replaceLibraryPreset (const juce::String& oldName, const juce::String& newName)
{
    return "Are you sure to replace the preset\n'" + oldName + "'\nwith the preset\n'" + newName;
}

inline juce::String deleteLibraryPreset (const juce::String& numberedName) { return "Are you sure to delete the preset\n'" + numberedName + "' ?"; }

inline juce::String quickSaveOver (int slot, const juce::String& slotName, const juce::String& currentName)
{
    // The slot is zero-based and shown one-based with two digits: slot 4 gives "05".
    return "Are you sure to replace preset\n'" + juce::String::formatted ("%02d", slot + 1) + " " + slotName + "'\nwith the current preset\n'" + currentName + "'";
}

inline juce::String storeOverSlot (const juce::String& slotLabel, const juce::String& slotName, const juce::String& presetName)
{
    // Unlike quickSaveOver, the slot's label comes already formatted from the caller.
    return "Are you sure to replace the preset\n'" + slotLabel + " " + slotName + "'\nwith the preset\n'" + presetName + "' ?";
}

//==============================================================================
// Quitting
inline juce::String unsavedPresetWouldBeLost (const juce::String& name, const juce::String& reason)
{
    // The reason appears in parentheses only when it is not empty; otherwise the name is followed
    // directly by "could not be saved".
    return "The preset '" + name + "' could not be saved" + (reason.isNotEmpty() ? " (" + reason + ")" : juce::String())
           + " and is only in the editor.\nQuit anyway and lose it?\n\nNO keeps the editor open: save it into another library from the library manager.";
}

inline juce::String unsavedChanges (const juce::String& soundName)
{
    return "The sound '" + soundName + "' has changes that are not saved in a library.\nSave them before quitting?";
}

//==============================================================================
// The status line
inline juce::String saved (const juce::String& preset, const juce::String& library, int row, int count)
{
    // A negative row leaves out the "as preset" part; otherwise presetNumberText formats the row
    // within count.
    return "Saved " + preset + " in " + library + (row >= 0 ? " as preset " + presetNumberText (row, count) : juce::String());
}

inline juce::String deleted (const juce::String& preset, const juce::String& library) { return "Deleted " + preset + " from " + library; }
// Zero-based slot shown one-based with two digits: slot 0 gives "slot 01".
inline juce::String stored (const juce::String& preset, int slot) { return "Stored " + preset + " in slot " + juce::String::formatted ("%02d", slot + 1) + " of the Vandorium"; }
inline juce::String sending (const juce::String& library) { return "Sending " + library + " to the Vandorium"; }
inline juce::String sent (const juce::String& library) { return "Sent " + library + " to the Vandorium"; }
inline juce::String bankRead (int count) { return "Read the Vandorium's " + juce::String (count) + " presets"; }
} // namespace SessionTexts

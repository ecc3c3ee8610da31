#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>

/** Every message box, confirmation, prompt and file chooser of the editor.
    Nothing here blocks: each question returns at once and answers through
    its callback, on the message thread, once the user has answered. The
    application shows real windows; tests script the answers, which come at
    once. The interface needs no GUI module, so the editor's session can use
    it without a window.

    A callback may run after its caller is gone (a box still open when the
    editor closes answers "no"): callers guard theirs with a CallbackGuard.
*/
class UserDialogs
{
public:
    virtual ~UserDialogs() = default;

    using Confirmed = std::function<void (bool yes)>;
    using Chosen = std::function<void (int button)>;
    using Typed = std::function<void (std::optional<juce::String>)>;
    using FileChosen = std::function<void (std::optional<juce::File>)>;

    /** A notice with the warning icon and "OK" ("Error", "Information",
        "ALERT !", "Sync Error"); nothing waits for it.
    */
    virtual void showNotice (const juce::String& title, const juce::String& message) = 0;

    /** A "Confirmation" with the question icon and "YES" / "NO"; true for "YES". */
    virtual void confirm (const juce::String& message, Confirmed onAnswer) = 0;

    /** A box with the warning icon and buttons that give the results 0, 1,
        ... in order; answers the result of the button pressed.
    */
    virtual void choose (const juce::String& title, const juce::String& message, const juce::StringArray& buttons, Chosen onChoice) = 0;

    /** A prompt with one text field and "Cancel" (Escape) and "OK"; the
        typed text for "OK", nothing for "Cancel".
    */
    virtual void promptForText (const juce::String& title, const juce::String& message, const juce::String& fieldName, const juce::String& initialText, Typed onTyped) = 0;

    /** A file to read, or nothing when the user cancels. */
    virtual void chooseFileToOpen (const juce::String& title, const juce::File& startFolder, const juce::String& patterns, FileChosen onChosen) = 0;

    /** A file to write, or nothing when the user cancels. */
    virtual void chooseFileToSave (const juce::String& title, const juce::File& suggested, const juce::String& patterns, FileChosen onChosen) = 0;
};

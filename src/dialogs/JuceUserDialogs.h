#pragma once

#include "FileChoosers.h"
#include "MessageBoxLook.h"
#include "session/CallbackGuard.h"
#include "session/UserDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The dialogs as the framework's alert windows in the product's look, and
    the file choosers (see FileChoosers).
*/
class JuceUserDialogs final : public UserDialogs
{
public:
    JuceUserDialogs();
    ~JuceUserDialogs() override;

    void showNotice (const juce::String& title, const juce::String& message) override;
    void confirm (const juce::String& message, Confirmed onAnswer) override;
    void choose (const juce::String& title, const juce::String& message, const juce::StringArray& buttons, Chosen onChoice) override;
    void promptForText (const juce::String& title, const juce::String& message, const juce::String& fieldName, const juce::String& initialText, Typed onTyped) override;
    void chooseFileToOpen (const juce::String& title, const juce::File& startFolder, const juce::String& patterns, FileChosen onChosen) override;
    void chooseFileToSave (const juce::String& title, const juce::File& suggested, const juce::String& patterns, FileChosen onChosen) override;

    /** The main window's content: boxes open centred over it, or over the
        window open above it (the library manager).
    */
    void setAssociatedComponent (juce::Component* component) { associatedComponent = component; }

    /** The boxes the calls above open, built but not opened: what a screen
        reader finds in them can be checked without a screen.
    */
    std::unique_ptr<juce::AlertWindow> makeNoticeBox (const juce::String& title, const juce::String& message);
    std::unique_ptr<juce::AlertWindow> makeConfirmationBox (const juce::String& message);
    std::unique_ptr<juce::AlertWindow> makeChoiceBox (const juce::String& title, const juce::String& message, const juce::StringArray& buttons);
    std::unique_ptr<juce::AlertWindow> makePromptBox (const juce::String& title, const juce::String& message, const juce::String& fieldName, const juce::String& initialText);

private:
    juce::Component* owner() const;
    void open (juce::Component* window, std::function<void (int)> answered);
    void runFileChooser (const juce::String& title, const juce::File& start, const juce::String& patterns, bool saving, FileChosen onChosen);
    void confirmReplacing (const juce::String& title, const juce::String& patterns, const std::optional<juce::File>& chosen, FileChosen onChosen);

    std::shared_ptr<MessageBoxLook> look = std::make_shared<MessageBoxLook>();
    juce::Component::SafePointer<juce::Component> associatedComponent;
    FileChoosers choosers;
    CallbackGuard guard; // a chooser's answer may come once the dialogs are gone

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JuceUserDialogs)
};

#include "LibraryNaming.h"

#include "model/LibraryNames.h"

namespace LibraryNaming
{
juce::String refusal (const juce::String& name)
{
    // An empty name makes the file ".vandorium", and a leading dot hides the
    // file on most desktops.
    if (name.isEmpty())
        return "A library needs a name: type at least one letter or digit.";

    if (name.startsWithChar ('.'))
        return "A library name can't start with '.': its file would be hidden.";

    return LibraryNames::unportableReason (name);
}

juce::String alreadyExists (const juce::String& name)
{
    return "A library called '" + name + "' already exists";
}

namespace
{
void askShowing (UserDialogs& dialogs, const Prompt& prompt, const juce::String& message, const juce::String& text, Attempt attempt)
{
    dialogs.promptForText (prompt.title, message, "Library name", text, [&dialogs, prompt, attempt] (std::optional<juce::String> typed)
                           {
                               if (! typed.has_value())
                                   return;

                               // The typed text comes back as it was, to be corrected, not typed anew.
                               attempt (*typed, [&dialogs, prompt, attempt, text = *typed] (const juce::String& why)
                                        { askShowing (dialogs, prompt, why + "\n\n" + prompt.message, text, attempt); }); });
}
} // namespace

void ask (UserDialogs& dialogs, const Prompt& prompt, const juce::String& initialText, Attempt attempt)
{
    askShowing (dialogs, prompt, prompt.message, initialText, std::move (attempt));
}
} // namespace LibraryNaming

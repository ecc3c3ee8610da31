#pragma once

#include "UserDialogs.h"

#include <juce_core/juce_core.h>

#include <functional>

/** The names a user gives libraries, and how the editor asks for one. */
namespace LibraryNaming
{
/** Why a typed name cannot be a library's name (it would make a file the
    user cannot see again, or one Windows could not store), or empty.
*/
juce::String refusal (const juce::String& name);

/** The refusal of a name that a library has already. */
juce::String alreadyExists (const juce::String& name);

/** The prompt's title and question. */
struct Prompt
{
    juce::String title, message;
};

/** Asks the prompt again, the refusal above its question. */
using AskAgain = std::function<void (const juce::String& refusal)>;

/** Tries a typed name; on a refusal the user can correct, calls askAgain
    with the reason instead of telling it in a box of its own.
*/
using Attempt = std::function<void (const juce::String& typed, const AskAgain& askAgain)>;

/** Asks for a library name; each typed name goes to attempt, which may
    bring the prompt back holding the typed text, to be corrected. Cancel
    ends it with nothing done.
*/
void ask (UserDialogs& dialogs, const Prompt& prompt, const juce::String& initialText, Attempt attempt);
} // namespace LibraryNaming

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>

/** The file choosers: on Windows the system's own dialog (its Documents,
    sidebar and file-type list), elsewhere the framework's chooser in the
    product's look, whose file name field has the keyboard, takes a typed
    name or full path with one Return and gives up with Escape.

    Each starts in the folder of the file last chosen with it in this
    session, else where the caller says: a folder to open from, or a
    suggested file to save to (its name is proposed).
*/
class FileChoosers final
{
public:
    using Chosen = std::function<void (std::optional<juce::File>)>;

    /** Opens a chooser over the owner; onChosen gets the file, or nothing
        when the user gave up.
    */
    void run (const juce::String& title, const juce::File& start, const juce::String& patterns, bool saving, juce::Component* owner, Chosen onChosen);

    /** Where a chooser asked to start there starts: a folder (opening) or a
        file (saving).
    */
    juce::File startFor (const juce::File& start, bool saving) const;

private:
    // Shared with the choosers' answers, which may come once this is gone.
    std::shared_ptr<juce::File> lastFolder = std::make_shared<juce::File>();
};

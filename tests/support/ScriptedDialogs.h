#pragma once

#include "session/UserDialogs.h"

#include <gtest/gtest.h>

#include <deque>

/** Dialogs that record every box and answer at once from the test's script;
    no window, no modal loop. A question the test did not script fails the
    test and gets no answer at all.
*/
class ScriptedDialogs final : public UserDialogs
{
public:
    struct Box
    {
        juce::String kind, title, message;
        juce::StringArray buttons;
        juce::String initialText;
        juce::File start; // where a file chooser starts: a folder, or the file proposed
    };

    void showNotice (const juce::String& title, const juce::String& message) override
    {
        boxes.push_back ({ "notice", title, message, { "OK" }, {}, {} });
    }

    void confirm (const juce::String& message, Confirmed onAnswer) override
    {
        boxes.push_back ({ "confirm", "Confirmation", message, { "YES", "NO" }, {}, {} });
        answer (confirmations, onAnswer);
    }

    void choose (const juce::String& title, const juce::String& message, const juce::StringArray& buttons, Chosen onChoice) override
    {
        boxes.push_back ({ "choose", title, message, buttons, {}, {} });
        answer (choices, onChoice);
    }

    void promptForText (const juce::String& title, const juce::String& message, const juce::String&, const juce::String& initialText, Typed onTyped) override
    {
        boxes.push_back ({ "prompt", title, message, { "Cancel", "OK" }, initialText, {} });
        answer (texts, onTyped);
    }

    void chooseFileToOpen (const juce::String& title, const juce::File& startFolder, const juce::String&, FileChosen onChosen) override
    {
        boxes.push_back ({ "open", title, {}, {}, {}, startFolder });
        answer (files, onChosen);
    }

    void chooseFileToSave (const juce::String& title, const juce::File& suggested, const juce::String&, FileChosen onChosen) override
    {
        boxes.push_back ({ "save", title, {}, {}, {}, suggested });
        answer (files, onChosen);
    }

    /** The boxes of one kind ("notice", "confirm", "choose", "prompt", "open", "save"). */
    std::vector<Box> ofKind (const juce::String& kind) const
    {
        std::vector<Box> found;

        for (const auto& box : boxes)
            if (box.kind == kind)
                found.push_back (box);

        return found;
    }

    std::vector<Box> boxes;
    std::deque<bool> confirmations;
    std::deque<int> choices;
    std::deque<std::optional<juce::String>> texts;
    std::deque<std::optional<juce::File>> files;

private:
    template <typename Queue, typename Callback>
    void answer (Queue& queue, Callback& callback)
    {
        if (queue.empty())
        {
            ADD_FAILURE() << "an unscripted " << boxes.back().kind << " asked: " << boxes.back().message << boxes.back().title;
            return;
        }

        auto value = queue.front();
        queue.pop_front();
        callback (value);
    }
};

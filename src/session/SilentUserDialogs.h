#pragma once

#include "UserDialogs.h"

/** Dialogs that ask nothing and answer "no" at once: for tools that drive
    the editor without a user (benchmarks, the manual's pictures).
*/
class SilentUserDialogs final : public UserDialogs
{
public:
    void showNotice (const juce::String&, const juce::String&) override {}
    void confirm (const juce::String&, Confirmed onAnswer) override { onAnswer (false); }
    void choose (const juce::String&, const juce::String&, const juce::StringArray&, Chosen onChoice) override { onChoice (0); }
    void promptForText (const juce::String&, const juce::String&, const juce::String&, const juce::String&, Typed onTyped) override { onTyped (std::nullopt); }
    void chooseFileToOpen (const juce::String&, const juce::File&, const juce::String&, FileChosen onChosen) override { onChosen (std::nullopt); }
    void chooseFileToSave (const juce::String&, const juce::File&, const juce::String&, FileChosen onChosen) override { onChosen (std::nullopt); }
};

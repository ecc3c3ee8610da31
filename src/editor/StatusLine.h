#pragma once

#include "appearance/Accessible.h"
#include "appearance/DesignContext.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A word after a command that succeeded ("Saved DEEP TIDE in MINE"): a
    line in the captions' lettering that stays a few seconds and fades, with
    a bar while the command still runs. Never a box to dismiss.
*/
class StatusLine final : public juce::Component,
                         private juce::Timer
{
public:
    explicit StatusLine (const DesignContext& design = DesignContext::mainWindow());

    /** Shows the text; progress from 0 to 1 while the command runs (the line
        stays), negative when it is done (the line fades after showMs).
    */
    void show (const juce::String& text, double progress = -1.0);

    const juce::String& getText() const noexcept { return text; }
    bool isFadeDue() const { return isTimerRunning(); }

    /** The line's time is up: it fades out. */
    void timerCallback() override;

    void paint (juce::Graphics&) override;

    /** Read as static text: the word it shows. */
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        return Accessible::readOut (*this, [this]
                                    { return text; });
    }

    static constexpr int showMs = 4000;
    static constexpr int fadeMs = 500;

private:
    const DesignContext design;
    juce::String text;
    double progress = -1.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StatusLine)
};

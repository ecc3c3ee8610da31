#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** While a box or dialog is open, gives a control of it the keyboard
    whenever the window system has given the window the keyboard but the
    framework put it nowhere inside (or on the window itself, where Tab
    leads nowhere).

    That happens: the framework's "focus in" can be handled before the window
    system counts the window as focused, and nothing follows; typing then
    goes nowhere and Return answers a prompt with its untouched proposal.
*/
class KeyboardKeeper final : private juce::Timer
{
public:
    /** target takes the keyboard (a text field with its text selected); a
        panel hands it to its first control.
    */
    KeyboardKeeper (juce::Component& windowToWatch, juce::Component& target);

    /** The target asked for each time: a window gives the keyboard back to
        the control that had it last.
    */
    KeyboardKeeper (juce::Component& windowToWatch, std::function<juce::Component*()> chooseTarget);
    ~KeyboardKeeper() override;

private:
    void timerCallback() override;

    juce::Component& window;
    std::function<juce::Component*()> target;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyboardKeeper)
};

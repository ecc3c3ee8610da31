#pragma once

#include "appearance/Accessible.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** An image button of the header that runs its command for a click made
    with the pointer over it, or for Return or Space while it has the
    keyboard. A click the framework reports for any other reason (a button
    left pressed as the pointer slid off) does nothing.
*/
class CommandButton final : public juce::ImageButton
{
public:
    explicit CommandButton (const juce::String& name)
        : juce::ImageButton (name)
    {
        setWantsKeyboardFocus (true);
        setMouseClickGrabsKeyboardFocus (false);
    }

    /** Whether a click reported in this state counts. The framework shows a
        quick mouse click as "down" for a moment, so "down" counts too while
        the pointer is over the button.
    */
    static bool clickCounts (ButtonState state, bool pointerOver) noexcept
    {
        return state == buttonOver || (state == buttonDown && pointerOver);
    }

    std::function<void()> onCommand;

    /** The framework's click callback; public so that a test can click in
        a given state as the mouse would.
    */
    void clicked() override
    {
        if (onCommand != nullptr && clickCounts (getState(), isMouseOver()))
            onCommand();
    }

    bool keyPressed (const juce::KeyPress& key) override
    {
        if (! key.isKeyCode (juce::KeyPress::returnKey) && ! key.isKeyCode (juce::KeyPress::spaceKey))
            return false;

        if (isEnabled() && onCommand != nullptr)
            onCommand();

        return true;
    }

    /** A screen reader's press runs the command, as Return does (the
        framework's own press is a click the button would not count).
    */
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        Accessible::Reading reading;
        reading.role = juce::AccessibilityRole::button;
        reading.press = [this]
        {
            if (isEnabled() && onCommand != nullptr)
                onCommand();
        };
        reading.help = [this]
        { return getTooltip(); };
        return Accessible::handlerFor (*this, std::move (reading));
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CommandButton)
};

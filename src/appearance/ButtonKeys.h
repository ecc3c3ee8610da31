#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Space presses the button that has the keyboard, as Return does: the
    framework's buttons take Return only, and a desktop's switches and
    buttons take both. Added to a window's content, it serves every button
    inside.
*/
class ButtonKeys final : public juce::KeyListener
{
public:
    bool keyPressed (const juce::KeyPress& key, juce::Component*) override
    {
        if (! key.isKeyCode (juce::KeyPress::spaceKey) || key.getModifiers().isAnyModifierKeyDown())
            return false;

        auto* button = dynamic_cast<juce::Button*> (juce::Component::getCurrentlyFocusedComponent());

        if (button == nullptr || ! button->isEnabled())
            return false;

        button->triggerClick();
        return true;
    }

    /** One for every window: it holds nothing. */
    static ButtonKeys& shared()
    {
        static ButtonKeys keys;
        return keys;
    }
};

#pragma once

#include "appearance/WindowActivation.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

/** A list box of the views.

    Its list opens when the click ends, not when the button goes down. The
    framework's list takes a button released over it for a choice once it
    has been open a quarter of a second, and a long list opens over the box,
    under the pointer: on a busy computer it opened so late that the release
    of the very click that opened it came after that, chose the item under
    the pointer (or the one an arrow key had just highlighted) and closed the
    list at once. Opened after the release, the list only takes a click or
    Return for a choice.

    Before its list pops up it makes sure the framework knows the editor has
    the keyboard: otherwise the framework closes the list as soon as it
    opens, and the click seems ignored.
*/
class LcdList final : public juce::ComboBox
{
public:
    using juce::ComboBox::ComboBox;

    void showPopup() override
    {
        WindowActivation::refresh (*this);
        juce::ComboBox::showPopup();
    }

    void mouseDown (const juce::MouseEvent& e) override
    {
        pressed = isEnabled() && ! e.mods.isPopupMenu();
    }

    void mouseDrag (const juce::MouseEvent&) override {}

    void mouseUp (const juce::MouseEvent& e) override
    {
        if (! std::exchange (pressed, false) || isPopupActive())
            return;

        if (reallyContains (e.getEventRelativeTo (this).getPosition(), true))
            juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<LcdList> (this)]
                                             {
                                                 if (safe != nullptr && ! safe->isPopupActive())
                                                     safe->showPopup();
                                             });
    }

    /** In the open list, Left and Right would step the value behind it and
        leave the list open on the old one: arrows only move the highlight.
    */
    bool keyPressed (const juce::KeyPress& key) override
    {
        if (isPopupActive() && (key.isKeyCode (juce::KeyPress::leftKey) || key.isKeyCode (juce::KeyPress::rightKey)))
            return true;

        return juce::ComboBox::keyPressed (key);
    }

private:
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LcdList)
};

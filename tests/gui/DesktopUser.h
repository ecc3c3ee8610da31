#pragma once

#include "support/MessagePump.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <iostream>

/** Acts on the desktop as a user does, from inside a modal loop: each step
    waits until the window it needs is up, then sends keys to the window that
    has the keyboard, through the window system's own entry.
*/
namespace DesktopUser
{
/** The component that has the keyboard, once one of the window's has it. */
inline juce::Component* focusedIn (juce::Component& window)
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    return focused != nullptr && (focused == &window || window.isParentOf (focused)) ? focused : nullptr;
}

/** Waits for a modal window of this type to be up with the keyboard in it. */
template <typename WindowType>
WindowType* waitForWindow (int timeoutMs = 5000)
{
    WindowType* found = nullptr;
    const auto hasKeyboard = [&]
    {
        found = dynamic_cast<WindowType*> (juce::Component::getCurrentlyModalComponent());
        return found != nullptr && found->isShowing() && focusedIn (*found) != nullptr;
    };

    // A window manager may keep the keyboard where it was when the new window
    // comes from no input it saw (it guards against windows stealing focus):
    // the user then clicks into the window, which gives it the keyboard.
    if (! pumpUntil (hasKeyboard, 500) && found != nullptr && found->getPeer() != nullptr)
        found->getPeer()->grabFocus();

    if (! pumpUntil (hasKeyboard, timeoutMs))
    {
        auto* modal = juce::Component::getCurrentlyModalComponent();
        auto* focused = juce::Component::getCurrentlyFocusedComponent();
        std::cerr << "no keyboard in the window: modal " << (modal != nullptr ? modal->getName() : juce::String ("none"))
                  << ", showing " << (modal != nullptr && modal->isShowing())
                  << ", window system focus " << (modal != nullptr && modal->getPeer() != nullptr && modal->getPeer()->isFocused())
                  << ", focused component " << (focused != nullptr ? focused->getName() : juce::String ("none")) << "\n";
    }

    // A person reads the window before typing: what it queued while opening
    // is done by then.
    pumpUntil ([]
               { return false; },
               150);

    return found;
}

/** Sends keys to the window the way the window system does. */
inline void press (juce::Component& window, const juce::KeyPress& key)
{
    if (auto* peer = window.getPeer())
        peer->handleKeyPress (key);
}

inline void type (juce::Component& window, const juce::String& text)
{
    for (auto c : text)
        press (window, juce::KeyPress ((int) c, juce::ModifierKeys(), c));
}

/** Runs the steps once the modal loop the caller is about to enter runs. */
inline void whenModal (std::function<void()> steps)
{
    juce::MessageManager::callAsync (std::move (steps));
}
} // namespace DesktopUser

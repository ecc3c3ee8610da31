#include "KeyboardKeeper.h"

KeyboardKeeper::KeyboardKeeper (juce::Component& w, juce::Component& t)
    : KeyboardKeeper (w, [&t]
                      { return &t; })
{
}

KeyboardKeeper::KeyboardKeeper (juce::Component& w, std::function<juce::Component*()> chooseTarget)
    : window (w)
    , target (std::move (chooseTarget))
{
    startTimer (50);
}

KeyboardKeeper::~KeyboardKeeper()
{
    stopTimer();
}

void KeyboardKeeper::timerCallback()
{
    // A box over the window has the window system's keyboard, yet a control
    // of the window behind it still has the framework's (the window's focus
    // event came in after the box's): the keys would go nowhere, so the box
    // takes them.
    if (auto* focused = juce::Component::getCurrentlyFocusedComponent(); focused != nullptr && window.isParentOf (focused) && focused->isCurrentlyBlockedByAnotherModalComponent())
    {
        auto* box = juce::Component::getCurrentlyModalComponent();

        if (box != nullptr && box->isShowing() && box->getPeer() != nullptr && box->getPeer()->isFocused())
            box->grabKeyboardFocus();

        return;
    }

    auto* peer = window.getPeer();

    if (peer == nullptr || ! window.isShowing() || ! peer->isFocused())
        return;

    // A control of the user's choice inside keeps it.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();

    if (focused == nullptr || focused == &window || ! window.isParentOf (focused))
    {
        auto* chosen = target();

        if (chosen == nullptr || ! chosen->isShowing())
            return;

        chosen->grabKeyboardFocus();

        // A proposed text is there to be typed over.
        if (auto* field = dynamic_cast<juce::TextEditor*> (chosen))
            field->selectAll();
    }
}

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

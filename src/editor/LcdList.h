#pragma once

#include "appearance/Accessible.h"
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
    opens, and the click seems ignored. The correction reaches the framework
    through the window system, so the list waits for it (a few milliseconds,
    longer on a busy computer): arriving after the list opened, it made the
    framework hand the keyboard to the list's window, and in between take
    the editor for a background program and close the list.
*/
class LcdList final : public juce::ComboBox,
                      private juce::Timer
{
public:
    using juce::ComboBox::ComboBox;

    void showPopup() override
    {
        WindowActivation::refresh (*this);

        if (juce::Process::isForegroundProcess())
            juce::ComboBox::showPopup();
        else
            waitForActivation();
    }

    void mouseDown (const juce::MouseEvent& e) override
    {
        pressed = isEnabled() && ! e.mods.isPopupMenu();

        if (pressed)
            watchForRelease();
    }

    void mouseDrag (const juce::MouseEvent&) override {}

    void mouseUp (const juce::MouseEvent& e) override
    {
        if (! std::exchange (pressed, false) || isPopupActive())
            return;

        if (reallyContains (e.getEventRelativeTo (this).getPosition(), true))
            openSoon();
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

    /** Read by its title ("SCALE"), with the item it shows as its value
        ("DORIAN"); the framework's own reading titles it by the item.
    */
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        Accessible::Reading reading;
        reading.role = juce::AccessibilityRole::comboBox;
        reading.value = [this]
        { return getText(); };
        reading.press = [this]
        { showPopup(); };
        reading.help = [this]
        { return getTooltip(); };
        reading.state = [this] (juce::AccessibleState state)
        {
            state = state.withExpandable();
            return isPopupActive() ? state.withExpanded() : state.withCollapsed();
        };
        return Accessible::handlerFor (*this, std::move (reading));
    }

private:
    void openSoon()
    {
        juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<LcdList> (this)]
                                         {
                                             if (safe != nullptr && ! safe->isPopupActive())
                                                 safe->showPopup();
                                         });
    }

    /** The window system now and then gives the release of a click to no
        one (the editor's window was being activated by that very click):
        the box then sees the button up by asking, and opens as for a release.
    */
    void watchForRelease()
    {
        juce::Timer::callAfterDelay (releaseCheckMs, [safe = juce::Component::SafePointer<LcdList> (this)]
                                     {
                                         if (safe == nullptr || ! safe->pressed)
                                             return;

                                         if (juce::ModifierKeys::getCurrentModifiersRealtime().isAnyMouseButtonDown())
                                         {
                                             safe->watchForRelease();
                                             return;
                                         }

                                         safe->pressed = false;

                                         if (safe->isMouseOver (true) && ! safe->isPopupActive())
                                             safe->openSoon();
                                     });
    }

    static constexpr int releaseCheckMs = 100;
    static constexpr int activationCheckMs = 10;
    static constexpr int activationWaitMs = 400;

    void waitForActivation()
    {
        waitedMs = 0;
        startTimer (activationCheckMs);
    }

    void timerCallback() override
    {
        waitedMs += activationCheckMs;

        if (! juce::Process::isForegroundProcess() && waitedMs < activationWaitMs)
            return;

        stopTimer();

        if (isShowing())
            juce::ComboBox::showPopup();
    }

    bool pressed = false;
    int waitedMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LcdList)
};

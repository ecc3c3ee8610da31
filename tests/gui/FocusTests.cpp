// The main window from the keyboard, on a real desktop: Tab reaches every
// control, a click on a knob gives it the keyboard, Space and Return press
// what has it, and Escape answers a box's "Cancel".

#include "DesktopRig.h"

#include "dialogs/SettingsDialog.h"

#include <gtest/gtest.h>

namespace
{
using DesktopUser::press;

const juce::KeyPress tabKey (juce::KeyPress::tabKey);

// Returns "(none)" when nothing has the keyboard, so the result still compares and prints like a
// name.
juce::String focusedName()
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    return focused != nullptr ? focused->getName() : juce::String ("(none)");
}

/** Presses Tab until the keyboard comes back where it started; the names
    of the controls it passed, in order.
*/
juce::StringArray tabRound (juce::Component& window)
{
    // The round ends when the keyboard returns to the starting name, or after 80 presses if it
    // never does. The start is listed first and never twice.
    const auto start = focusedName();
    juce::StringArray passed { start };

    for (int i = 0; i < 80; ++i)
    {
        press (window, tabKey);
        // Runs queued messages for 5 ms so a focus change posted by the Tab press lands before the
        // name is read.
        pumpUntil ([]
                   { return false; },
                   5);

        if (focusedName() == start)
            break;

        passed.add (focusedName());
    }

    return passed;
}

/** A click of the mouse as the window system delivers it. */
void click (juce::Component& target)
{
    auto* peer = target.getPeer();
    ASSERT_NE (peer, nullptr);
    // The target's centre, in the coordinates of the peer's top component. The hit test reports
    // any component covering the target in the failure message.
    const auto at = peer->getComponent().getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
    auto* hit = peer->getComponent().getComponentAt (at.toInt());
    EXPECT_TRUE (hit == &target || target.isParentOf (hit)) << "the click lands on " << (hit != nullptr ? hit->getName() : juce::String ("nothing"));
    const auto time = juce::Time::currentTimeMillis();
    const auto mouse = juce::MouseInputSource::InputSourceType::mouse;
    // Move, then press one millisecond later, then release 60 ms after the move, each delivered
    // through the peer. Afterwards 50 ms of messages run so that focus can move.
    peer->handleMouseEvent (mouse, at, {}, juce::MouseInputSource::defaultPressure, 0.0f, time);
    peer->handleMouseEvent (mouse, at, juce::ModifierKeys::leftButtonModifier, juce::MouseInputSource::defaultPressure, 0.0f, time + 1);
    peer->handleMouseEvent (mouse, at, {}, juce::MouseInputSource::defaultPressure, 0.0f, time + 60);
    pumpUntil ([]
               { return false; },
               50);
}
} // namespace

TEST (Focus, TabReachesEveryKnobButtonAndViewSwitch)
{
    DesktopRig rig;
    // Starting from Preset Volume gives the round a known first name. The wait covers a focus grab
    // that takes effect later.
    auto& volume = *findComponent<juce::Slider> (*rig.main, "Preset Volume");
    volume.grabKeyboardFocus();
    ASSERT_TRUE (pumpUntil ([&volume]
                            { return volume.hasKeyboardFocus (false); }));

    const auto passed = tabRound (*rig.main);

    for (const auto* name : { "Preset Volume", "Save Preset", "Delete Preset", "Quick Save Preset", "Folder", "Library Presets",
                              "Vandorium Presets", "Basic View", "Advanced View", "Global View", "Scale", "Pitch Correction",
                              "Filter Cutoff", "Filter Resonance", "Effect Mix" })
        EXPECT_TRUE (passed.contains (name)) << name << " not reached; Tab went " << passed.joinIntoString (", ");

    EXPECT_LT (passed.indexOf ("Folder"), passed.indexOf ("Basic View")) << passed.joinIntoString (", ");

    EXPECT_TRUE (passed.contains ("Preset Name")) << passed.joinIntoString (", ");
    EXPECT_LT (passed.indexOf ("Global View"), passed.indexOf ("Scale")) << passed.joinIntoString (", ");

    // Space on a view switch shows its view; Tab then reaches its knobs.
    auto& advanced = *findComponent<juce::Button> (*rig.main, "Advanced View");
    advanced.grabKeyboardFocus();
    pumpUntil ([&advanced]
               { return advanced.hasKeyboardFocus (false); });
    // Space reaches the focused Advanced View button through the peer. A second round then shows
    // that knobs of the hidden view, such as Filter Cutoff, drop out of Tab order.
    press (*rig.main, juce::KeyPress (juce::KeyPress::spaceKey));
    ASSERT_TRUE (pumpUntil ([&rig]
                            { return findComponent<juce::Component> (*rig.main, "Advanced View Panel")->isVisible(); }));
    const auto advancedRound = tabRound (*rig.main);
    EXPECT_FALSE (advancedRound.contains ("Filter Cutoff")) << "the hidden view's knobs are passed by";
    EXPECT_TRUE (advancedRound.contains ("Transpose")) << advancedRound.joinIntoString (", ");
    EXPECT_TRUE (advancedRound.contains ("Volume Filter Cutoff")) << advancedRound.joinIntoString (", ");
}

TEST (Focus, AfterAClickOnAKnobTheArrowsTurnThatKnobAndNothingElse)
{
    DesktopRig rig;
    // The scale is kept so that an arrow reaching some control other than the clicked knob shows
    // up as a changed scale.
    const auto scale = rig.session->getPreset().scale;

    // The window's first click only activates it, as on most desktops.
    click (*findComponent<juce::Component> (*rig.main, "Library Name"));

    // Each knob is clicked in turn. Two Up presses must raise that knob's value and leave the
    // preset's scale unchanged.
    for (const auto* name : { "Filter Resonance", "Delay Time", "Pitch Correction", "Preset Volume" })
    {
        auto& knob = *findComponent<juce::Slider> (*rig.main, name);
        click (knob);
        EXPECT_EQ (focusedName(), name) << "the click gave the keyboard to " << focusedName();

        const auto before = knob.getValue();
        press (*rig.main, juce::KeyPress (juce::KeyPress::upKey));
        press (*rig.main, juce::KeyPress (juce::KeyPress::upKey));
        EXPECT_GT (knob.getValue(), before) << name;
        EXPECT_EQ (rig.session->getPreset().scale, scale) << "an arrow after a click on " << name << " changed the scale";
    }
}

TEST (Focus, ReturnAndSpacePressTheHeadersButtons)
{
    DesktopRig rig;
    // Counts calls of the library manager hook: one for Return and one for Space, so 2 when both
    // work.
    int opened = 0;
    rig.main->onOpenLibraryManager() = [&opened]
    { ++opened; };

    auto& folder = *findComponent<juce::Button> (*rig.main, "Folder");
    folder.grabKeyboardFocus();
    ASSERT_TRUE (pumpUntil ([&folder]
                            { return folder.hasKeyboardFocus (false); }));

    press (*rig.main, juce::KeyPress (juce::KeyPress::returnKey));
    press (*rig.main, juce::KeyPress (juce::KeyPress::spaceKey));
    // Waits for both presses; if the wait times out, the EXPECT below reports the count.
    pumpUntil ([&opened]
               { return opened == 2; });
    EXPECT_EQ (opened, 2);
}

TEST (Focus, SpaceTicksASettingsSwitch)
{
    DesktopRig rig;
    // The settings panel gets a window of its own, built over the rig's settings and dialogs, so a
    // toggled switch is read back from rig.settings.
    SettingsSwitches switches (rig.settings, rig.dialogs);
    SettingsDialog panel (switches, {});
    juce::DocumentWindow window ("Settings", juce::Colours::black, 0, true);
    window.setUsingNativeTitleBar (true);
    window.setContentNonOwned (&panel, true);
    window.setVisible (true);

    auto& tooltips = *findComponent<juce::ToggleButton> (panel, "Show Tooltips");
    const auto before = rig.settings.showTooltips;
    pumpUntil ([&window]
               { return window.getPeer() != nullptr && window.getPeer()->isFocused(); });
    // Focus goes to the toggle only after the window system has focused the window. Space then
    // travels through that window's peer.
    tooltips.grabKeyboardFocus();
    press (window, juce::KeyPress (juce::KeyPress::spaceKey));
    EXPECT_TRUE (pumpUntil ([&rig, before]
                            { return rig.settings.showTooltips != before; }));
    // The window does not own the panel, so its content is cleared before the locals are
    // destroyed.
    window.clearContentComponent();
}

TEST (Focus, EscapeAnswersABoxsCancel)
{
    DesktopRig rig;
    std::optional<int> answer;
    // Queued before choose opens the box, so the steps run inside the box's modal loop. Escape
    // must answer 2, the place of "Cancel" in the list.
    DesktopUser::whenModal ([]
                            {
                                if (auto* box = DesktopUser::waitForWindow<juce::AlertWindow>())
                                    press (*box, juce::KeyPress (juce::KeyPress::escapeKey)); });
    rig.dialogs.choose ("Quit", "Save them before quitting?", { "Save...", "Quit without saving", "Cancel" }, [&answer] (int choice)
                        { answer = choice; });
    pumpUntil ([&answer]
               { return answer.has_value(); });
    EXPECT_EQ (answer, std::optional<int> (2));
}

#if JUCE_LINUX
    #include <X11/Xlib.h>
    #include <X11/Xutil.h>

// Checks that the box is not always on top and reads its X11 transient-for hint through a separate
// display connection. The hint must name the editor's window.
TEST (Focus, ABoxStaysOverItsWindowAndNotOverOtherPrograms)
{
    DesktopRig rig;
    bool checked = false;
    DesktopUser::whenModal ([&]
                            {
                                auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
                                // The modal component may not be the box yet, so the pointer is
                                // refreshed on each pass until a showing box is found.
                                pumpUntil ([&box]
                                           {
                                               box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
                                               return box != nullptr && box->isShowing();
                                           });
                                ASSERT_NE (box, nullptr);
                                EXPECT_FALSE (box->isAlwaysOnTop()) << "a box over every program";

                                auto* display = XOpenDisplay (nullptr);
                                ASSERT_NE (display, nullptr);
                                Window owner = 0;
                                XGetTransientForHint (display, (Window) (juce::pointer_sized_uint) box->getPeer()->getNativeHandle(), &owner);
                                XCloseDisplay (display);
                                EXPECT_EQ (owner, (Window) (juce::pointer_sized_uint) rig.window.getPeer()->getNativeHandle()) << "the box is not the window's dialog";
                                checked = true;
                                // Closing the box ends showNotice's modal loop. The outer wait
                                // then needs both the finished check and no modal component left.
                                box->exitModalState (1); });
    rig.dialogs.showNotice ("Information", "A word");
    pumpUntil ([&checked]
               { return checked && juce::Component::getCurrentlyModalComponent() == nullptr; });
    EXPECT_TRUE (checked);
}
#endif

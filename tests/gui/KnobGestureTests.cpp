// A knob under the mouse, on a real desktop: a drag from the press to the
// release is one step of the history however long it takes; the wheel's
// steps and a double click are single moves, which join as the keys' do.

#include "DesktopUser.h"

#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
/** The window on screen, its clock moved on by the test. */
struct GestureRig
{
    GestureRig()
    {
        settings.load (temp.folders());
        session = std::make_unique<EditorSession> (EditorSession::Services { ports, settings, dialogs, scheduler });
        main = std::make_unique<MainComponent> (*session);
        window.setContentNonOwned (main.get(), true);
        window.setUsingNativeTitleBar (true);
        window.centreWithSize (window.getWidth(), window.getHeight());
        window.setVisible (true);
        pumpUntil ([this]
                   { return window.isShowing() && window.getPeer() != nullptr; });
    }

    ~GestureRig()
    {
        window.clearContentComponent();
        main = nullptr;
        session = nullptr;
    }

    /** A mouse event as the window system delivers it, at a point of the knob (from its centre). */
    void mouse (juce::Slider& knob, juce::Point<float> offset, juce::ModifierKeys buttons)
    {
        auto* peer = window.getPeer();
        const auto at = peer->getComponent().getLocalPoint (&knob, knob.getLocalBounds().getCentre().toFloat() + offset);
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, buttons, juce::MouseInputSource::defaultPressure, 0.0f, ++eventTime);
    }

    /** Presses the knob, drags it up through the offsets (the clock moving on
        past the history's pause between moves), and lets go.
    */
    void drag (juce::Slider& knob, std::initializer_list<float> upwards)
    {
        const auto left = juce::ModifierKeys::leftButtonModifier;
        mouse (knob, {}, {});
        mouse (knob, {}, left);

        for (auto up : upwards)
        {
            scheduler.time += SoundHistory::burstMs + 1;
            mouse (knob, { 0.0f, -up }, left);
        }

        mouse (knob, { 0.0f, -*(upwards.end() - 1) }, {});
    }

    void wheel (juce::Slider& knob)
    {
        mouse (knob, {}, {});
        juce::MouseWheelDetails details { 0.0f, 0.2f, false, false, false };
        auto* peer = window.getPeer();
        const auto at = peer->getComponent().getLocalPoint (&knob, knob.getLocalBounds().getCentre().toFloat());
        peer->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, at, ++eventTime, details);
    }

    void doubleClick (juce::Slider& knob)
    {
        for (int i = 0; i < 2; ++i)
        {
            mouse (knob, {}, juce::ModifierKeys::leftButtonModifier);
            mouse (knob, {}, {});
        }
    }

    TempFolder temp;
    EditorSettings settings;
    VirtualMidiBackend backend;
    DevicePorts ports { backend };
    ScriptedDialogs dialogs;
    ScriptedScheduler scheduler;
    std::unique_ptr<EditorSession> session;
    std::unique_ptr<MainComponent> main;
    juce::DocumentWindow window { "Vandorium Editor", juce::Colours::black, juce::DocumentWindow::closeButton, true };
    juce::int64 eventTime = juce::Time::currentTimeMillis();
};
} // namespace

TEST (KnobGestures, ADragIsOneStepTheWheelAndADoubleClickMoveAsTheKeysDo)
{
    GestureRig rig;
    auto& cutoff = *findComponent<juce::Slider> (*rig.main, "Filter Cutoff");
    auto& pitchTrack = *findComponent<juce::Slider> (*rig.main, "Filter Pitch Track");
    const auto cutoffValue = [&rig]
    { return (int) rig.session->getPreset().filterCutoff; };

    rig.session->setParameter ("Filter Cutoff", 20);

    // A slow drag: every move comes after the history's pause, yet one undo
    // takes the whole drag back.
    rig.drag (cutoff, { 10.0f, 20.0f, 40.0f });
    EXPECT_GT (cutoffValue(), 30);
    EXPECT_EQ (rig.session->getHistory().undoName(), "Filter Cutoff");
    rig.session->undo();
    EXPECT_EQ (cutoffValue(), 20);

    // Wheel steps close together join into one step, as key presses do;
    // after the pause the next starts another.
    rig.scheduler.time += SoundHistory::burstMs + 1;
    rig.wheel (cutoff);
    rig.wheel (cutoff);
    const auto afterTwo = cutoffValue();
    EXPECT_GT (afterTwo, 20);
    rig.scheduler.time += SoundHistory::burstMs + 1;
    rig.wheel (cutoff);
    EXPECT_GT (cutoffValue(), afterTwo);
    rig.session->undo();
    EXPECT_EQ (cutoffValue(), afterTwo);
    rig.session->undo();
    EXPECT_EQ (cutoffValue(), 20);

    // A double click returns the knob to its centre, one step.
    rig.session->setParameter ("Filter Pitch Track", 4000);
    rig.scheduler.time += SoundHistory::burstMs + 1;
    rig.doubleClick (pitchTrack);
    EXPECT_EQ (rig.session->getPreset().filterPitchTrack, 8192);
    rig.session->undo();
    EXPECT_EQ (rig.session->getPreset().filterPitchTrack, 4000);
}

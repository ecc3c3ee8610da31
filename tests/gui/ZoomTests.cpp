// The main window's zoom on a real desktop: the keys make it larger and
// smaller with its proportions, a resize by the window manager settles to
// them, and the next window opens at the zoom the settings remember.

#include "DesktopUser.h"

#include "app/VandoriumEditorApplication.h"
#include "support/HelpTestDoubles.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedScheduler.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
struct ZoomRig
{
    ZoomRig()
    {
        settings.load (temp.folders());
        settings.showQuickStartGuide = false;
    }

    std::unique_ptr<VandoriumEditorApplication::MainWindow> openWindow()
    {
        auto window = std::make_unique<VandoriumEditorApplication::MainWindow> (EditorSession::Services { ports, settings, dialogs, scheduler }, runner, opener);
        pumpUntil ([&]
                   { return window->isShowing() && window->getPeer() != nullptr; });
        pumpUntil ([]
                   { return false; },
                   300);
        return window;
    }

    TempFolder temp;
    EditorSettings settings;
    VirtualMidiBackend backend;
    SimulatedInstrument instrument { backend };
    DevicePorts ports { backend };
    ScriptedDialogs dialogs;
    ScriptedScheduler scheduler;
    ScriptedModalRunner runner;
    RecordingOpener opener;
};

float proportions (const juce::Component& window)
{
    return (float) window.getWidth() / (float) window.getHeight();
}

constexpr float designProportions = (float) WindowZoom::designWidth / (float) WindowZoom::designHeight;
} // namespace

TEST (Zoom, KeysAndTheWindowManagerResizeTheWindowInItsProportionsAndTheNextStartKeepsTheZoom)
{
    ZoomRig rig;
    const auto ctrl = juce::ModifierKeys::commandModifier;

    {
        auto window = rig.openWindow();
        EXPECT_EQ (window->getWidth(), WindowZoom::designWidth);
        EXPECT_EQ (window->getHeight(), WindowZoom::designHeight);

        // Larger with each key, as far as the screen allows.
        DesktopUser::press (*window, juce::KeyPress ('=', ctrl, '='));
        ASSERT_TRUE (pumpUntil ([&]
                                { return window->getWidth() > WindowZoom::designWidth; }));
        EXPECT_NEAR (proportions (*window), designProportions, 0.01f);
        EXPECT_GT (rig.settings.zoomPercent, 100);
        EXPECT_NEAR (window->getZoom(), (float) rig.settings.zoomPercent / 100.0f, 0.01f);

        // Smaller by steps (back to the design size first), then a resize by
        // the window manager to other proportions: once it ends the window
        // takes the design's proportions again.
        DesktopUser::press (*window, juce::KeyPress ('-', ctrl, '-'));
        ASSERT_TRUE (pumpUntil ([&]
                                { return window->getWidth() == WindowZoom::designWidth; }));
        DesktopUser::press (*window, juce::KeyPress ('-', ctrl, '-'));
        ASSERT_TRUE (pumpUntil ([&]
                                { return window->getWidth() < WindowZoom::designWidth; }));
        EXPECT_EQ (rig.settings.zoomPercent, 75);

        const auto command = "xdotool windowsize " + juce::String ((juce::pointer_sized_int) window->getPeer()->getNativeHandle()) + " 900 500";
        ASSERT_EQ (std::system (command.toRawUTF8()), 0);
        ASSERT_TRUE (pumpUntil ([&]
                                { return window->getWidth() == 900; },
                                3000));
        ASSERT_TRUE (pumpUntil ([&]
                                { return window->getWidth() < 800 && std::abs (proportions (*window) - designProportions) < 0.01f; },
                                3000))
            << window->getWidth() << " x " << window->getHeight();
        EXPECT_NEAR (window->getZoom(), 500.0f / (float) WindowZoom::designHeight, 0.02f);

        DesktopUser::press (*window, juce::KeyPress ('0', ctrl, '0'));
        ASSERT_TRUE (pumpUntil ([&]
                                { return window->getWidth() == WindowZoom::designWidth; }));
        EXPECT_EQ (window->getHeight(), WindowZoom::designHeight);

        DesktopUser::press (*window, juce::KeyPress ('-', ctrl, '-'));
        ASSERT_TRUE (pumpUntil ([&]
                                { return rig.settings.zoomPercent == 75; }));
    }

    // The next window opens at the zoom remembered.
    auto reopened = rig.openWindow();
    EXPECT_EQ (reopened->getWidth(), 768);
    EXPECT_EQ (reopened->getHeight(), 594);
}

/*
 * Builds the editor as the application runs it, on a real desktop. Settings are loaded from a
 * temporary folder, the session runs over virtual MIDI ports with the JUCE dialogs, and the main
 * component sits in a window with a native title bar. The members are declared so that everything
 * the session takes is built before it. The destructor takes the view down before the session, and
 * the remaining members then go in reverse order.
 */
#pragma once

#include "DesktopUser.h"

#include "dialogs/JuceUserDialogs.h"
#include "support/EditorTestRig.h"

/** The editor's session and window on screen, with the real dialogs. */
struct DesktopRig
{
    DesktopRig()
    {
        settings.load (temp.folders());
        session = std::make_unique<EditorSession> (EditorSession::Services { ports, settings, dialogs, scheduler });
        main = std::make_unique<MainComponent> (*session);
        window.setContentNonOwned (main.get(), true);
        window.setUsingNativeTitleBar (true);
        window.setWantsKeyboardFocus (false); // as the editor's: the keyboard goes to a control inside
        window.centreWithSize (window.getWidth(), window.getHeight());
        window.setVisible (true);
        dialogs.setAssociatedComponent (main.get());
        // Construction returns only once the window system has focused the window, so tests can
        // send keys at once.
        pumpUntil ([this]
                   { return window.isShowing() && window.getPeer() != nullptr && window.getPeer()->isFocused(); });
    }

    ~DesktopRig()
    {
        window.clearContentComponent();
        main = nullptr;
        ResourceLoader::getInstance().releaseTypefaces(); // as the application does when it closes
        session = nullptr;
    }

    juce::File libraryFile (const juce::String& name) const { return juce::File (settings.libraryFolder + name + ".vandorium"); }

    TempFolder temp;
    EditorSettings settings;
    VirtualMidiBackend backend;
    DevicePorts ports { backend };
    JuceUserDialogs dialogs;
    TimerScheduler scheduler;
    std::unique_ptr<EditorSession> session;
    std::unique_ptr<MainComponent> main;
    juce::DocumentWindow window { "Vandorium Editor", juce::Colours::black, juce::DocumentWindow::closeButton, true };
};

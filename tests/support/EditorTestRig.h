#pragma once

#include "SessionTestRig.h"

#include "appearance/ResourceLoader.h"
#include "editor/FindComponent.h"
#include "editor/MainComponent.h"

/** The session rig with a main component showing the session: a simulated
    instrument, scripted dialogs and its files in a temporary folder; never
    shown on screen.
*/
struct EditorTestRig : SessionTestRig
{
    /** knownBank: the bank copy is one remembered from an earlier session
        (the default presets, as written by a Sync), so its rows can be
        selected and dragged; without it, the bank was never read.
    */
    explicit EditorTestRig (bool knownBank = true)
        : SessionTestRig (knownBank, PortsOpen::later)
    {
        main = std::make_unique<MainComponent> (*session);
        openPorts();
    }

    ~EditorTestRig()
    {
        // The window shows the session: it goes first.
        instrument.setSilent (true);
        instrument.waitUntilIdle();
        main = nullptr;
        ResourceLoader::getInstance().releaseTypefaces(); // as the application does when it closes
    }

    /** A control of the window, found by its component name as a user tells them apart. */
    template <typename ComponentType>
    ComponentType& control (const juce::String& name)
    {
        auto* found = findComponent<ComponentType> (*main, name);

        if (found == nullptr)
            throw std::runtime_error ("no control named " + name.toStdString());

        return *found;
    }

    juce::Slider& knob (const juce::String& name) { return control<juce::Slider> (name); }
    juce::ComboBox& list (const juce::String& name) { return control<juce::ComboBox> (name); }
    juce::Label& label (const juce::String& name) { return control<juce::Label> (name); }
    BXListBox& libraryList() { return control<BXListBox> ("Library Presets"); }
    BXListBox& deviceList() { return control<BXListBox> ("Vandorium Presets"); }
    juce::Label& nameDisplay() { return control<juce::Label> ("Preset Name"); }
    juce::Slider& volumeKnob() { return control<juce::Slider> ("Preset Volume"); }
    CommandButton& button (const juce::String& name) { return control<CommandButton> (name); }
    BasicViewComponent& basicView() { return control<BasicViewComponent> ("Basic View Panel"); }
    AdvancedViewComponent& advancedView() { return control<AdvancedViewComponent> ("Advanced View Panel"); }
    GlobalViewComponent& globalView() { return control<GlobalViewComponent> ("Global View Panel"); }

    /** Clicks a command button in a state: "over" as a mouse click reports it. */
    void click (const juce::String& buttonName, juce::Button::ButtonState state = juce::Button::buttonOver)
    {
        auto& b = button (buttonName);
        b.setState (state);
        b.clicked();
    }

    std::unique_ptr<MainComponent> main;
};

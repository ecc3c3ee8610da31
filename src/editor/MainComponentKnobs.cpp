#include "MainComponent.h"
#include "ParameterControls.h"

#include "appearance/DesignLayout.h"

// The knobs' mouse: gestures for the history, and the value under the
// pointer in the name display.

juce::Slider* MainComponent::knobOf (juce::Component* component) const
{
    // The knob a component belongs to, if it is one of the sound's controls
    // in this window. (A list shows its own value; touching the window while
    // its popup opens would close it.)
    for (auto* c = component; c != nullptr && c != this; c = c->getParentComponent())
        if (auto* knob = dynamic_cast<juce::Slider*> (c); knob != nullptr && ParameterTable::find (knob->getName()) != nullptr)
            return isParentOf (knob) ? knob : nullptr;

    return nullptr;
}

void MainComponent::showValueOf (juce::Slider& knob, int milliseconds)
{
    const auto note = globalView.noteShownBy (knob);
    const auto text = note ? *note : ParameterControls::tooltipTextFor (knob).value_or (juce::String ((int) knob.getValue()));
    header.showInDisplay (DesignLayout::captionOf (knob.getName()), text.isNotEmpty() ? text : juce::String ("-"), milliseconds);
}

void MainComponent::mouseEnter (const juce::MouseEvent& e)
{
    if (auto* knob = knobOf (e.eventComponent))
    {
        showValueOf (*knob);
        knobPointerWatch.watch (*knob);
    }
}

void MainComponent::mouseExit (const juce::MouseEvent& e)
{
    if (knobOf (e.eventComponent) != nullptr && ! e.mods.isAnyMouseButtonDown())
    {
        knobPointerWatch.stop();
        header.clearDisplay();
    }
}

void MainComponent::mouseDown (const juce::MouseEvent& e)
{
    if (knobOf (e.eventComponent) != nullptr)
        session.beginGesture();
}

void MainComponent::mouseUp (const juce::MouseEvent& e)
{
    if (auto* knob = knobOf (e.eventComponent))
    {
        session.endGesture();

        if (! knob->isMouseOver (true))
            header.clearDisplay();
    }
}

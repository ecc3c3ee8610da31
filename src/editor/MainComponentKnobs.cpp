#include "FindComponent.h"
#include "MainComponent.h"

#include "appearance/DesignLayout.h"

// The knobs' mouse: the value under the pointer in the name display.

void MainComponent::listenToKnobs (bool shouldListen)
{
    // Each knob of the sound reports its own mouse; the knobs' gestures
    // for the history come from the knobs themselves.
    for (const auto& parameter : ParameterTable::parameters())
    {
        if (auto* knob = findComponent<juce::Slider> (*this, parameter.controlName))
        {
            if (shouldListen)
                knob->addMouseListener (this, false);
            else
                knob->removeMouseListener (this);
        }
    }
}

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
    const auto* parameter = ParameterTable::find (knob.getName());
    const auto value = (int) knob.getValue();
    const auto reading = parameter != nullptr ? ParameterTable::displayText (*parameter, value) : std::nullopt;
    const auto text = note ? *note : reading.value_or (juce::String (value));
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

void MainComponent::mouseUp (const juce::MouseEvent& e)
{
    // A drag that ended off the knob gives the display back.
    if (auto* knob = knobOf (e.eventComponent); knob != nullptr && ! knob->isMouseOver (true))
        header.clearDisplay();
}

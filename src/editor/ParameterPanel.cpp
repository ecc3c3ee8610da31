#include "ParameterPanel.h"

#include "ParameterControls.h"
#include "appearance/Accessible.h"

ParameterPanel::ParameterPanel (EditorSession& s)
    : session (s)
{
}

void ParameterPanel::followSound (std::function<void (const CurrentSound::Changes&)> show)
{
    showSound = std::move (show);
    session.addListener (this);
}

ParameterPanel::~ParameterPanel()
{
    session.removeListener (this);

    for (const auto& binding : bindings)
    {
        if (auto* knob = dynamic_cast<juce::Slider*> (binding.control))
            knob->removeListener (this);
        else if (auto* list = dynamic_cast<juce::ComboBox*> (binding.control))
            list->removeListener (this);
    }
}

const ParameterPanel::Binding& ParameterPanel::bind (juce::Component& control, Tooltip tooltip, const juce::StringArray& texts)
{
    const auto* parameter = ParameterTable::find (control.getName());
    jassert (parameter != nullptr); // every control has its line in the parameter table

    if (parameter == nullptr)
        parameter = &ParameterTable::parameters().front();

    // A screen reader reads the caption the window prints for the control,
    // then what the control is ("Volume Waveform Scan Amount").
    const auto caption = DesignLayout::captionOf (control.getName());
    Accessible::describe (control, caption.isNotEmpty() ? caption : control.getName().toUpperCase(), control.getName());

    bindings.push_back ({ &control, parameter, ParameterTable::indexOf (*parameter), tooltip == Tooltip::value, texts });
    return bindings.back();
}

void ParameterPanel::addKnob (juce::Slider& knob, juce::Component& parent, Tooltip tooltip)
{
    const auto& binding = bind (knob, tooltip, {});
    const auto& parameter = *binding.parameter;

    ParameterControls::setUpKnob (knob, parent, parameter.minimum, parameter.maximum);
    knob.addListener (this);

    if (parameter.returnValue.has_value())
        knob.setDoubleClickReturnValue (true, *parameter.returnValue);

    // Its value as the name display words it ("79.53 %"): what a screen
    // reader reads (the knob shows no text box).
    knob.textFromValueFunction = [&parameter] (double value)
    { return ParameterTable::displayText (parameter, (int) value).value_or (juce::String ((int) value)); };

    showValue (binding, parameter.defaultValue);
}

void ParameterPanel::addList (juce::ComboBox& list, juce::Component& parent, const juce::StringArray& texts, int choices)
{
    juce::StringArray items (texts);

    if (choices >= 0)
        items.removeRange (choices, items.size());

    ParameterControls::setUpList (list, parent, items);
    list.addListener (this);

    const auto& binding = bind (list, Tooltip::none, texts);
    showValue (binding, binding.parameter->defaultValue);
}

const ParameterPanel::Binding* ParameterPanel::bindingOf (const juce::Component* control) const
{
    for (const auto& binding : bindings)
        if (binding.control == control)
            return &binding;

    return nullptr;
}

//==============================================================================
void ParameterPanel::sliderValueChanged (juce::Slider* knob)
{
    if (const auto* binding = bindingOf (knob))
        session.setParameter (*binding->parameter, (int) knob->getValue());
}

void ParameterPanel::sliderDragStarted (juce::Slider* knob)
{
    // Only a press of the mouse: the wheel and a double click report a
    // drag around each single move, which the history takes as the keys'.
    if (! knob->isMouseButtonDown())
        return;

    draggedKnob = knob;
    session.beginGesture();
}

void ParameterPanel::sliderDragEnded (juce::Slider* knob)
{
    if (knob != draggedKnob)
        return;

    draggedKnob = nullptr;
    session.endGesture();
}

void ParameterPanel::comboBoxChanged (juce::ComboBox* list)
{
    // A text past the items (the effect's "PRESET") is no item, so it never
    // comes from the user.
    if (const auto* binding = bindingOf (list))
        session.chooseItem (binding->parameter->controlName, list->getSelectedItemIndex());
}

//==============================================================================
bool ParameterPanel::show (const CurrentSound::Changes& changes)
{
    const auto& sound = session.getSound();
    auto shown = false;

    for (const auto& binding : bindings)
    {
        if (changes.test (binding.index))
        {
            showValue (binding, sound.shownValue (*binding.parameter));
            shown = true;
        }
    }

    return shown;
}

void ParameterPanel::showValue (const Binding& binding, int value)
{
    if (auto* knob = dynamic_cast<juce::Slider*> (binding.control))
    {
        knob->setValue (value, juce::dontSendNotification);

        if (binding.valueTooltip)
            ParameterControls::showValueTooltip (*knob, *binding.parameter);
    }
    else if (auto* list = dynamic_cast<juce::ComboBox*> (binding.control))
    {
        if (value >= 0 && value < list->getNumItems())
            list->setSelectedId (value + 1, juce::dontSendNotification);
        else if (value >= 0 && value < binding.texts.size())
            list->setText (binding.texts[value], juce::dontSendNotification);
    }
}

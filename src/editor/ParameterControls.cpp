#include "ParameterControls.h"

#include "model/WaveformTable.h"

namespace ParameterControls
{
std::optional<int> valueAfterKey (const juce::KeyPress& key, int minimum, int maximum, int current)
{
    const auto mods = key.getModifiers();

    if (mods.isCommandDown() || mods.isAltDown())
        return std::nullopt;

    const auto coarse = std::max (1, (maximum - minimum + 1) / 128);
    const auto step = mods.isShiftDown() ? 1 : coarse;
    const auto code = key.getKeyCode();
    std::optional<int> value;

    if (code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey)
        value = current + step;
    else if (code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey)
        value = current - step;
    else if (code == juce::KeyPress::pageUpKey)
        value = current + 10 * coarse;
    else if (code == juce::KeyPress::pageDownKey)
        value = current - 10 * coarse;
    else if (code == juce::KeyPress::homeKey)
        value = minimum;
    else if (code == juce::KeyPress::endKey)
        value = maximum;

    if (value.has_value())
        value = juce::jlimit (minimum, maximum, *value);

    return value;
}

namespace
{
/** Turns the knob that has the keyboard; shared by every knob. */
struct KnobKeys final : public juce::KeyListener
{
    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override
    {
        auto* knob = dynamic_cast<juce::Slider*> (origin);

        if (knob == nullptr || ! knob->isEnabled())
            return false;

        const auto value = valueAfterKey (key, (int) knob->getMinimum(), (int) knob->getMaximum(), (int) knob->getValue());

        if (! value.has_value())
            return false;

        knob->setValue (*value, juce::sendNotificationSync);
        return true;
    }
};

KnobKeys knobKeys;
} // namespace

void setUpKnob (juce::Slider& knob, juce::Component& parent, double minimum, double maximum, juce::Slider::Listener& listener)
{
    parent.addAndMakeVisible (knob);
    knob.setRange (minimum, maximum, 1.0);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 80, 20);
    knob.addListener (&listener);

    // Tab reaches every knob, and a click on one gives it the keyboard: the
    // arrow keys then turn the knob the user touched, not another control.
    knob.setWantsKeyboardFocus (true);
    knob.addKeyListener (&knobKeys);
}

void setUpKnob (juce::Slider& knob, juce::Component& parent, juce::Slider::Listener& listener)
{
    const auto* parameter = ParameterTable::find (knob.getName());
    jassert (parameter != nullptr); // every knob has its line in the parameter table
    setUpKnob (knob, parent, parameter != nullptr ? parameter->minimum : 0, parameter != nullptr ? parameter->maximum : 127, listener);
}

void applyParameter (juce::Component& control)
{
    const auto* parameter = ParameterTable::find (control.getName());
    jassert (parameter != nullptr);

    if (parameter == nullptr)
        return;

    if (auto* knob = dynamic_cast<juce::Slider*> (&control))
        knob->setRange (parameter->minimum, parameter->maximum, 1.0);

    if (parameter->descriptor != 0)
        setDescriptor (control, parameter->descriptor);

    if (parameter->display.has_value())
        setTooltipSettings (control, { (int) parameter->display->unit == 0 ? 1 : (int) parameter->display->unit == 1 ? 2 : (int) parameter->display->unit == 2 ? 3 : (int) parameter->display->unit == 3 ? 4 : 5, parameter->display->minimum, parameter->display->maximum, parameter->display->digits });
}

void setUpList (juce::ComboBox& list, juce::Component& parent, const juce::StringArray& items, juce::ComboBox::Listener& listener)
{
    parent.addAndMakeVisible (list);
    list.setEditableText (false);
    list.setJustificationType (juce::Justification::centred);
    list.setTextWhenNothingSelected ({});
    list.setTextWhenNoChoicesAvailable ("(no choices)");

    for (int i = 0; i < items.size(); ++i)
        list.addItem (items[i], i + 1);

    list.addListener (&listener);
}

void setDescriptor (juce::Component& control, int descriptor)
{
    control.getProperties().set ("MidiMsg", descriptor);
}

int descriptorOf (const juce::Component& control)
{
    return (int) control.getProperties().getWithDefault ("MidiMsg", 0);
}

void setTooltipSettings (juce::Component& control, const Tooltip& tooltip)
{
    auto& properties = control.getProperties();
    properties.set ("tooltipsMode", tooltip.mode);
    properties.set ("tooltipsMinimunValue", tooltip.minimum);
    properties.set ("tooltipsMaximunValue", tooltip.maximum);
    properties.set ("tooltipsDigits", tooltip.digits);
}

namespace
{
// Rounds half away from zero, as the read-outs do.
int roundAway (float x) noexcept
{
    return (int) (x >= 0.0f ? x + 0.5f : x - 0.5f);
}

juce::String printed (const char* format, double value)
{
    char buffer[32];
    std::snprintf (buffer, sizeof (buffer), format, value);
    return buffer;
}
} // namespace

namespace
{
float proportionOf (const juce::Slider& slider)
{
    return (float) ((slider.getValue() - slider.getMinimum()) / (slider.getMaximum() - slider.getMinimum()));
}

float displayed (const juce::NamedValueSet& properties, const char* name)
{
    return (float) (double) properties.getWithDefault (name, 0.0);
}
} // namespace

int displayedValue (const juce::Slider& slider)
{
    const auto& properties = slider.getProperties();
    const auto minimum = displayed (properties, "tooltipsMinimunValue");
    const auto maximum = displayed (properties, "tooltipsMaximunValue");
    return roundAway ((maximum - minimum) * proportionOf (slider) + minimum);
}

std::optional<juce::String> tooltipTextFor (const juce::Slider& slider)
{
    const auto& properties = slider.getProperties();

    if (! properties.contains ("tooltipsMode"))
        return std::nullopt;

    const auto mode = (int) properties["tooltipsMode"];
    const auto digits = (int) properties.getWithDefault ("tooltipsDigits", 0);
    const auto minimum = displayed (properties, "tooltipsMinimunValue");
    const auto maximum = displayed (properties, "tooltipsMaximunValue");

    const auto value = slider.getValue();
    const auto t = proportionOf (slider);

    switch (mode)
    {
        case 1:
        case 2:
        case 4:
        {
            const auto p = std::pow (10.0f, (float) digits);
            const auto r = roundAway (p * ((maximum - minimum) * t + minimum));
            const auto format = juce::String ("%.") + juce::String (digits) + "f" + (mode == 2 ? " %%" : mode == 4 ? " Hz"
                                                                                                                   : "");
            return printed (format.toRawUTF8(), (double) ((float) r / p));
        }

        case 3:
            return juce::String (displayedValue (slider)) + " Semitones";

        case 5:
            return juce::String (roundAway ((float) (value * 1000.0 / (double) maximum))) + " ms";

        default:
            return juce::String();
    }
}

void updateSliderTooltip (juce::Slider& slider)
{
    if (const auto text = tooltipTextFor (slider))
        slider.setTooltip (*text);
}

std::vector<BoundControl> bindControls (const std::vector<juce::Component*>& controls)
{
    std::vector<BoundControl> bound;
    const auto& table = ParameterTable::parameters();

    for (auto* control : controls)
        if (const auto* parameter = ParameterTable::find (control->getName()))
            bound.push_back ({ control, parameter, (size_t) (parameter - table.data()) });

    return bound;
}

const ParameterTable::Parameter* parameterOf (const std::vector<BoundControl>& bound, const juce::Component* control)
{
    for (const auto& b : bound)
        if (b.control == control)
            return b.parameter;

    return nullptr;
}

void showScanUse (juce::Slider& knob, const juce::String& caption, int waveform)
{
    const auto used = WaveformTable::scans (waveform);
    knob.setAlpha (used ? 1.0f : 0.5f);
    knob.setEnabled (used);

    if (used)
        updateSliderTooltip (knob);
    else
        knob.setTooltip (WaveformTable::unusedText (caption, waveform));
}
} // namespace ParameterControls

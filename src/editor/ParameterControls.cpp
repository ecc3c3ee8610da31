/*
 * Shared set-up and keyboard handling for the parameter knobs and lists. valueAfterKey is a pure
 * mapping from a key and a range to a new value. setUpKnob attaches one shared KnobKeys listener
 * to each knob, and that listener applies valueAfterKey to the focused slider. The tooltip helpers
 * read the value's display text from ParameterTable, and showScanUse also asks WaveformTable
 * whether the waveform scans.
 */
#include "ParameterControls.h"

#include "model/WaveformTable.h"

namespace ParameterControls
{
std::optional<int> valueAfterKey (const juce::KeyPress& key, int minimum, int maximum, int current)
{
    const auto mods = key.getModifiers();

    // Command and Alt combinations return nothing, so they stay free for other shortcuts.
    if (mods.isCommandDown() || mods.isAltDown())
        return std::nullopt;

    // Example: a range of 0..1023 gives 1024 / 128 = 8 per arrow press and 80 per page. A range of
    // 0..63 gives 0, which is raised to 1.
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

    // Moves past an end stop at it. For example, 1020 + 8 in 0..1023 gives 1023.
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
        // Returning false for anything but an enabled slider lets the key go on to other
        // listeners.
        auto* knob = dynamic_cast<juce::Slider*> (origin);

        if (knob == nullptr || ! knob->isEnabled())
            return false;

        // The knobs have interval 1, so truncating to int loses nothing.
        const auto value = valueAfterKey (key, (int) knob->getMinimum(), (int) knob->getMaximum(), (int) knob->getValue());

        if (! value.has_value())
            return false;

        // A synchronous notification lets the knob's listeners handle the key as a user move
        // before this returns.
        knob->setValue (*value, juce::sendNotificationSync);
        return true;
    }
};

// One instance without state serves every knob that setUpKnob prepares.
KnobKeys knobKeys;
} // namespace

void setUpKnob (juce::Slider& knob, juce::Component& parent, int minimum, int maximum)
{
    parent.addAndMakeVisible (knob);
    knob.setRange (minimum, maximum, 1.0);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 80, 20);

    // Tab reaches every knob, and a click on one gives it the keyboard: the
    // arrow keys then turn the knob the user touched, not another control.
    knob.setWantsKeyboardFocus (true);
    knob.addKeyListener (&knobKeys);
}

void setUpList (juce::ComboBox& list, juce::Component& parent, const juce::StringArray& items)
{
    parent.addAndMakeVisible (list);
    list.setEditableText (false);
    list.setJustificationType (juce::Justification::centred);
    list.setTextWhenNothingSelected ({});
    list.setTextWhenNoChoicesAvailable ("(no choices)");

    // Item ids start at 1, because JUCE's ComboBox reserves id 0 for "nothing selected"; value v
    // is shown as id v + 1.
    for (int i = 0; i < items.size(); ++i)
        list.addItem (items[i], i + 1);
}

void showValueTooltip (juce::Slider& knob, const ParameterTable::Parameter& parameter)
{
    // A value without display text leaves the tooltip as it was.
    if (const auto text = ParameterTable::displayText (parameter, (int) knob.getValue()))
        knob.setTooltip (*text);
}

void showScanUse (juce::Slider& knob, const juce::String& caption, int waveform)
{
    const auto used = WaveformTable::scans (waveform);
    // A knob that does nothing for this waveform is dimmed to half and disabled.
    knob.setAlpha (used ? 1.0f : 0.5f);
    knob.setEnabled (used);

    if (! used)
        knob.setTooltip (WaveformTable::unusedText (caption, waveform));
    else if (const auto* parameter = ParameterTable::find (knob.getName()))
        showValueTooltip (knob, *parameter);
}
} // namespace ParameterControls

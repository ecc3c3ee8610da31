#pragma once

#include "model/ParameterTable.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** How parameter controls are set up and how their tooltips read. What a
    control shows lives in its properties ("MidiMsg" and the tooltip
    settings), so one listener per view serves all its controls; what a move
    does is the session's business.
*/
namespace ParameterControls
{
struct Tooltip { int mode; double minimum, maximum; int digits = 0; };

/** Gives a control what the parameter table says of it: its range (knobs),
    its "MidiMsg" descriptor and its tooltip settings.
*/
void applyParameter (juce::Component& control);

/** A rotary knob without text box over the range, interval 1, with the listener. */
void setUpKnob (juce::Slider& knob, juce::Component& parent, double minimum, double maximum, juce::Slider::Listener& listener);

/** The same, over the range the parameter table gives the knob's name. */
void setUpKnob (juce::Slider& knob, juce::Component& parent, juce::Slider::Listener& listener);

/** The value a key gives a knob of that range, or nothing for a key that
    does not turn knobs: the arrows move about a 128th of the range (Shift:
    the smallest step), Page Up and Down ten times that, Home and End go to
    the ends. A knob with a fine range so takes as many presses end to end
    as a coarse one.
*/
std::optional<int> valueAfterKey (const juce::KeyPress& key, int minimum, int maximum, int current);

/** An LCD-style list: not editable, centred, with items of ids 1, 2, ... */
void setUpList (juce::ComboBox& list, juce::Component& parent, const juce::StringArray& items, juce::ComboBox::Listener& listener);

/** Stores the descriptor under "MidiMsg". */
void setDescriptor (juce::Component& control, int descriptor);

/** The descriptor under "MidiMsg"; 0 when there is none. */
int descriptorOf (const juce::Component& control);

/** Stores the four tooltip properties. */
void setTooltipSettings (juce::Component& control, const Tooltip& tooltip);

/** The text the tooltip settings give for the slider's value, or nothing
    when the slider has no "tooltipsMode".
*/
std::optional<juce::String> tooltipTextFor (const juce::Slider& slider);

/** The slider's value in its displayed range ("tooltipsMinimunValue" to
    "tooltipsMaximunValue"), rounded half away from zero.
*/
int displayedValue (const juce::Slider& slider);

/** Sets the slider's tooltip to tooltipTextFor (left untouched without a mode). */
void updateSliderTooltip (juce::Slider& slider);

/** A control with its line of the parameter table and that line's index,
    looked up once: a knob turns many times a second.
*/
struct BoundControl
{
    juce::Component* control;
    const ParameterTable::Parameter* parameter;
    size_t index;
};

/** The controls with their lines, in the order given (controls without a line are left out). */
std::vector<BoundControl> bindControls (const std::vector<juce::Component*>& controls);

/** The line of a bound control, or nullptr. */
const ParameterTable::Parameter* parameterOf (const std::vector<BoundControl>& bound, const juce::Component* control);

/** Lights a scan knob with its value tooltip when the waveform scans, or
    dims and disables it with the text that says why it does nothing.
*/
void showScanUse (juce::Slider& knob, const juce::String& caption, int waveform);
} // namespace ParameterControls

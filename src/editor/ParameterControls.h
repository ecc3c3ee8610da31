#pragma once

#include "model/ParameterTable.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** How parameter controls look and take the keyboard, and how a knob reads
    its value; what a control edits and where it starts is the parameter
    table's business, what a move does the session's.
*/
namespace ParameterControls
{
/** A rotary knob without text box over the range, interval 1, that takes
    the keyboard and turns with the keys.
*/
void setUpKnob (juce::Slider& knob, juce::Component& parent, int minimum, int maximum);

/** The value a key gives a knob of that range, or nothing for a key that
    does not turn knobs: the arrows move about a 128th of the range (Shift:
    the smallest step), Page Up and Down ten times that, Home and End go to
    the ends. A knob with a fine range so takes as many presses end to end
    as a coarse one.
*/
std::optional<int> valueAfterKey (const juce::KeyPress& key, int minimum, int maximum, int current);

/** An LCD-style list: not editable, centred, with items of ids 1, 2, ... */
void setUpList (juce::ComboBox& list, juce::Component& parent, const juce::StringArray& items);

/** Sets the knob's tooltip to what its value reads (left untouched for a
    parameter without a display).
*/
void showValueTooltip (juce::Slider& knob, const ParameterTable::Parameter& parameter);

/** Lights a scan knob with its value tooltip when the waveform scans, or
    dims and disables it with the text that says why it does nothing.
*/
void showScanUse (juce::Slider& knob, const juce::String& caption, int waveform);
} // namespace ParameterControls

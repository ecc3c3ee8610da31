#pragma once

#include "BXVandoriumPreset.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** Every parameter control of the editor in one table: the control's
    component name, the preset field it edits, the MIDI descriptor it sends,
    its range, where it starts and where a double click returns it, and how
    its value reads. The controller map, the three views, the current sound,
    the preset fields and the simulated instrument all read it.
*/
struct PresetField;

namespace ParameterTable
{
/** How a knob's value reads: in a unit, over a displayed range, with decimals. */
struct Display
{
    enum class Unit
    {
        number, // "1.25"
        percent, // "50.39 %"
        semitones, // "-64 Semitones"
        hertz, // "16.0 Hz"
        milliseconds // "836 ms": of the displayed maximum, which stands for a second
    };

    Unit unit;
    double minimum, maximum;
    int digits = 0;
};

struct Parameter
{
    const char* controlName; // the component name that tells controls apart
    const char* presetField; // the record field, or nullptr for instrument-wide settings
    int descriptor; // packed MIDI descriptor; 0 when it travels as text (the effect)
    int minimum, maximum; // the control's range, in the record's units
    int defaultValue; // where the control starts
    std::optional<int> returnValue; // where a double click returns a knob
    std::optional<Display> display; // knobs that read their value
};

/** The 28 parameter controls, the header's "Preset Volume" first. */
const std::vector<Parameter>& parameters();

/** The preset with every value its controls edit brought into the control's
    range: a hand-edited file may hold "scale 30" or "waveform 9", which no
    list item shows and no controller can carry.
*/
BXVandoriumPreset clampedToRanges (BXVandoriumPreset preset);

/** The parameter of a control by its component name, or nullptr. */
const Parameter* find (const juce::String& controlName);

/** The parameter's place in the table. */
inline size_t indexOf (const Parameter& parameter) { return (size_t) (&parameter - parameters().data()); }

/** The record field a parameter edits, or nullptr for an instrument-wide
    setting; looked up once, as a knob turns many times a second.
*/
const PresetField* fieldOf (const Parameter& parameter);

/** A value in the parameter's displayed range, rounded half away from zero
    (0..127 of the transposition reads -64..63).
*/
int displayedValue (const Parameter& parameter, int value);

/** What a knob's value reads ("50.39 %", "16.0 Hz", "836 ms"), or nothing for
    a parameter without a display.
*/
std::optional<juce::String> displayText (const Parameter& parameter, int value);
} // namespace ParameterTable

/*
 * Holds the editor's single parameter table and the lookups and read-outs built on it.
 * parameters() builds the table once; fieldOf keeps a list of preset fields in the same order and
 * reaches it through indexOf, which relies on the entries staying at fixed addresses.
 * clampedToRanges walks the table to pull a preset's values into each control's range, and
 * displayedValue and displayText turn a stored value into what a knob shows, through the value's
 * proportion of the control's range.
 */
#include "ParameterTable.h"

#include "PresetFields.h"

#include <cmath>
#include <cstdio>

namespace ParameterTable
{
namespace
{
using Unit = Display::Unit;

constexpr Display percent (double minimum, double maximum, int digits = 0) { return { Unit::percent, minimum, maximum, digits }; }

// Named empty values keep the table's columns readable: no double-click return, no read-out.
constexpr std::optional<int> noReturn;
constexpr std::optional<Display> noDisplay;
} // namespace

// Built on the first call and never changed, so pointers and references into it stay valid for the
// life of the process.
const std::vector<Parameter>& parameters()
{
    // name, preset field, descriptor, range, default, double-click value, display
    static const std::vector<Parameter> table {
        { "Preset Volume", "volume", 0x67b0, 0, 127, 60, noReturn, percent (0, 100) },

        // Basic view
        { "Scale", "scale", 0x55b0, 0, 21, 1, noReturn, noDisplay },
        { "Root Note", "rootNote", 0x56b0, 0, 11, 0, noReturn, noDisplay },
        { "Pitch Correction", "pitchCorrection", 0x54b0, 0, 127, 0, noReturn, percent (0, 100) },
        { "Waveform", "waveform", 0x5ab0, 0, 6, 6, noReturn, noDisplay },
        { "Scan Rate", "scanRate", 0x2909b0, 0, 16383, 0, noReturn, Display { Unit::hertz, 0, 32, 1 } },
        { "Scan Amount", "scanAmount", 0x3414b0, 0, 16383, 0, noReturn, Display { Unit::number, 0, 2, 2 } },
        { "Scan Position", "scanPosition", 0x3515b0, 0, 16383, 0, noReturn, Display { Unit::number, 0, 2, 2 } },
        { "Filter Type", "filterType", 0x50b0, 0, 4, 1, noReturn, noDisplay },
        { "Filter Cutoff", "filterCutoff", 0x4ab0, 0, 127, 127, noReturn, percent (0, 100, 2) },
        { "Filter Resonance", "filterResonance", 0x47b0, 0, 127, 0, noReturn, percent (0, 100) },
        { "Filter Pitch Track", "filterPitchTrack", 0x3d1db0, 0, 16383, 8192, 8192, percent (-800, 800) },
        { "Effect Name", "effect", 0, 0, 4, 4, noReturn, noDisplay },
        { "Delay Time", "delayTime", 0x2c0cb0, 0, 13695, 0, noReturn, Display { Unit::milliseconds, 0, 16384, 0 } },
        { "Delay Feedback", "delayFeedback", 0x2e0eb0, 0, 16383, 0, noReturn, percent (0, 100) },
        { "Effect Mix", "effectMix", 0x5bb0, 0, 127, 0, noReturn, percent (0, 100) },

        // Advanced view; the volume modulation starts one step below its record default
        { "Volume Waveform Scan Amount", "volumeWaveformScanAmount", 0x3919b0, 0, 16383, 8192, 8192, percent (-400, 400) },
        { "Volume Waveform Scan Rate", "volumeWaveformScanRate", 0x3717b0, 0, 16383, 8192, 8192, percent (-400, 400) },
        { "Volume Filter Resonance", "volumeFilterResonance", 0x3c1cb0, 0, 16383, 8192, 8192, percent (-200, 200) },
        { "Volume Filter Cutoff", "volumeFilterCutoff", 0x3b1bb0, 0, 16383, 8192, 8192, percent (-100, 100) },
        { "Volume Volume", "volumeVolume", 0x3a1ab0, 0, 16383, 1023, noReturn, percent (0, 1600) },
        { "Pitch Filter Resonance", "pitchFilterResonance", 0x3e1eb0, 0, 16383, 8192, 8192, percent (-200, 200) },
        { "Pitch Waveform Scan Amount", "pitchWaveformScanAmount", 0x3818b0, 0, 16383, 8192, 8192, percent (-400, 400) },
        { "Pitch Waveform Scan Rate", "pitchWaveformScanRate", 0x3616b0, 0, 16383, 8192, 8192, percent (-400, 400) },
        { "Transpose", "transpose", 0x66b0, 0, 127, 64, 64, Display { Unit::semitones, -64, 63, 0 } },

        // Global view: the instrument's own settings, not part of a preset
        { "Master Volume", nullptr, 0x2707b0, 0, 16383, 12288, noReturn, percent (0, 100) },
        { "Low Note", nullptr, 0x57b0, 24, 110, 24, noReturn, noDisplay },
        { "High Note", nullptr, 0x58b0, 24, 110, 110, noReturn, noDisplay },
    };

    return table;
}

const PresetField* fieldOf (const Parameter& parameter)
{
    // Looked up by name once, in table order; the instrument-wide parameters hold nullptr here.
    static const auto fields = []
    {
        std::vector<const PresetField*> found;

        for (const auto& p : parameters())
            found.push_back (p.presetField != nullptr ? findPresetField (p.presetField) : nullptr);

        return found;
    }();

    // The parameter must be an element of parameters() itself, since indexOf derives the index
    // from its address.
    return fields[indexOf (parameter)];
}

BXVandoriumPreset clampedToRanges (BXVandoriumPreset preset)
{
    for (const auto& parameter : parameters())
    {
        const auto* field = fieldOf (parameter);

        if (field == nullptr)
            continue;

        const auto value = field->get (preset);

        // Only out-of-range values are written back: a waveform of 9 becomes 6, a scale of 30
        // becomes 21.
        if (value < parameter.minimum || value > parameter.maximum)
            field->set (preset, juce::jlimit (parameter.minimum, parameter.maximum, value));
    }

    return preset;
}

const Parameter* find (const juce::String& controlName)
{
    for (const auto& parameter : parameters())
        if (controlName == parameter.controlName)
            return &parameter;

    return nullptr;
}

//==============================================================================
namespace
{
// Rounds half away from zero, as the read-outs do.
int roundAway (float x) noexcept
{
    // The cast truncates toward zero, so shifting by a half first rounds halves outward: 2.5 gives
    // 3 and -2.5 gives -3.
    return (int) (x >= 0.0f ? x + 0.5f : x - 0.5f);
}

juce::String printed (const char* format, double value)
{
    char buffer[32];
    std::snprintf (buffer, sizeof (buffer), format, value);
    return buffer;
}

// The value's place in the control's range, 0 to 1. The read-outs work in
// single precision: their last digit depends on it.
float proportionOf (const Parameter& parameter, int value)
{
    // Computed in double and only then narrowed: value 64 of 0..127 gives 0.503937.
    return (float) (((double) value - parameter.minimum) / ((double) parameter.maximum - parameter.minimum));
}
} // namespace

int displayedValue (const Parameter& parameter, int value)
{
    // Without a display the range is 0 to 0, so the result is always 0. For Transpose, 0..127
    // shown as -64..63, value 64 gives 127 * 0.503937 - 64 = 0.
    const auto display = parameter.display.value_or (Display { Unit::number, 0.0, 0.0 });
    const auto minimum = (float) display.minimum, maximum = (float) display.maximum;
    return roundAway ((maximum - minimum) * proportionOf (parameter, value) + minimum);
}

std::optional<juce::String> displayText (const Parameter& parameter, int value)
{
    if (! parameter.display.has_value())
        return std::nullopt;

    const auto& display = *parameter.display;
    const auto minimum = (float) display.minimum, maximum = (float) display.maximum;

    switch (display.unit)
    {
        case Unit::number:
        case Unit::percent:
        case Unit::hertz:
        {
            // Scaling by 10 to the power of digits, rounding, then dividing back lets roundAway,
            // not printf, choose the last digit: Filter Cutoff 64 over 0..100 with two digits
            // gives 5039.37, rounded to 5039, printed as 50.39 %.
            const auto p = std::pow (10.0f, (float) display.digits);
            const auto r = roundAway (p * ((maximum - minimum) * proportionOf (parameter, value) + minimum));
            // The percent sign is doubled because the suffix becomes part of the printf format.
            const auto suffix = display.unit == Unit::percent ? " %%" : display.unit == Unit::hertz ? " Hz"
                                                                                                    : "";
            const auto format = juce::String ("%.") + juce::String (display.digits) + "f" + suffix;
            return printed (format.toRawUTF8(), (double) ((float) r / p));
        }

        case Unit::semitones:
            return juce::String (displayedValue (parameter, value)) + " Semitones";

        case Unit::milliseconds:
            // The raw value is taken against the displayed maximum, not the proportion: Delay Time
            // at its maximum 13695 gives 13695000 / 16384 = 835.88, read as 836 ms.
            return juce::String (roundAway ((float) (value * 1000.0 / (double) maximum))) + " ms";
    }

    return std::nullopt;
}
} // namespace ParameterTable

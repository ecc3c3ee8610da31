#pragma once

#include "BXVandoriumPreset.h"

#include <juce_core/juce_core.h>

#include <array>

/** The instrument's seven waveforms: the one table that names them, says
    which of them scan their wavetable, and what a scan knob says when the
    waveform leaves it unused. The views, the sender and the preview all
    read it.
*/
namespace WaveformTable
{
struct Waveform
{
    const char* listText; // as the "Waveform" list shows it
    bool scans; // the scan knobs and the scan modulation act on it
    const char* unusedBy; // "... is not used by <this>"
};

constexpr std::array<Waveform, 7> waveforms { { { "SINE", false, "SINE, TRIANGLE and SUPER SAW waveforms" },
                                                { "TRIANGLE", false, "SINE, TRIANGLE and SUPER SAW waveforms" },
                                                { "SUPER SAW", false, "SINE, TRIANGLE and SUPER SAW waveforms" },
                                                { "AURORA 1", true, "" },
                                                { "BRIGHT", false, "BRIGHT waveform" },
                                                { "HOLLOW", false, "HOLLOW waveform" },
                                                { "OPALINE", true, "" } } };

/** Whether a waveform scans; values past the table are newer scanning waveforms. */
constexpr bool scans (int waveform) noexcept
{
    return waveform >= (int) waveforms.size() || (waveform >= 0 && waveforms[(size_t) waveform].scans);
}

/** The tooltip of a scan knob ("SCAN RATE", "SCAN AMOUNT", "SCAN POS") the waveform does not use. */
juce::String unusedText (const juce::String& knobCaption, int waveform);

/** The value a scan knob holds when the waveform does not scan: the three
    scan knobs rest at 0, the four scan-modulation knobs at their centre.
    Nothing for a field that is not a scan field.
*/
std::optional<int> restingValue (const juce::String& fieldName);

/** The preset as its controls show it and the instrument plays it: the
    resting values in the scan fields of a waveform that does not scan.
*/
BXVandoriumPreset asPlayed (BXVandoriumPreset preset);
} // namespace WaveformTable

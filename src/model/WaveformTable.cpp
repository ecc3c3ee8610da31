/*
 * Keeps the seven scan fields with the value each holds while the waveform does not scan, and uses
 * them in two ways. restingValue finds one by name, and asPlayed writes all of them into a copy of
 * a preset whose waveform does not scan.
 */
#include "WaveformTable.h"

#include "PresetFields.h"

namespace WaveformTable
{
namespace
{
struct ScanField
{
    const char* field;
    int restingValue;
};

// In the order the views reset them.
constexpr ScanField scanFields[] = { { "scanRate", 0 },
                                     { "scanAmount", 0 },
                                     { "scanPosition", 0 },
                                     { "volumeWaveformScanAmount", 8192 },
                                     { "volumeWaveformScanRate", 8192 },
                                     { "pitchWaveformScanAmount", 8192 },
                                     { "pitchWaveformScanRate", 8192 } };
} // namespace

juce::String unusedText (const juce::String& knobCaption, int waveform)
{
    // An out-of-range waveform is clamped to the table: -1 reads SINE's text, and 9 reads
    // OPALINE's.
    const auto index = (size_t) juce::jlimit (0, (int) waveforms.size() - 1, waveform);
    return knobCaption + " is not used by " + waveforms[index].unusedBy;
}

std::optional<int> restingValue (const juce::String& fieldName)
{
    for (const auto& scan : scanFields)
        if (fieldName == scan.field)
            return scan.restingValue;

    return std::nullopt;
}

BXVandoriumPreset asPlayed (BXVandoriumPreset preset)
{
    if (scans (preset.waveform))
        return preset;

    // Looked up once: every load asks.
    static const auto fields = []
    {
        std::vector<const PresetField*> found;

        for (const auto& scan : scanFields)
            found.push_back (findPresetField (scan.field));

        return found;
    }();

    // fields was filled in scanFields order, so index i pairs each field with its resting value.
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->set (preset, scanFields[i].restingValue);

    return preset;
}
} // namespace WaveformTable

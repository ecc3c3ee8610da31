#pragma once

#include "model/ParameterTable.h"
#include "model/PresetFields.h"

#include <vector>

/** Presets that hold every value a control can reach at the ends of its
    range, two per edited field (lowest, highest), with the pass-through
    bytes and the name at their ends too: what every bank dump reader must
    take.
*/
inline std::vector<BXVandoriumPreset> extremePresets()
{
    std::vector<BXVandoriumPreset> presets;

    for (const auto& parameter : ParameterTable::parameters())
    {
        if (parameter.presetField == nullptr)
            continue;

        for (const auto value : { parameter.minimum, parameter.maximum })
        {
            const auto highest = value == parameter.maximum;
            BXVandoriumPreset preset;
            findPresetField (parameter.presetField)->set (preset, value);
            preset.passThroughLow = preset.passThroughHigh = highest ? 255 : 0;
            preset.name = highest ? juce::String (juce::CharPointer_UTF8 ("\xc3\x9e\xc3\x80 ~!\"#$%&'()")) : juce::String();
            presets.push_back (preset);
        }
    }

    return presets;
}

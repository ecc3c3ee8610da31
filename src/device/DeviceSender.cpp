#include "DeviceSender.h"

#include "ControllerMap.h"
#include "DeviceMessages.h"
#include "model/EffectTable.h"
#include "model/ParameterTable.h"
#include "model/PresetFields.h"
#include "model/WaveformTable.h"

DeviceSender::DeviceSender (DevicePorts& p, std::function<int()> source)
    : ports (p)
    , selectedSlot (std::move (source))
{
}

void DeviceSender::sendPackedMessage (int descriptor, int value)
{
    using namespace ControllerMap;

    switch (statusOf (descriptor))
    {
        case 0xc0:
            ports.broadcast (juce::MidiMessage::programChange (1, value & 0x7f));
            break;

        case 0xb0:
            if (! isFourteenBit (descriptor))
                ports.broadcast (juce::MidiMessage::controllerEvent (1, controllerOf (descriptor), value & 0x7f));
            else
                ports.broadcastPair (juce::MidiMessage::controllerEvent (1, controllerOf (descriptor), (value >> 7) & 0x7f),
                                     juce::MidiMessage::controllerEvent (1, lowControllerOf (descriptor), value & 0x7f));
            break;

        default:
            break;
    }
}

void DeviceSender::sendPresetName (const juce::String& name)
{
    ports.broadcast (DeviceMessages::presetNameMessage (name));
}

void DeviceSender::sendPreset (const BXVandoriumPreset& preset)
{
    sendPresetName (preset.name);

    // As the views show it: the scan knobs at rest for a waveform that does not scan.
    const auto played = WaveformTable::asPlayed (preset);

    for (const auto& parameter : ParameterTable::parameters())
    {
        if (parameter.presetField == nullptr)
            continue;

        const auto* field = findPresetField (parameter.presetField);
        const auto value = juce::jlimit (parameter.minimum, parameter.maximum, field->get (played));

        if (parameter.descriptor == 0)
            sendEffectName (EffectTable::effects[(size_t) value].listText);
        else
            sendPackedMessage (parameter.descriptor, value);
    }
}

void DeviceSender::sendEffectName (const juce::String& effectName)
{
    ports.broadcast (DeviceMessages::effectNameMessage (effectName, selectedSlot != nullptr ? selectedSlot() : -1));
}

void DeviceSender::broadcast (const juce::MidiMessage& message)
{
    ports.broadcast (message);
}

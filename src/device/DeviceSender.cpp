/*
 * Turns the editor's values into MIDI for the instrument and hands every message to DevicePorts,
 * which sends it to each open output. A parameter with a descriptor becomes a program change, a
 * controller or a 14-bit controller pair on channel 1. The parameter with descriptor 0 becomes an
 * effect name message tagged with the selected slot. A whole preset goes as its name and then one
 * step per parameter, so a caller can choose what is actually sent.
 */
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

    // A 14-bit value is split into a high byte and a low byte, and the pair goes to each output
    // together: 1000 sends 7 on the high controller and 104 on the low one. Every other value is
    // masked to 7 bits.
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

void DeviceSender::sendValue (const ParameterTable::Parameter& parameter, int value)
{
    // Descriptor 0 marks the effect, which the instrument takes by name. The value is clamped to
    // the effect table, so an index past its end sends the last effect's name.
    if (parameter.descriptor == 0)
        sendEffectName (EffectTable::effects[(size_t) juce::jlimit (0, (int) EffectTable::effects.size() - 1, value)].listText);
    else
        sendPackedMessage (parameter.descriptor, value);
}

void DeviceSender::sendPreset (const BXVandoriumPreset& preset, const Step& step)
{
    sendPresetName (preset.name);

    // As the controls show it: in their ranges, the scan knobs at rest for a
    // waveform that does not scan.
    const auto played = WaveformTable::asPlayed (ParameterTable::clampedToRanges (preset));

    // Parameters with no preset field are skipped; the others go to step in the table's order.
    for (const auto& parameter : ParameterTable::parameters())
        if (const auto* field = ParameterTable::fieldOf (parameter))
            step (parameter, field->get (played));
}

void DeviceSender::sendPreset (const BXVandoriumPreset& preset)
{
    sendPreset (preset, [this] (const ParameterTable::Parameter& parameter, int value)
                { sendValue (parameter, value); });
}

void DeviceSender::sendEffectName (const juce::String& effectName)
{
    // With no slot source set, the message carries -1, meaning no slot.
    ports.broadcast (DeviceMessages::effectNameMessage (effectName, selectedSlot != nullptr ? selectedSlot() : -1));
}

void DeviceSender::broadcast (const juce::MidiMessage& message)
{
    ports.broadcast (message);
}

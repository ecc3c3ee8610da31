#pragma once

#include "DevicePorts.h"
#include "model/BXVandoriumPreset.h"
#include "model/ParameterTable.h"

#include <functional>

/** The send operations the rest of the editor uses to reach the instrument. */
class DeviceSender final
{
public:
    /** selectedSlot gives the row selected in "Vandorium Presets" (-1 for none). */
    DeviceSender (DevicePorts& ports, std::function<int()> selectedSlot);

    /** A controller, a 14-bit controller pair or a program change, as the
        descriptor says; any other status sends nothing.
    */
    void sendPackedMessage (int descriptor, int value);

    void sendPresetName (const juce::String& name);

    /** A parameter's value as the instrument takes it: its controller or
        14-bit pair, or for the effect its name.
    */
    void sendValue (const ParameterTable::Parameter& parameter, int value);

    /** What carries one parameter of a preset to the instrument. */
    using Step = std::function<void (const ParameterTable::Parameter& parameter, int value)>;

    /** A whole preset as the instrument's current sound: its name, then each
        parameter of the preset in the parameter table's order, as the
        controls show it (each value in its control's range, the scan knobs
        at rest for a waveform that does not scan). Each parameter goes to
        step: a sound being edited sends only what the instrument does not
        hold yet, under the rules of the user's own moves.
    */
    void sendPreset (const BXVandoriumPreset& preset, const Step& step);

    /** The same with every parameter sent as it is (sendValue). */
    void sendPreset (const BXVandoriumPreset& preset);

    void sendEffectName (const juce::String& effectName);
    void broadcast (const juce::MidiMessage& message);

    void setSelectedSlotSource (std::function<int()> source) { selectedSlot = std::move (source); }

private:
    DevicePorts& ports;
    std::function<int()> selectedSlot;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceSender)
};

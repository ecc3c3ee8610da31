#pragma once

#include "device/DeviceSender.h"
#include "model/BXVandoriumPreset.h"
#include "model/ParameterTable.h"

#include <bitset>

/** The editor's current sound and the rules that tie its controls together.

    It keeps two records: the preset the user edits, and what the controls
    show of it, which is also what the instrument was last sent (a waveform
    that does not scan shows and plays its scan knobs at rest, whatever the
    preset holds). Every change goes out to the instrument through the sender
    at once, and the caller learns which controls now show something else.
*/
class CurrentSound final
{
public:
    //==============================================================================
    /** Controls by their index in the parameter table. */
    using Changes = std::bitset<32>;

    explicit CurrentSound (DeviceSender& sender);

    /** The preset being edited. */
    const BXVandoriumPreset& getPreset() const noexcept { return preset; }

    /** What the controls show: the preset as it plays. */
    const BXVandoriumPreset& getShown() const noexcept { return shown; }

    /** What a control shows, the instrument-wide knobs of the global view included. */
    int shownValue (const ParameterTable::Parameter& parameter) const;

    //==============================================================================
    /** A knob moved to a value: the preset takes it and the instrument
        hears it (the global view's knobs only reach the instrument; a low
        note dragged past the high note, or the other way round, is held there).
    */
    Changes setParameter (const ParameterTable::Parameter& parameter, int value);

    /** An item chosen in a list (0-based): the waveform's scan rule and the
        effect's delay values follow.
    */
    Changes chooseItem (const ParameterTable::Parameter& parameter, int itemIndex);

    /** Makes a preset the current sound. Sending, the name and each control
        whose shown value changes reach the instrument, in the table's order,
        under the same rules as the user's moves (so the preset then holds
        what its controls show); without sending the controls only show it.
    */
    Changes load (const BXVandoriumPreset& newPreset, bool send);

    /** Renames the preset (13 characters a preset can hold) and sends the name. */
    void rename (const juce::String& cleanName);

    /** Every control of the table. */
    static Changes all() { return Changes().set(); }

    static int indexOf (const ParameterTable::Parameter& parameter);

private:
    //==============================================================================
    void setField (const ParameterTable::Parameter& parameter, int value, Changes& changes);
    void moveKnob (const ParameterTable::Parameter& parameter, int value, Changes& changes);
    void chooseWaveform (int waveform, Changes& changes);
    void chooseEffect (int effect, Changes& changes);
    void send (const ParameterTable::Parameter& parameter, int value);

    DeviceSender& sender;
    BXVandoriumPreset preset, shown;
    std::vector<int> instrumentValues; // the global view's knobs, by table index
    bool delayValuesFromEffect = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CurrentSound)
};

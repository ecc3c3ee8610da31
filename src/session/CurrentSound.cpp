#include "CurrentSound.h"

#include "model/EffectTable.h"
#include "model/PresetFields.h"
#include "model/WaveformTable.h"

#include <cmath>

namespace
{
using Parameter = ParameterTable::Parameter;
using ParameterTable::fieldOf;

const Parameter& parameterNamed (const char* name)
{
    const auto* parameter = ParameterTable::find (name);
    jassert (parameter != nullptr); // every name here has its line in the table
    return *parameter;
}

/** A knob set to a fractional value rounds it to its interval of 1, half up. */
int snapped (const Parameter& parameter, float value)
{
    return juce::jlimit (parameter.minimum, parameter.maximum, (int) std::floor (value + 0.5f));
}
} // namespace

CurrentSound::CurrentSound (DeviceSender& s)
    : sender (s)
    , instrumentValues (ParameterTable::parameters().size(), 0)
{
    jassert (ParameterTable::parameters().size() <= Changes().size());

    // The controls start where the table says.
    for (const auto& parameter : ParameterTable::parameters())
    {
        if (const auto* field = fieldOf (parameter))
            field->set (shown, parameter.defaultValue);
        else
            instrumentValues[(size_t) indexOf (parameter)] = parameter.defaultValue;
    }
}

int CurrentSound::indexOf (const Parameter& parameter)
{
    return (int) ParameterTable::indexOf (parameter);
}

int CurrentSound::shownValue (const Parameter& parameter) const
{
    if (const auto* field = fieldOf (parameter))
        return field->get (shown);

    return instrumentValues[(size_t) indexOf (parameter)];
}

//==============================================================================
void CurrentSound::send (const Parameter& parameter, int value)
{
    sender.sendValue (parameter, value);
}

void CurrentSound::setField (const Parameter& parameter, int value, Changes& changes)
{
    const auto* field = fieldOf (parameter);
    field->set (preset, value);
    field->set (shown, value);
    changes.set ((size_t) indexOf (parameter));
}

void CurrentSound::moveKnob (const Parameter& parameter, int value, Changes& changes)
{
    setField (parameter, value, changes);

    // The first move of a delay knob after a choice of effect makes the
    // delay the sound's own.
    static const auto* delayTime = &parameterNamed ("Delay Time");
    static const auto* delayFeedback = &parameterNamed ("Delay Feedback");

    if (delayValuesFromEffect && (&parameter == delayTime || &parameter == delayFeedback))
    {
        static const auto* effect = &parameterNamed ("Effect Name");
        send (*effect, EffectTable::presetEffect);
        setField (*effect, EffectTable::presetEffect, changes);
        delayValuesFromEffect = false;
    }

    send (parameter, value);
}

void CurrentSound::chooseWaveform (int waveform, Changes& changes)
{
    const auto& waveformParameter = parameterNamed ("Waveform");
    setField (waveformParameter, waveform, changes);

    // A waveform that does not scan brings its scan knobs to rest, and the
    // instrument hears each one that moves.
    if (! WaveformTable::scans (waveform))
    {
        for (const auto& parameter : ParameterTable::parameters())
        {
            if (parameter.presetField == nullptr)
                continue;

            const auto rest = WaveformTable::restingValue (parameter.presetField);

            if (rest.has_value() && fieldOf (parameter)->get (shown) != *rest)
                moveKnob (parameter, *rest, changes);
        }
    }

    send (waveformParameter, waveform);
}

void CurrentSound::chooseEffect (int effect, Changes& changes)
{
    const auto& choice = EffectTable::effects[(size_t) effect];
    send (parameterNamed ("Effect Name"), effect);
    delayValuesFromEffect = false;
    setField (parameterNamed ("Effect Name"), effect, changes);

    if (effect == EffectTable::presetEffect)
        return;

    // A named delay puts both delay knobs where it sets the instrument; the
    // time's share is of its displayed maximum, the feedback's of its range.
    const auto& time = parameterNamed ("Delay Time");
    const auto& feedback = parameterNamed ("Delay Feedback");
    const auto timeMaximum = time.display.has_value() ? (float) time.display->maximum : (float) time.maximum;

    for (const auto& [parameter, value] : { std::pair { &time, snapped (time, timeMaximum * choice.delayTimeShare) },
                                            std::pair { &feedback, snapped (feedback, (float) feedback.maximum * choice.feedbackShare) } })
        if (fieldOf (*parameter)->get (shown) != value)
            moveKnob (*parameter, value, changes);

    delayValuesFromEffect = true;
}

//==============================================================================
CurrentSound::Changes CurrentSound::setParameter (const Parameter& parameter, int value)
{
    Changes changes;
    value = juce::jlimit (parameter.minimum, parameter.maximum, value);

    if (fieldOf (parameter) != nullptr)
    {
        moveKnob (parameter, value, changes);
        return changes;
    }

    // The note range can never turn over: a note dragged past the other one is held there.
    const juce::String name (parameter.controlName);
    const auto other = [this] (const char* otherName)
    { return instrumentValues[(size_t) indexOf (parameterNamed (otherName))]; };

    if (name == "Low Note")
        value = std::min (value, other ("High Note"));
    else if (name == "High Note")
        value = std::max (value, other ("Low Note"));

    instrumentValues[(size_t) indexOf (parameter)] = value;
    changes.set ((size_t) indexOf (parameter));
    send (parameter, value);
    return changes;
}

CurrentSound::Changes CurrentSound::chooseItem (const Parameter& parameter, int itemIndex)
{
    Changes changes;
    const auto item = juce::jlimit (parameter.minimum, parameter.maximum, itemIndex);
    const juce::String field (parameter.presetField);

    if (field == "waveform")
    {
        chooseWaveform (item, changes);
    }
    else if (field == "effect")
    {
        chooseEffect (item, changes);
    }
    else if (fieldOf (parameter) != nullptr)
    {
        setField (parameter, item, changes);
        send (parameter, item);
    }

    return changes;
}

CurrentSound::Changes CurrentSound::load (const BXVandoriumPreset& newPreset, bool sending)
{
    // What no control can show is brought into range before it is shown and sent.
    preset = ParameterTable::clampedToRanges (newPreset);

    if (! sending)
    {
        shown = WaveformTable::asPlayed (preset);
        return all();
    }

    // The instrument hears what it does not hold yet, as the user's own
    // moves would send it.
    static const auto* waveform = &parameterNamed ("Waveform");
    static const auto* effect = &parameterNamed ("Effect Name");
    Changes changes;

    sender.sendPreset (preset, [this, &changes] (const Parameter& parameter, int value)
                       {
                           if (shownValue (parameter) == value)
                               return;

                           if (&parameter == waveform)
                               chooseWaveform (value, changes);
                           else if (&parameter == effect)
                               chooseEffect (value, changes);
                           else
                               moveKnob (parameter, value, changes); });

    // The preset holds what its controls now show, as after the user's own moves.
    for (const auto& parameter : ParameterTable::parameters())
        if (const auto* field = fieldOf (parameter))
            field->set (preset, field->get (shown));

    return all();
}

void CurrentSound::rename (const juce::String& cleanName)
{
    preset.name = cleanName;
    sender.sendPresetName (cleanName);
}

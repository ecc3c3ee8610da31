#include "BasicViewComponent.h"
#include "appearance/FocusOutlines.h"

#include "ParameterControls.h"
#include "appearance/DesignLayout.h"
#include "appearance/UiScale.h"
#include "model/EffectTable.h"
#include "model/WaveformTable.h"

namespace
{
using ParameterControls::Tooltip;

const juce::StringArray scaleItems { "CHROMATIC", "IONIAN", "DORIAN", "PHRYGIAN", "LYDIAN", "MIXOLYDIAN", "AEOLIAN", "LOCRIAN", "MAJ BLUES", "MIN BLUES", "DIMINISHED", "MAJ PENTA", "MIN PENTA", "SPANISH", "GYPSY", "ARABIAN", "EGYPTIAN", "RYUKYU", "WHOLETONE", "MAJOR 3RD", "MINOR 3RD", "5TH" };
const juce::StringArray rootNoteItems { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
const juce::StringArray waveformItems = []
{
    juce::StringArray items;

    for (const auto& waveform : WaveformTable::waveforms)
        items.add (waveform.listText);

    return items;
}();
const juce::StringArray filterTypeItems { "OFF", "LOWPASS", "BANDPASS", "HIGHPASS", "NOTCH" };
// "PRESET" is shown for a loaded sound but is not a choice of the list.
const juce::StringArray effectItems = []
{
    juce::StringArray items;

    for (const auto& effect : EffectTable::effects)
        if (&effect != &EffectTable::effects[EffectTable::presetEffect])
            items.add (effect.listText);

    return items;
}();

} // namespace

//==============================================================================
BasicViewComponent::BasicViewComponent (EditorSession& s)
    : session (s)
{
    using namespace ParameterControls;

    setUpList (scaleList, *this, scaleItems, *this);
    setUpList (rootNoteList, *this, rootNoteItems, *this);
    setUpKnob (pitchCorrectionKnob, *this, *this);
    setUpList (waveformList, *this, waveformItems, *this);
    setUpKnob (scanRateKnob, *this, *this);
    setUpKnob (scanAmountKnob, *this, *this);
    setUpKnob (scanPositionKnob, *this, *this);
    setUpList (filterTypeList, *this, filterTypeItems, *this);
    setUpKnob (filterCutoffKnob, *this, *this);
    setUpKnob (filterResonanceKnob, *this, *this);
    setUpKnob (filterPitchTrackKnob, *this, *this);
    setUpList (effectList, *this, effectItems, *this);
    setUpKnob (delayTimeKnob, *this, *this);
    setUpKnob (delayFeedbackKnob, *this, *this);
    setUpKnob (effectMixKnob, *this, *this);

    setSize (DesignLayout::Views::width, DesignLayout::Views::height);

    scaleList.setSelectedId (2, juce::dontSendNotification);
    rootNoteList.setSelectedId (1, juce::dontSendNotification);
    waveformList.setSelectedId (7, juce::dontSendNotification);
    filterTypeList.setSelectedId (2, juce::dontSendNotification);
    effectList.setText ("PRESET", juce::dontSendNotification);
    filterCutoffKnob.setValue (127, juce::dontSendNotification);
    filterPitchTrackKnob.setValue (8192, juce::dontSendNotification);

    for (auto* control : controlsInOrder())
    {
        applyParameter (*control);

        if (auto* knob = dynamic_cast<juce::Slider*> (control))
            updateSliderTooltip (*knob);
    }

    // The delay time's tooltip has no digits of its own.
    delayTimeKnob.getProperties().remove ("tooltipsDigits");

    filterPitchTrackKnob.setDoubleClickReturnValue (true, 8192);
    bound = bindControls (controlsInOrder());
}

BasicViewComponent::~BasicViewComponent()
{
    for (auto* control : controlsInOrder())
        control->setLookAndFeel (nullptr);
}

std::vector<juce::Component*> BasicViewComponent::controlsInOrder()
{
    return { &scaleList, &rootNoteList, &pitchCorrectionKnob, &waveformList, &scanRateKnob, &scanAmountKnob, &scanPositionKnob, &filterTypeList, &filterCutoffKnob, &filterResonanceKnob, &filterPitchTrackKnob, &effectList, &delayTimeKnob, &delayFeedbackKnob, &effectMixKnob };
}

void BasicViewComponent::applyLookAndFeel (VandoriumLookAndFeel& bigKnobLook)
{
    for (auto* control : controlsInOrder())
        control->setLookAndFeel (&bigKnobLook);
}

void BasicViewComponent::resized()
{
    const auto scale = getUiScale();

    for (auto* control : controlsInOrder())
        control->setBounds (DesignLayout::scaled (DesignLayout::boundsOf (DesignLayout::Basic::children, control->getName().toRawUTF8()), scale));

    FocusOutlines::orderByRows (*this);
}

std::optional<juce::String> BasicViewComponent::effectText (int effect)
{
    if (effect < 0 || effect >= (int) EffectTable::effects.size())
        return std::nullopt;

    return juce::String (EffectTable::effects[(size_t) effect].listText);
}

void BasicViewComponent::comboBoxChanged (juce::ComboBox* list)
{
    // The effect list's items are the first effects in their order; its
    // "PRESET" is no item, so it never comes from the user.
    if (const auto* parameter = ParameterControls::parameterOf (bound, list))
        session.chooseItem (parameter->controlName, list->getSelectedItemIndex());
}

void BasicViewComponent::sliderValueChanged (juce::Slider* knob)
{
    if (const auto* parameter = ParameterControls::parameterOf (bound, knob))
        session.setParameter (*parameter, (int) knob->getValue());
}

//==============================================================================
void BasicViewComponent::showSound (const CurrentSound::Changes& changes)
{
    const auto& sound = session.getSound();

    for (const auto& [control, parameter, index] : bound)
    {
        if (! changes.test (index))
            continue;

        const auto value = sound.shownValue (*parameter);

        if (auto* knob = dynamic_cast<juce::Slider*> (control))
        {
            knob->setValue (value, juce::dontSendNotification);
            ParameterControls::updateSliderTooltip (*knob);
        }
        else if (control == &effectList)
        {
            if (const auto text = effectText (value))
                effectList.setText (*text, juce::dontSendNotification);
        }
        else if (auto* list = dynamic_cast<juce::ComboBox*> (control))
        {
            list->setSelectedId (value + 1, juce::dontSendNotification);
        }
    }

    // Whether the scan knobs are in use depends on the waveform alone.
    static const auto waveformIndex = (size_t) CurrentSound::indexOf (*ParameterTable::find ("Waveform"));

    if (changes.test (waveformIndex))
        showScanState (sound.getShown().waveform);
}

void BasicViewComponent::showScanState (int waveform)
{
    const std::pair<juce::Slider*, const char*> scanKnobs[] = { { &scanRateKnob, "SCAN RATE" },
                                                                { &scanAmountKnob, "SCAN AMOUNT" },
                                                                { &scanPositionKnob, "SCAN POS" } };

    for (const auto& [knob, caption] : scanKnobs)
        ParameterControls::showScanUse (*knob, caption, waveform);
}

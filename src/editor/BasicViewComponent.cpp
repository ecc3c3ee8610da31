/*
 * Builds the basic view's fifteen controls, five LCD lists and ten knobs, and registers each with
 * a ParameterPanel bound to the session. The lists' item texts are built once, when the program
 * starts. The view then follows the session's sound. showSound hands each change set to the panel,
 * and only when Waveform changed does it re-mark the three scan knobs for the new waveform.
 * resized places each control by its component name in the layout table, so those names must match
 * the table's entries.
 */
#include "BasicViewComponent.h"
#include "appearance/FocusOutlines.h"

#include "ParameterControls.h"
#include "appearance/DesignLayout.h"
#include "model/EffectTable.h"
#include "model/WaveformTable.h"

namespace
{
const juce::StringArray scaleItems { "CHROMATIC", "IONIAN", "DORIAN", "PHRYGIAN", "LYDIAN", "MIXOLYDIAN", "AEOLIAN", "LOCRIAN", "MAJ BLUES", "MIN BLUES", "DIMINISHED", "MAJ PENTA", "MIN PENTA", "SPANISH", "GYPSY", "ARABIAN", "EGYPTIAN", "RYUKYU", "WHOLETONE", "MAJOR 3RD", "MINOR 3RD", "5TH" };
const juce::StringArray rootNoteItems { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
// Built from WaveformTable in the table's own order, so the list always has one entry for each
// waveform.
const juce::StringArray waveformItems = []
{
    juce::StringArray items;

    for (const auto& waveform : WaveformTable::waveforms)
        items.add (waveform.listText);

    return items;
}();
const juce::StringArray filterTypeItems { "OFF", "LOWPASS", "BANDPASS", "HIGHPASS", "NOTCH" };
// Holds every effect's text, PRESET included, so the list can show a loaded preset's effect.
const juce::StringArray effectTexts = []
{
    juce::StringArray texts;

    for (const auto& effect : EffectTable::effects)
        texts.add (effect.listText);

    return texts;
}();

// "PRESET", the last, is shown for a loaded sound but is not a choice of the list.
constexpr int effectChoices = EffectTable::presetEffect;
// This makes presetEffect the last index, so effectChoices leaves out PRESET and nothing else.
// With six effects, PRESET would be index 5 and the list would offer indices 0 to 4.
static_assert (EffectTable::presetEffect == (int) EffectTable::effects.size() - 1);

} // namespace

//==============================================================================
BasicViewComponent::BasicViewComponent (EditorSession& s, const DesignContext& context)
    : DesignPanel (context, { DesignLayout::Views::width, DesignLayout::Views::height }, {}, FocusFrames::byWindow)
    , session (s)
{
    panel.addList (scaleList, *this, scaleItems);
    panel.addList (rootNoteList, *this, rootNoteItems);
    panel.addKnob (pitchCorrectionKnob, *this);
    panel.addList (waveformList, *this, waveformItems);
    panel.addKnob (scanRateKnob, *this);
    panel.addKnob (scanAmountKnob, *this);
    panel.addKnob (scanPositionKnob, *this);
    panel.addList (filterTypeList, *this, filterTypeItems);
    panel.addKnob (filterCutoffKnob, *this);
    panel.addKnob (filterResonanceKnob, *this);
    panel.addKnob (filterPitchTrackKnob, *this);
    // effectChoices limits what the user can pick, while effectTexts still lets the list show
    // PRESET.
    panel.addList (effectList, *this, effectTexts, effectChoices);
    panel.addKnob (delayTimeKnob, *this);
    panel.addKnob (delayFeedbackKnob, *this);
    panel.addKnob (effectMixKnob, *this);

    setSize (DesignLayout::Views::width, DesignLayout::Views::height);

    // The view shows the sound from now on, whoever changes it.
    showSound (CurrentSound::all());
    // The callback captures this, so it is safe only while the panel member, destroyed with the
    // view, holds it.
    panel.followSound ([this] (const CurrentSound::Changes& changes)
                       { showSound (changes); });
}

BasicViewComponent::~BasicViewComponent()
{
    // Takes bigKnobLook off every control that applyLookAndFeel gave it to.
    for (auto* control : controlsInOrder())
        control->setLookAndFeel (nullptr);
}

std::vector<juce::Component*> BasicViewComponent::controlsInOrder()
{
    // The one list of controls used for looks, teardown and layout; a control left out of it gets
    // no bounds and keeps its look at destruction.
    return { &scaleList, &rootNoteList, &pitchCorrectionKnob, &waveformList, &scanRateKnob, &scanAmountKnob, &scanPositionKnob, &filterTypeList, &filterCutoffKnob, &filterResonanceKnob, &filterPitchTrackKnob, &effectList, &delayTimeKnob, &delayFeedbackKnob, &effectMixKnob };
}

void BasicViewComponent::applyLookAndFeel (VandoriumLookAndFeel& bigKnobLook)
{
    for (auto* control : controlsInOrder())
        control->setLookAndFeel (&bigKnobLook);
}

void BasicViewComponent::resized()
{
    for (auto* control : controlsInOrder())
        control->setBounds (design.scaled (DesignLayout::boundsOf (DesignLayout::Basic::children, control->getName().toRawUTF8())));

    // Runs once every control has its new bounds.
    FocusOutlines::orderByRows (*this);
}

//==============================================================================
void BasicViewComponent::showSound (const CurrentSound::Changes& changes)
{
    panel.show (changes);

    // Whether the scan knobs are in use depends on the waveform alone.
    static const auto waveformIndex = ParameterTable::indexOf (*ParameterTable::find ("Waveform"));

    // The waveform is read from the sound as shown, so the scan knobs follow the value after this
    // change.
    if (changes.test (waveformIndex))
        showScanState (session.getSound().getShown().waveform);
}

void BasicViewComponent::showScanState (int waveform)
{
    // The captions are the texts showScanUse prints for each scan knob.
    const std::pair<juce::Slider*, const char*> scanKnobs[] = { { &scanRateKnob, "SCAN RATE" },
                                                                { &scanAmountKnob, "SCAN AMOUNT" },
                                                                { &scanPositionKnob, "SCAN POS" } };

    for (const auto& [knob, caption] : scanKnobs)
        ParameterControls::showScanUse (*knob, caption, waveform);
}

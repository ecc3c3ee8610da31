/*
 * Builds the modulation view's nine knobs and the transposition read-out, and registers each knob
 * with a ParameterPanel bound to the session. From then on the view redraws through showSound
 * whenever the sound changes. showSound refreshes the knobs through the panel. It rewrites the
 * transposition label only when Transpose changed, and re-marks the four scan-modulation knobs
 * only when Waveform changed. The looks come from the main component through applyLookAndFeel, and
 * the destructor takes them off again.
 */
#include "AdvancedViewComponent.h"
#include "appearance/FocusOutlines.h"

#include "ParameterControls.h"
#include "appearance/DesignLayout.h"

AdvancedViewComponent::AdvancedViewComponent (EditorSession& editorSession, const DesignContext& context)
    : DesignPanel (context, { DesignLayout::Views::width, DesignLayout::Views::height }, {}, FocusFrames::byWindow)
    , session (editorSession)
{
    // The transposition shows in its read-out; its knob keeps no tooltip.
    for (auto* knob : knobs())
        panel.addKnob (*knob, *this, knob == &transposeKnob ? ParameterPanel::Tooltip::none : ParameterPanel::Tooltip::value);

    addAndMakeVisible (transposeLabel);
    transposeLabel.setFont (juce::Font (15.0f));
    transposeLabel.setJustificationType (juce::Justification::centred);
    transposeLabel.setEditable (false, false, false);
    // These colours apply to the label's text editor, which setEditable (false, false, false)
    // keeps from ever opening.
    transposeLabel.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    transposeLabel.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));

    setSize (DesignLayout::Views::width, DesignLayout::Views::height);
    transposeLabel.setFont (design.lcd (18.0f));
    // Fills the label from the knob's current value before the first sound is shown.
    showTransposition();

    // The view shows the sound from now on, whoever changes it.
    showSound (CurrentSound::all());
    // The callback captures this, so it is safe only while the panel member, destroyed with the
    // view, holds it.
    panel.followSound ([this] (const CurrentSound::Changes& changes)
                       { showSound (changes); });
}

AdvancedViewComponent::~AdvancedViewComponent()
{
    // Takes the looks set by applyLookAndFeel off every knob and the label.
    for (auto* knob : knobs())
        knob->setLookAndFeel (nullptr);

    transposeLabel.setLookAndFeel (nullptr);
}

// transposeKnob comes last. It is the one knob that gets knobLook rather than bigKnobLook, and the
// one registered without a value tooltip.
std::array<juce::Slider*, 9> AdvancedViewComponent::knobs()
{
    return { &volumeWaveformScanAmountKnob, &volumeWaveformScanRateKnob, &volumeFilterResonanceKnob, &volumeFilterCutoffKnob, &volumeVolumeKnob, &pitchFilterResonanceKnob, &pitchWaveformScanAmountKnob, &pitchWaveformScanRateKnob, &transposeKnob };
}

std::array<juce::Slider*, 4> AdvancedViewComponent::scanModulationKnobs()
{
    // Only the four wave-scan knobs; the filter and volume knobs do not depend on the waveform.
    return { &volumeWaveformScanAmountKnob, &volumeWaveformScanRateKnob, &pitchWaveformScanAmountKnob, &pitchWaveformScanRateKnob };
}

void AdvancedViewComponent::applyLookAndFeel (VandoriumLookAndFeel& bigKnobLook, VandoriumLookAndFeel& knobLook)
{
    // Each knob but transposeKnob takes bigKnobLook; transposeKnob takes knobLook.
    for (auto* knob : knobs())
        knob->setLookAndFeel (knob == &transposeKnob ? &knobLook : &bigKnobLook);

    transposeLabel.setColour (juce::Label::textColourId, juce::Colour (VandoriumLookAndFeel::darkColour));
}

void AdvancedViewComponent::resized()
{
    placeChildren (DesignLayout::Advanced::children);
    FocusOutlines::orderByRows (*this);
}

juce::String AdvancedViewComponent::semitonesText (int offset)
{
    // 12 gives "+12 SEMITONES", 0 gives "+0 SEMITONES" and -64 gives "-64 SEMITONES"; only
    // negative numbers carry a sign of their own.
    return (offset >= 0 ? "+" + juce::String (offset) : juce::String (offset)) + " SEMITONES";
}

//==============================================================================
void AdvancedViewComponent::showTransposition()
{
    // From the knob's own display range (-64..63 over 0..127).
    static const auto* transpose = ParameterTable::find ("Transpose");
    // The lookup is made once, through the static. With that range the raw value 0 reads "-64
    // SEMITONES" and 127 reads "+63 SEMITONES"; the (int) cast drops any fraction of the knob's
    // value.
    transposeLabel.setText (semitonesText (ParameterTable::displayedValue (*transpose, (int) transposeKnob.getValue())), juce::dontSendNotification);
}

void AdvancedViewComponent::showSound (const CurrentSound::Changes& changes)
{
    panel.show (changes);

    // Found once and kept in a static; every instance reads the same table index.
    static const auto transposeIndex = ParameterTable::indexOf (*ParameterTable::find ("Transpose"));

    if (changes.test (transposeIndex))
        showTransposition();

    // Whether the scan-modulation knobs are in use depends on the waveform alone.
    static const auto waveformIndex = ParameterTable::indexOf (*ParameterTable::find ("Waveform"));

    // Without a Waveform change the scan knobs keep their last marking, so other changes cost
    // nothing more.
    if (! changes.test (waveformIndex))
        return;

    for (auto* knob : scanModulationKnobs())
    {
        // The amount and rate knobs of both volume and pitch share the two captions that
        // showScanUse prints.
        const auto isAmount = knob == &volumeWaveformScanAmountKnob || knob == &pitchWaveformScanAmountKnob;
        // The waveform is read from the sound as shown, not from the change set, so it is the
        // value after this change.
        ParameterControls::showScanUse (*knob, isAmount ? "SCAN AMOUNT" : "SCAN RATE", session.getSound().getShown().waveform);
    }
}

#include "AdvancedViewComponent.h"
#include "appearance/FocusOutlines.h"

#include "ParameterControls.h"
#include "appearance/DesignLayout.h"
#include "appearance/ResourceLoader.h"
#include "appearance/UiScale.h"

AdvancedViewComponent::AdvancedViewComponent (EditorSession& editorSession)
    : session (editorSession)
{
    using namespace ParameterControls;

    for (auto* knob : knobs())
        setUpKnob (*knob, *this, *this);

    addAndMakeVisible (transposeLabel);
    transposeLabel.setFont (juce::Font (15.0f));
    transposeLabel.setJustificationType (juce::Justification::centred);
    transposeLabel.setEditable (false, false, false);
    transposeLabel.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    transposeLabel.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));

    setSize (DesignLayout::Views::width, DesignLayout::Views::height);
    transposeLabel.setFont (getResourceFont ("LCDFont", 18.0f));

    // Where each knob starts, and whether a double click returns it there.
    const struct
    {
        juce::Slider* knob;
        int initial;
        bool centred;
    } settings[] = {
        { &volumeWaveformScanAmountKnob, 8192, true },
        { &volumeWaveformScanRateKnob, 8192, true },
        { &volumeFilterResonanceKnob, 8192, true },
        { &volumeFilterCutoffKnob, 8192, true },
        { &volumeVolumeKnob, 1023, false },
        { &pitchFilterResonanceKnob, 8192, true },
        { &pitchWaveformScanAmountKnob, 8192, true },
        { &pitchWaveformScanRateKnob, 8192, true },
        { &transposeKnob, 64, true },
    };

    for (const auto& s : settings)
        s.knob->setValue (s.initial, juce::dontSendNotification);

    transposeLabel.setText (semitonesText (0), juce::dontSendNotification);

    for (const auto& s : settings)
        if (s.centred)
            s.knob->setDoubleClickReturnValue (true, s.initial);

    for (const auto& s : settings)
    {
        applyParameter (*s.knob);

        // The transposition shows in its read-out; the knob keeps no tooltip.
        if (s.knob != &transposeKnob)
            updateSliderTooltip (*s.knob);
    }

    const auto all = knobs();
    bound = bindControls ({ all.begin(), all.end() });
}

AdvancedViewComponent::~AdvancedViewComponent()
{
    for (auto* knob : knobs())
        knob->setLookAndFeel (nullptr);

    transposeLabel.setLookAndFeel (nullptr);
}

std::array<juce::Slider*, 9> AdvancedViewComponent::knobs()
{
    return { &volumeWaveformScanAmountKnob, &volumeWaveformScanRateKnob, &volumeFilterResonanceKnob, &volumeFilterCutoffKnob, &volumeVolumeKnob, &pitchFilterResonanceKnob, &pitchWaveformScanAmountKnob, &pitchWaveformScanRateKnob, &transposeKnob };
}

std::array<juce::Slider*, 4> AdvancedViewComponent::scanModulationKnobs()
{
    return { &volumeWaveformScanAmountKnob, &volumeWaveformScanRateKnob, &pitchWaveformScanAmountKnob, &pitchWaveformScanRateKnob };
}

void AdvancedViewComponent::applyLookAndFeel (VandoriumLookAndFeel& bigKnobLook, VandoriumLookAndFeel& knobLook)
{
    for (auto* knob : knobs())
        knob->setLookAndFeel (knob == &transposeKnob ? &knobLook : &bigKnobLook);

    transposeLabel.setColour (juce::Label::textColourId, juce::Colour (VandoriumLookAndFeel::darkColour));
}

void AdvancedViewComponent::resized()
{
    const auto scale = getUiScale();

    for (auto* child : getChildren())
        child->setBounds (DesignLayout::scaled (DesignLayout::boundsOf (DesignLayout::Advanced::children, child->getName().toRawUTF8()), scale));
    FocusOutlines::orderByRows (*this);
}

juce::String AdvancedViewComponent::semitonesText (int offset)
{
    return (offset >= 0 ? "+" + juce::String (offset) : juce::String (offset)) + " SEMITONES";
}

//==============================================================================
void AdvancedViewComponent::sliderValueChanged (juce::Slider* knob)
{
    if (const auto* parameter = ParameterControls::parameterOf (bound, knob))
        session.setParameter (*parameter, (int) knob->getValue());
}

void AdvancedViewComponent::showSound (const CurrentSound::Changes& changes)
{
    const auto& sound = session.getSound();

    for (const auto& [control, parameter, index] : bound)
    {
        if (! changes.test (index))
            continue;

        auto* knob = static_cast<juce::Slider*> (control);
        knob->setValue (sound.shownValue (*parameter), juce::dontSendNotification);

        // The transposition shows in its read-out, from the knob's own
        // display range (-64..63 over 0..127); the knob keeps no tooltip.
        if (knob == &transposeKnob)
            transposeLabel.setText (semitonesText (ParameterControls::displayedValue (transposeKnob)), juce::dontSendNotification);
        else
            ParameterControls::updateSliderTooltip (*knob);
    }

    // Whether the scan-modulation knobs are in use depends on the waveform alone.
    static const auto waveformIndex = (size_t) CurrentSound::indexOf (*ParameterTable::find ("Waveform"));

    if (! changes.test (waveformIndex))
        return;

    for (auto* knob : scanModulationKnobs())
    {
        const auto isAmount = knob == &volumeWaveformScanAmountKnob || knob == &pitchWaveformScanAmountKnob;
        ParameterControls::showScanUse (*knob, isAmount ? "SCAN AMOUNT" : "SCAN RATE", sound.getShown().waveform);
    }
}

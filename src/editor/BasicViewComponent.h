#pragma once

#include "LcdList.h"
#include "ParameterPanel.h"
#include "appearance/DesignPanel.h"
#include "appearance/VandoriumLookAndFeel.h"
#include "session/EditorSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The main sound parameters: scale and root note, pitch correction, the
    waveform and its scanning, the filter, and the delay effect.

    The controls show the session's sound and hand the user's moves to it;
    the session applies the rules that tie them together (waveforms without
    scanning rest the scan knobs, which this view dims and disables; the
    effect list sets the delay knobs).
*/
class BasicViewComponent final : public DesignPanel
{
public:
    //==============================================================================
    BasicViewComponent (EditorSession& session, const DesignContext& design);
    ~BasicViewComponent() override;

    void resized() override;

    /** Gives the controls the main component's look-and-feel. */
    void applyLookAndFeel (VandoriumLookAndFeel& bigKnobLook);

    /** Shows what these controls of the session's sound now hold (all of
        them for a load), and whether the waveform uses the scan knobs.
    */
    void showSound (const CurrentSound::Changes& changes);

private:
    // Tests and tools reach the controls by their component names.
    LcdList scaleList { "Scale" }, rootNoteList { "Root Note" };
    juce::Slider pitchCorrectionKnob { "Pitch Correction" };
    LcdList waveformList { "Waveform" };
    juce::Slider scanRateKnob { "Scan Rate" }, scanAmountKnob { "Scan Amount" }, scanPositionKnob { "Scan Position" };
    LcdList filterTypeList { "Filter Type" };
    juce::Slider filterCutoffKnob { "Filter Cutoff" }, filterResonanceKnob { "Filter Resonance" }, filterPitchTrackKnob { "Filter Pitch Track" };
    LcdList effectList { "Effect Name" };
    juce::Slider delayTimeKnob { "Delay Time" }, delayFeedbackKnob { "Delay Feedback" }, effectMixKnob { "Effect Mix" };

    void showScanState (int waveform);

    std::vector<juce::Component*> controlsInOrder();

    EditorSession& session;
    ParameterPanel panel { session }; // after the controls, which outlive it

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BasicViewComponent)
};

#pragma once

#include "ParameterPanel.h"
#include "appearance/DesignPanel.h"
#include "appearance/VandoriumLookAndFeel.h"
#include "session/EditorSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The modulation settings: how the played volume and pitch move the wave
    scan, the filter and the level, and the preset's transposition.
*/
class AdvancedViewComponent final : public DesignPanel
{
public:
    //==============================================================================
    AdvancedViewComponent (EditorSession& session, const DesignContext& design);
    ~AdvancedViewComponent() override;

    void resized() override;

    /** Gives the controls the main component's look-and-feels. */
    void applyLookAndFeel (VandoriumLookAndFeel& bigKnobLook, VandoriumLookAndFeel& knobLook);

    /** Shows what these knobs of the session's sound now hold (all of them
        for a load), the transposition's read-out, and whether the waveform
        uses the scan-modulation knobs.
    */
    void showSound (const CurrentSound::Changes& changes);

    /** "+12 SEMITONES", "-64 SEMITONES" for a semitone offset. */
    static juce::String semitonesText (int offset);

private:
    // Tests and tools reach the controls by their component names.
    juce::Slider volumeWaveformScanAmountKnob { "Volume Waveform Scan Amount" }, volumeWaveformScanRateKnob { "Volume Waveform Scan Rate" },
        volumeFilterResonanceKnob { "Volume Filter Resonance" }, volumeFilterCutoffKnob { "Volume Filter Cutoff" },
        volumeVolumeKnob { "Volume Volume" }, pitchFilterResonanceKnob { "Pitch Filter Resonance" },
        pitchWaveformScanAmountKnob { "Pitch Waveform Scan Amount" }, pitchWaveformScanRateKnob { "Pitch Waveform Scan Rate" },
        transposeKnob { "Transpose" };
    juce::Label transposeLabel { "Transpose Label", "label text" };

    std::array<juce::Slider*, 9> knobs();
    std::array<juce::Slider*, 4> scanModulationKnobs();
    void showTransposition();

    EditorSession& session;
    ParameterPanel panel { session }; // after the controls, which outlive it

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AdvancedViewComponent)
};

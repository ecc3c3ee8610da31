#pragma once

#include "ParameterPanel.h"
#include "appearance/DesignPanel.h"
#include "appearance/VandoriumLookAndFeel.h"
#include "session/EditorSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** The instrument's global settings: master volume and the note range it
    plays, with note read-outs. They belong to no preset and reach the
    instrument only when the user moves them.
*/
class GlobalViewComponent final : public DesignPanel
{
public:
    //==============================================================================
    GlobalViewComponent (EditorSession& session, const DesignContext& design);
    ~GlobalViewComponent() override;

    void resized() override;

    /** Gives the controls the main component's look-and-feels. */
    void applyLookAndFeel (VandoriumLookAndFeel& bigKnobLook, VandoriumLookAndFeel& knobLook);

    /** Shows the session's instrument-wide knobs that changed, and both
        note read-outs with the preset's transposition (on firmware that
        applies it).
    */
    void showSound (const CurrentSound::Changes& changes);

    /** "LO NOTE:C 1": the note name and octave, shifted by the preset's
        transposition when a preset is given and the firmware is 1.1.0 or later.
    */
    static juce::String noteLabelText (const juce::String& prefix, int note, const BXVandoriumPreset* preset, const juce::String& firmwareVersion);

    /** The note a knob value stands for, with the transposition as noteLabelText applies it (96: C1). */
    static int soundingNote (int note, const BXVandoriumPreset* preset, const juce::String& firmwareVersion);

    /** The keyboard of the view's picture, at the design size. */
    static juce::Rectangle<float> keyboardArea();

    /** The part of that keyboard from the low key to the high one, in
        semitones above its first key (C1); kept within the keyboard.
    */
    static juce::Rectangle<float> keyboardRangeArea (int lowSemitone, int highSemitone);

    void paint (juce::Graphics&) override;

    /** "C#2": the note alone, as noteLabelText names it (padded to its width: "C 1"). */
    static juce::String noteName (int note, const BXVandoriumPreset* preset, const juce::String& firmwareVersion);

    /** For the name display: the note a LOW NOTE or HIGH NOTE knob stands for,
        as its read-out names it but unpadded ("C1"); nothing for other knobs.
    */
    std::optional<juce::String> noteShownBy (const juce::Slider& knob) const;

    /** 10100 for "v1.1.0", 10009 for "v1.0.9", 0 for an unknown version. */
    static int versionNumber (const juce::String& firmwareVersion);

private:
    // Tests and tools reach the controls by their component names.
    juce::Slider masterVolumeKnob { "Master Volume" }, lowNoteKnob { "Low Note" }, highNoteKnob { "High Note" };
    juce::Label lowNoteLabel { "Low Note Label", "label text" }, highNoteLabel { "High Note Label", "label text" };

    EditorSession& session;
    ParameterPanel panel { session }; // after the controls, which outlive it

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalViewComponent)
};

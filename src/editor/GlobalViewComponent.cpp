/*
 * Shows the instrument's global knobs with note read-outs, and paints the range between the low
 * and high notes over the keyboard of the background picture. soundingNote turns a knob value into
 * a note by adding 72, plus the preset's transposition on firmware with a version number of 10100
 * or more. noteName, the read-outs, the knobs' screen-reader text, noteShownBy and paint all use
 * it. The constructor adds the knobs to the ParameterPanel, then follows the sound through
 * showSound, which relabels the read-outs and repaints the keyboard when panel.show reports a
 * change or the transposition changed.
 */
#include "GlobalViewComponent.h"
#include "appearance/FocusOutlines.h"

#include "appearance/DesignLayout.h"
#include "appearance/ProductPalette.h"

namespace
{
// The twelve notes of an octave from C; a sharp is a black key.
constexpr const char* noteNames[] = { "C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#", "A ", "A#", "B " };

// The keyboard of the view's picture, at the design size: 51 white keys, C1 to D8.
constexpr float keyboardLeft = 30.0f, keyboardTop = 300.0f, keyboardWidth = 530.0f, keyboardHeight = 110.0f;
// Seven octaves of 7 white keys plus C8 and D8 give 51 keys; D8 is 7 × 12 + 2 = 86 semitones above
// C1.
constexpr int whiteKeys = 51, highestKey = 86; // D8, in semitones above C1
constexpr float accentBarHeight = 4.0f;

// A pitch class is black when the second character of its name is '#'.
bool isBlack (int pitchClass) { return noteNames[pitchClass][1] == '#'; }

/** The left and right edges of a key, in semitones above C1. */
juce::Range<float> keyEdges (int semitone)
{
    const auto keyWidth = keyboardWidth / (float) whiteKeys;
    const auto pitchClass = semitone % 12;
    // Counts the white keys in the full octaves below, then adds those below the pitch class
    // within its octave. For semitone 13 (C#2), pitchClass is 1 and white is 7, and the loop adds
    // 1 for C, giving 8.
    auto white = semitone / 12 * 7;

    for (int i = 0; i < pitchClass; ++i)
        white += isBlack (i) ? 0 : 1;

    if (! isBlack (pitchClass))
        return { keyboardLeft + (float) white * keyWidth, keyboardLeft + (float) (white + 1) * keyWidth };

    // A black key straddles the edge after the white key below it.
    const auto edge = keyboardLeft + (float) white * keyWidth;
    // A black key is 0.6 of a white key wide. With keyWidth = 530 / 51 ≈ 10.39, C#2 spans the edge
    // at keyboardLeft + 8 × keyWidth, ± 3.1.
    return { edge - 0.3f * keyWidth, edge + 0.3f * keyWidth };
}

void setUpReadOut (juce::Label& label, juce::Component& parent)
{
    parent.addAndMakeVisible (label);
    label.setFont (juce::Font (15.0f));
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    label.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    label.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
}
} // namespace

GlobalViewComponent::GlobalViewComponent (EditorSession& s, const DesignContext& context)
    : DesignPanel (context, { DesignLayout::Views::width, DesignLayout::Views::height }, {}, FocusFrames::byWindow)
    , session (s)
{
    panel.addKnob (masterVolumeKnob, *this);
    panel.addKnob (lowNoteKnob, *this);
    panel.addKnob (highNoteKnob, *this);

    // A screen reader reads a note knob's note as the name display shows it ("C1").
    for (auto* knob : { &lowNoteKnob, &highNoteKnob })
        knob->textFromValueFunction = [this] (double value)
        { return noteName ((int) value, &session.getSound().getPreset(), session.getFirmwareVersion()).removeCharacters (" "); };
    setUpReadOut (lowNoteLabel, *this);
    setUpReadOut (highNoteLabel, *this);

    setSize (DesignLayout::Views::width, DesignLayout::Views::height);
    lowNoteLabel.setFont (design.lcd (18.0f));
    highNoteLabel.setFont (design.lcd (18.0f));

    // These are placeholders without the preset's transposition, until showSound relabels them.
    lowNoteLabel.setText (noteLabelText ("LO NOTE", (int) lowNoteKnob.getValue(), nullptr, {}), juce::sendNotificationSync);
    highNoteLabel.setText (noteLabelText ("HI NOTE", (int) highNoteKnob.getValue(), nullptr, {}), juce::sendNotificationSync);

    // The view shows the sound from now on, whoever changes it.
    showSound (CurrentSound::all());
    // The current sound is shown first, so the view is complete before any later change arrives.
    panel.followSound ([this] (const CurrentSound::Changes& changes)
                       { showSound (changes); });
}

// Each child drops the look-and-feel that applyLookAndFeel gave it, since those objects belong to
// the caller.
GlobalViewComponent::~GlobalViewComponent()
{
    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

void GlobalViewComponent::applyLookAndFeel (VandoriumLookAndFeel& bigKnobLook, VandoriumLookAndFeel& knobLook)
{
    masterVolumeKnob.setLookAndFeel (&bigKnobLook);
    lowNoteKnob.setLookAndFeel (&knobLook);
    highNoteKnob.setLookAndFeel (&knobLook);

    for (auto* label : { &lowNoteLabel, &highNoteLabel })
    {
        label->setColour (juce::Label::textColourId, juce::Colour (VandoriumLookAndFeel::darkColour));
        label->setFont (design.lcd (18.0f));
    }
}

void GlobalViewComponent::resized()
{
    // Children are placed first, because orderByRows orders their focus by the positions they now
    // have.
    placeChildren (DesignLayout::Global::children);
    FocusOutlines::orderByRows (*this);
}

//==============================================================================
int GlobalViewComponent::versionNumber (const juce::String& firmwareVersion)
{
    int version = 0;

    // Each dot-separated piece adds two decimal digits. "v1.1.0" gives the pieces 1, 1 and 0, then
    // 1, 101 and 10100. Only a piece's leading digits count, so "9rc" gives 9, and an empty string
    // gives 0.
    for (auto piece : juce::StringArray::fromTokens (firmwareVersion, ".", "\""))
    {
        if (piece.startsWithChar ('v'))
            piece = piece.substring (1);

        version = version * 100 + piece.initialSectionContainingOnly ("0123456789").getIntValue();
    }

    return version;
}

int GlobalViewComponent::soundingNote (int note, const BXVandoriumPreset* preset, const juce::String& firmwareVersion)
{
    // A knob value of 24 sounds as 96, which noteName shows as "C 1": 96 % 12 = 0 names C, and 96
    // / 12 − 7 = 1 gives the octave.
    auto d = note + 72;

    // The transposition is stored around 64, so a value of 66 raises the note two semitones.
    if (preset != nullptr && firmwareVersion.isNotEmpty() && versionNumber (firmwareVersion) >= 10100)
        d += preset->transpose - 64;

    return d;
}

juce::String GlobalViewComponent::noteName (int note, const BXVandoriumPreset* preset, const juce::String& firmwareVersion)
{
    const auto d = soundingNote (note, preset, firmwareVersion);
    return noteNames[d % 12] + juce::String (d / 12 - 7);
}

juce::Rectangle<float> GlobalViewComponent::keyboardArea()
{
    return { keyboardLeft, keyboardTop, keyboardWidth, keyboardHeight };
}

juce::Rectangle<float> GlobalViewComponent::keyboardRangeArea (int lowSemitone, int highSemitone)
{
    // Clamps low onto the keyboard, and high between low and the top key, so the range is never
    // reversed.
    const auto low = juce::jlimit (0, highestKey, lowSemitone);
    const auto high = juce::jlimit (low, highestKey, highSemitone);
    const auto from = keyEdges (low).getStart(), to = keyEdges (high).getEnd();
    return keyboardArea().withLeft (juce::jmax (keyboardLeft, from)).withRight (juce::jmin (keyboardLeft + keyboardWidth, to));
}

void GlobalViewComponent::paint (juce::Graphics& g)
{
    // The notes the instrument plays (as the read-outs name them): the keys
    // outside the range are shaded, the range is marked along its top.
    const auto scale = design.scale;
    const auto& sound = session.getSound();
    const auto& firmware = session.getFirmwareVersion();
    // The untransposed note of C1, the first key of the picture. Subtracting it gives semitones
    // above C1: a low knob at 24 with a transposition of +2 on new firmware gives 98 − 96 = 2,
    // which is D1.
    const auto c1 = soundingNote (24, nullptr, {});
    const auto low = soundingNote ((int) lowNoteKnob.getValue(), &sound.getPreset(), firmware) - c1;
    const auto high = soundingNote ((int) highNoteKnob.getValue(), &sound.getPreset(), firmware) - c1;
    const auto keys = keyboardArea() * scale;
    const auto range = keyboardRangeArea (low, high) * scale;

    g.setColour (juce::Colour (VandoriumLookAndFeel::darkColour).withAlpha (0.65f));
    // Everything left of the range and everything right of it is shaded, leaving the played keys
    // clear.
    g.fillRect (keys.withRight (range.getX()));
    g.fillRect (keys.withLeft (range.getRight()));
    g.setColour (ProductPalette::accent);
    g.fillRect (range.withHeight (accentBarHeight * scale));
}

juce::String GlobalViewComponent::noteLabelText (const juce::String& prefix, int note, const BXVandoriumPreset* preset, const juce::String& firmwareVersion)
{
    return prefix + ":" + noteName (note, preset, firmwareVersion);
}

std::optional<juce::String> GlobalViewComponent::noteShownBy (const juce::Slider& knob) const
{
    // Gives nothing for any knob other than the two note knobs, including master volume.
    if (&knob != &lowNoteKnob && &knob != &highNoteKnob)
        return std::nullopt;

    return noteName ((int) knob.getValue(), &session.getSound().getPreset(), session.getFirmwareVersion()).removeCharacters (" ");
}

void GlobalViewComponent::showSound (const CurrentSound::Changes& changes)
{
    const auto& sound = session.getSound();
    // The index is looked up once, on the first call, from the parameter named "Transpose".
    static const auto transposeIndex = ParameterTable::indexOf (*ParameterTable::find ("Transpose"));

    // The read-outs follow the notes and the transposition only.
    if (! panel.show (changes) && ! changes.test (transposeIndex))
        return;

    const auto& firmware = session.getFirmwareVersion();
    lowNoteLabel.setText (noteLabelText ("LO NOTE", (int) lowNoteKnob.getValue(), &sound.getPreset(), firmware), juce::dontSendNotification);
    highNoteLabel.setText (noteLabelText ("HI NOTE", (int) highNoteKnob.getValue(), &sound.getPreset(), firmware), juce::dontSendNotification);
    // Repaints only the keyboard, scaled and rounded outward to whole pixels.
    repaint ((keyboardArea() * design.scale).getSmallestIntegerContainer());
}

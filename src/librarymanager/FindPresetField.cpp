/*
 * Sets up the text field used to find a preset by part of its name. It uses the LCD font at the
 * design's scale, transparent fill, and dark text with faded variants for the placeholder and the
 * highlight. A key listener makes Escape run onEscapeWithNothingToClear when the field is already
 * empty.
 */
#include "FindPresetField.h"

#include "appearance/VandoriumLookAndFeel.h"
#include "model/BXVandoriumPreset.h"

FindPresetField::FindPresetField (const DesignContext& design, juce::LookAndFeel& look)
    : juce::TextEditor ("Find Preset")
{
    const auto dark = juce::Colour (VandoriumLookAndFeel::darkColour);

    setFont (design.lcd (18.0f));
    // The left indent scales with the design but never falls below one pixel.
    setIndents (std::max (1, (int) (6.0f * design.scale)), 0);
    setJustification (juce::Justification::centredLeft);
    // Typing stops at the longest name a preset can have.
    setInputRestrictions (BXVandoriumPreset::maxNameLength);
    setTextToShowWhenEmpty ("NAME", dark.withAlpha (0.4f));
    setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    setColour (juce::TextEditor::outlineColourId, juce::Colour (0x00000000));
    setColour (juce::TextEditor::focusedOutlineColourId, dark.withAlpha (0.5f));
    setColour (juce::TextEditor::textColourId, dark);
    setColour (juce::TextEditor::highlightColourId, dark.withAlpha (0.3f));
    setColour (juce::CaretComponent::caretColourId, dark);
    setTooltip ("Type part of a preset's name to find it; Escape shows every preset again");
    addKeyListener (&escapeKeys);
    onReturnKey = [] {};
    setLookAndFeel (&look);
}

FindPresetField::~FindPresetField()
{
    // escapeKeys is a member, so it is removed from the field before it is destroyed.
    removeKeyListener (&escapeKeys);
    setLookAndFeel (nullptr);
}

bool FindPresetField::EscapeKeys::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // The field's own Escape clears its text; with none, Escape closes.
    if (! key.isKeyCode (juce::KeyPress::escapeKey) || field.getText().isNotEmpty() || field.onEscapeWithNothingToClear == nullptr)
        return false;

    field.onEscapeWithNothingToClear();
    return true;
}

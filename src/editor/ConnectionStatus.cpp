/*
 * Draws the connection line as a lamp followed by a caption, centred together in the component.
 * getText picks the caption from the state, and paint sizes the lamp, gap and font from the
 * component's height, so the pair grows and shrinks with it.
 */
#include "ConnectionStatus.h"

#include "appearance/ResourceLoader.h"

#include "appearance/VandoriumLookAndFeel.h"

juce::String ConnectionStatus::getText() const
{
    switch (state)
    {
        case State::connected:
            return "VANDORIUM CONNECTED";
        case State::synchronising:
            return "SYNCHRONISING WITH THE VANDORIUM";
        case State::notConnected:
            break;
    }

    // The notConnected case breaks out of the switch to reach this return, as would any value
    // outside the enum.
    return "VANDORIUM NOT CONNECTED";
}

void ConnectionStatus::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    // Sizes are set for a 26-pixel design height: at a height of 52, scale is 2, the lamp is 18
    // wide and the font 24 high.
    const auto scale = area.getHeight() / 26.0f;

    // The lamp: the product's light colour when connected, amber while a
    // synchronisation runs, a dim red when the instrument is missing.
    const auto lampColour = state == State::connected       ? juce::Colour (VandoriumLookAndFeel::lightColour)
                            : state == State::synchronising ? juce::Colour (0xffe8b04a)
                                                            : juce::Colour (0xffd0605e);
    const auto lampSize = 9.0f * scale;
    const auto text = getText();
    const auto font = design.face ("CaptionBold", 12.0f).withHeight (12.0f * scale);
    // Leaves a little room beyond the measured string, so the caption fits its rectangle without
    // being cut.
    const auto textWidth = font.getStringWidthFloat (text) + 2.0f;
    const auto totalWidth = lampSize + 8.0f * scale + textWidth;
    // Centres the lamp, the gap and the text as one group.
    auto x = area.getCentreX() - totalWidth / 2.0f;

    const juce::Rectangle<float> lamp (x, area.getCentreY() - lampSize / 2.0f, lampSize, lampSize);
    g.setColour (lampColour.withAlpha (0.25f));
    // A faint halo three units wider is drawn first, so the solid lamp covers its centre.
    g.fillEllipse (lamp.expanded (3.0f * scale));
    g.setColour (lampColour);
    g.fillEllipse (lamp);

    x += lampSize + 8.0f * scale;
    g.setFont (font);
    g.setColour (state == State::notConnected ? juce::Colour (0xffe9b8b6) : juce::Colour (0xffe6e2f5));
    g.drawText (text, juce::Rectangle<float> (x, area.getY(), textWidth, area.getHeight()), juce::Justification::centredLeft, false);
}

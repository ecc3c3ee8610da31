/*
 * A look-and-feel that paints knobs through KnobPainter and buttons from pictures, and draws popup
 * menus, combo boxes and tooltips as dark text on a light LCD panel in the resource font "LCDFont"
 * at 18. Knob drawing needs setKnobSize first, and toggle and scrollbar drawing need setKnobImage;
 * without them those methods draw nothing. The tooltip methods share tooltipLines, so the size
 * that getTooltipBounds asks for matches the lines that drawTooltip paints.
 */
#include "VandoriumLookAndFeel.h"

#include "model/ParameterTable.h"

#include "ResourceLoader.h"
#include "TextWrap.h"

VandoriumLookAndFeel::VandoriumLookAndFeel()
{
    setColour (juce::PopupMenu::textColourId, juce::Colour (darkColour));
    // Opaque: a desktop without compositing shows whatever a popup leaves
    // unpainted as white, so the list's corners are painted in the frame colour.
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (darkColour));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (darkColour));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (lightColour));
}

VandoriumLookAndFeel::~VandoriumLookAndFeel() = default;

void VandoriumLookAndFeel::setKnobSize (KnobPainter::Size size)
{
    knobSize = size;
}

void VandoriumLookAndFeel::setKnobImage (const DesignPicture& newPicture, int frames)
{
    // frames is how many equal-height frames the picture stacks vertically; frameSize divides the
    // picture's height by it.
    frameCount = frames;
    picture = newPicture;
}

juce::Font VandoriumLookAndFeel::lcdFont()
{
    return getResourceFont ("LCDFont", 18.0f);
}

juce::Point<int> VandoriumLookAndFeel::frameSize() const
{
    const auto size = picture.getDesignSize();
    // A frame has the picture's full width and an equal share of its height: a 40 x 120 picture in
    // 2 frames gives 40 x 60. Zero frames give a height of 0.
    return { size.x, frameCount > 0 ? size.y / frameCount : 0 };
}

//==============================================================================
bool VandoriumLookAndFeel::isCentredAtZero (const juce::Slider& slider)
{
    const auto* parameter = ParameterTable::find (slider.getName());
    // True only when a parameter is found by the slider's name and its display range straddles
    // zero, such as -12 to 12; the knob's arc then starts from its centre.
    return parameter != nullptr && parameter->display.has_value() && parameter->display->minimum < 0.0 && parameter->display->maximum > 0.0;
}

void VandoriumLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position, float, float, juce::Slider& slider)
{
    if (! knobSize.has_value())
        return;

    // The knob keeps a design pixel's margin in its square, as on the panel's pictures.
    const auto margin = (float) width / (*knobSize == KnobPainter::Size::big ? 100.0f : 80.0f);
    // KnobPainter::stepFor turns the position into a whole step, and dividing by steps - 1 maps it
    // back to the range 0 to 1, so the knob moves in discrete steps.
    const auto shown = (float) KnobPainter::stepFor (position) / (float) (KnobPainter::steps - 1);
    KnobPainter::paint (g, juce::Rectangle<int> (x, y, width, height).toFloat().reduced (margin), shown, *knobSize, isCentredAtZero (slider) ? KnobPainter::Arc::fromCentre : KnobPainter::Arc::fromMinimum);
}

int VandoriumLookAndFeel::getSliderThumbRadius (juce::Slider& slider)
{
    return slider.getWidth() / 2;
}

//==============================================================================
void VandoriumLookAndFeel::drawImageButton (juce::Graphics& g, juce::Image* image, int, int, int, int, const juce::Colour&, float, juce::ImageButton& button)
{
    const bool pressed = button.getState() == juce::Button::buttonDown;
    const bool invert = (bool) button.getProperties().getWithDefault ("invert", false);
    // invert swaps the two halves, so an inverted button shows its lower half at rest and its
    // upper half when pressed.
    const auto lower = pressed != invert;
    const auto area = button.getLocalBounds().toFloat();

    if (auto* attached = DesignPicture::attachedTo (button))
    {
        const auto size = attached->getDesignSize().toFloat();
        // The attached picture stacks two states: the upper half at rest and the lower half when
        // lowered.
        attached->draw (g, area, { 0.0f, lower ? size.y / 2.0f : 0.0f, size.x, size.y / 2.0f });
        return;
    }

    if (image == nullptr || ! image->isValid())
        return;

    const auto half = image->getHeight() / 2;
    g.drawImage (*image, 0, 0, button.getWidth(), button.getHeight(), 0, lower ? half : 0, image->getWidth(), half);
}

void VandoriumLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    // At least two frames are needed: frame 0 for off, and frame 1, one frame height down, for on.
    if (! picture.isValid() || frameCount < 2)
        return;

    const auto frame = frameSize().toFloat();
    picture.draw (g, button.getLocalBounds().toFloat(), { 0.0f, button.getToggleState() ? frame.y : 0.0f, frame.x, frame.y });
}

//==============================================================================
void VandoriumLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int x, int, int width, int height, bool, int thumbStart, int thumbSize, bool, bool)
{
    if (! picture.isValid())
        return;

    // Gives the thumb's place as 0 to 1 of its travel. When the thumb fills the track, the
    // division is by zero, and p falls back to 0.
    auto p = (double) thumbStart / (double) (height - thumbSize);

    if (std::isnan (p) || std::isinf (p))
        p = 0.0;

    const auto size = picture.getDesignSize();
    const auto half = size.y / 2;
    // The thumb is half the picture's height. For example, a height of 200, a half of 20 and a p
    // of 0.5 give a thumbY of (200 - 20 - 6) * 0.5 + 2 = 89.
    const auto thumbY = (int) ((double) (height - half - 6) * p + 2.0);

    picture.draw (g, juce::Rectangle<int> (x + 1, thumbY, width - 4, half).toFloat());
}

int VandoriumLookAndFeel::getMinimumScrollbarThumbSize (juce::ScrollBar&)
{
    return picture.getDesignSize().y / 2;
}

//==============================================================================
void VandoriumLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The LCD panel, rounded, in a square frame that fills the window to its edges.
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (juce::Colour (lightColour));
    // Inset by one pixel, so the dark fill shows as a frame around the rounded corners, which have
    // a 10-pixel radius.
    g.fillRoundedRectangle (1.0f, 1.0f, (float) width - 2.0f, (float) height - 2.0f, 10.0f);
}

void VandoriumLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool, bool, bool isHighlighted, bool isTicked, bool, const juce::String& text, const juce::String&, const juce::Drawable*, const juce::Colour*)
{
    g.setFont (lcdFont());
    // The row is inset 12 pixels on each side and 1 at the top and bottom, while the text is
    // centred in the full area.
    const auto row = juce::Rectangle<int> (area.getX() + 12, area.getY() + 1, area.getWidth() - 24, area.getHeight() - 2);

    // The current choice is inverted; the item under the mouse or the arrow
    // keys is framed, so the highlight follows the keys as well.
    if (isTicked)
    {
        g.setColour (juce::Colour (darkColour));
        g.fillRect (row);
    }
    else if (isHighlighted)
    {
        g.setColour (juce::Colour (darkColour).withAlpha (0.22f));
        g.fillRect (row);
    }

    if (isHighlighted)
    {
        g.setColour (isTicked ? juce::Colour (lightColour) : juce::Colour (darkColour));
        // A ticked row gets a light frame 2 pixels inside its dark fill; any other highlighted row
        // gets a dark frame on its edge.
        g.drawRect (row.reduced (isTicked ? 2 : 0), 2);
    }

    g.setColour (juce::Colour (isTicked ? lightColour : darkColour));
    // No ellipsis is added when the text is too wide.
    g.drawText (text, area, juce::Justification::centred, false);
}

juce::Font VandoriumLookAndFeel::getPopupMenuFont()
{
    return lcdFont();
}

//==============================================================================
void VandoriumLookAndFeel::drawComboBox (juce::Graphics&, int, int, bool, int, int, int, int, juce::ComboBox&)
{
}

juce::Font VandoriumLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return lcdFont();
}

void VandoriumLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The base class places the label first; the label is then stretched over the whole box and
    // turned dark, because drawComboBox paints nothing.
    juce::LookAndFeel_V2::positionComboBoxText (box, label);
    label.setColour (juce::Label::textColourId, juce::Colour (darkColour));
    label.setBounds (label.getX(), label.getY(), box.getWidth(), box.getHeight());
}

//==============================================================================
juce::StringArray VandoriumLookAndFeel::tooltipLines (const juce::String& tipText)
{
    const auto font = lcdFont();
    // The width limit scales with the font: at the 18-pixel design height it is maxTooltipWidth
    // itself, and at 9 pixels it is half of that.
    const auto maxWidth = maxTooltipWidth * font.getHeight() / 18.0f;
    // Each line of tipText is wrapped on its own, split at spaces and handed to fillLinesWithWords
    // with maxWidth, so line breaks in the text are kept.
    juce::StringArray lines;

    // Short tips stay on one line; a long one wraps at word boundaries
    // instead of stretching across the window.
    for (const auto& paragraph : juce::StringArray::fromLines (tipText))
        lines.addArray (fillLinesWithWords (juce::StringArray::fromTokens (paragraph, " ", {}), font, maxWidth));

    return lines;
}

juce::Point<int> VandoriumLookAndFeel::tooltipSize (const juce::String& tipText)
{
    const auto font = lcdFont();
    const auto lines = tooltipLines (tipText);
    float widest = 0.0f;

    for (const auto& line : lines)
        widest = std::max (widest, font.getStringWidthFloat (line));

    // Adds 4 pixels of padding on each side, and one font height per line plus 2. For example, two
    // 18-pixel lines, the wider 100 pixels wide, give 108 x 38.
    return { juce::roundToInt (widest) + 8, (int) (font.getHeight() * (float) lines.size() + 2.0f) };
}

juce::Rectangle<int> VandoriumLookAndFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos, juce::Rectangle<int> parentArea)
{
    // Right of the pointer wherever it fits: a knob's list stands on its left,
    // and a tip flipped left at the window's middle covered it. Only at the
    // right edge does it go left; above the pointer in the lower half.
    const auto size = tooltipSize (tipText);
    const auto w = size.x, h = size.y;
    // The tip's left edge sits 24 pixels right of the pointer; when flipped, the tip ends 12
    // pixels left of it.
    const auto fitsOnTheRight = screenPos.x + 24 + w <= parentArea.getRight();

    // The tip sits 6 pixels off the pointer vertically, and constrainedWithin pulls any overflow
    // back inside parentArea.
    return juce::Rectangle<int> (fitsOnTheRight ? screenPos.x + 24 : screenPos.x - (w + 12),
                                 screenPos.y > parentArea.getCentreY() ? screenPos.y - (h + 6) : screenPos.y + 6,
                                 w,
                                 h)
        .constrainedWithin (parentArea);
}

void VandoriumLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.setColour (juce::Colour (lightColour));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 3.0f);
    g.setColour (juce::Colour (darkColour));
    const auto font = lcdFont();
    g.setFont (font);

    const auto lines = tooltipLines (text);
    const auto lineHeight = font.getHeight();
    // Centres the block of lines vertically; with the height from tooltipSize, that leaves about 1
    // pixel above and below.
    auto y = ((float) height - lineHeight * (float) lines.size()) * 0.5f;

    for (const auto& line : lines)
    {
        g.drawText (line, juce::Rectangle<float> (0.0f, y, (float) width, lineHeight), juce::Justification::centred, false);
        y += lineHeight;
    }
}

//==============================================================================
int VandoriumLookAndFeel::highlightedSpoke (double progress) noexcept
{
    // Progress from 0 to 1 picks one of 8 spokes, so 0.3 gives spoke 2. A progress of 1.0 or more,
    // or a negative one, gives -1 and no spoke is lit. The progress >= 0 check catches values like
    // -0.05, which truncate to 0.
    const auto k = (int) (progress * 8.0);
    return k >= 0 && k < 8 && progress >= 0.0 ? k : -1;
}

void VandoriumLookAndFeel::drawProgressBar (juce::Graphics& g, juce::ProgressBar& bar, int width, int height, double progress, const juce::String&)
{
    const auto colour = bar.findColour (juce::ProgressBar::foregroundColourId);
    const auto highlighted = highlightedSpoke (progress);
    const auto w = (float) width, h = (float) height;

    for (int i = 0; i < 8; ++i)
    {
        // The spokes are 45 degrees apart and run from 0.2 to 0.45 of the size out from the
        // centre, starting at the right and going clockwise on screen, where y grows downwards.
        const auto angle = (float) i * 6.2831855f * 0.125f;
        const auto c = std::cos (angle), s = std::sin (angle);

        g.setColour (colour.withAlpha ((juce::uint8) (i == highlighted ? 255 : 128)));
        g.drawLine (0.5f * w + 0.2f * w * c, 0.5f * h + 0.2f * h * s, 0.5f * w + 0.45f * w * c, 0.5f * h + 0.45f * h * s, 2.0f);
    }
}

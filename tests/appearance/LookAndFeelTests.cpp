#include "appearance/DesignLayout.h"
#include "appearance/VandoriumLookAndFeel.h"
#include "support/BuiltFiles.h"

#include <gtest/gtest.h>

namespace
{
/** A filmstrip whose frame k is filled with the colour (k, 0, 255 - k). */
juce::Image numberedStrip (int frames, int frameWidth, int frameHeight)
{
    juce::Image strip (juce::Image::ARGB, frameWidth, frameHeight * frames, true);
    juce::Graphics g (strip);

    for (int k = 0; k < frames; ++k)
    {
        g.setColour (juce::Colour ((juce::uint8) k, (juce::uint8) 0, (juce::uint8) (255 - k)));
        g.fillRect (0, k * frameHeight, frameWidth, frameHeight);
    }

    return strip;
}

juce::Image canvas (int w, int h)
{
    return juce::Image (juce::Image::ARGB, w, h, true);
}

int frameShown (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getRed();
}
} // namespace

TEST (LookAndFeel, KnobsAreDrawnAsShapesThatLightTheirArcToTheirPosition)
{
    // Lit pixels (the LCD colour) left and right of the knob's centre line.
    const auto litHalves = [] (const juce::Image& image)
    {
        std::pair<int, int> count;
        const juce::Colour lit (DesignLayout::Colours::light);

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (const auto c = image.getPixelAt (x, y); std::abs (c.getGreen() - lit.getGreen()) < 12 && std::abs (c.getRed() - lit.getRed()) < 12 && c.getAlpha() > 200)
                {
                    if (x < image.getWidth() / 2 - 2)
                        ++count.first;
                    else if (x > image.getWidth() / 2 + 2)
                        ++count.second;
                }

        return count;
    };

    const struct
    {
        const char* name;
        float position;
        bool left, right;
    } cases[] = {
        { "Filter Cutoff", 0.0f, false, false },
        { "Filter Cutoff", 0.25f, true, false },
        { "Filter Cutoff", 1.0f, true, true },
        // Centred at zero: from the top, nothing lit at the centre.
        { "Transpose", 0.5f, false, false },
        { "Transpose", 0.0f, true, false },
        { "Filter Pitch Track", 1.0f, false, true },
    };

    VandoriumLookAndFeel look;
    look.setKnobSize (KnobPainter::Size::big);

    for (const auto& c : cases)
    {
        juce::Slider slider (c.name);

        // At the design size and at three times its pixels: the shapes keep their share of the area.
        for (const auto scale : { 1, 3 })
        {
            auto image = canvas (100 * scale, 100 * scale);
            juce::Graphics g (image);
            g.addTransform (juce::AffineTransform::scale ((float) scale));
            look.drawRotarySlider (g, 0, 0, 100, 100, c.position, 0.0f, 1.0f, slider);
            const auto [left, right] = litHalves (image);
            EXPECT_EQ (left > 30 * scale * scale, c.left) << c.name << " " << c.position << " x" << scale;
            EXPECT_EQ (right > 30 * scale * scale, c.right) << c.name << " " << c.position << " x" << scale;
            EXPECT_GT (image.getPixelAt (50 * scale, 50 * scale).getAlpha(), 200) << c.name; // the cap
        }
    }

    // A look without a knob size draws no knob.
    VandoriumLookAndFeel empty;
    juce::Slider slider;
    auto image = canvas (8, 8);
    juce::Graphics g (image);
    empty.drawRotarySlider (g, 0, 0, 8, 8, 0.5f, 0.0f, 1.0f, slider);
    EXPECT_EQ (image.getPixelAt (4, 4).getAlpha(), 0);
}

TEST (LookAndFeel, TwoStatePicturesShowTheirHalves)
{
    const auto halves = numberedStrip (2, 10, 10); // upper frame 0, lower frame 1

    VandoriumLookAndFeel look;
    look.setKnobImage (halves, 2);
    juce::ToggleButton toggle;
    toggle.setSize (20, 20);

    for (const bool on : { false, true })
    {
        toggle.setToggleState (on, juce::dontSendNotification);
        auto image = canvas (20, 20);
        juce::Graphics g (image);
        look.drawToggleButton (g, toggle, false, false);
        EXPECT_EQ (frameShown (image, 10, 10), on ? 1 : 0);
    }

    // Image buttons: pressed shows the lower half; "invert" swaps the halves.
    auto picture = halves;
    juce::ImageButton button;
    button.setSize (20, 20);

    const struct
    {
        bool invert, pressed;
        int frame;
    } cases[] = { { false, false, 0 }, { false, true, 1 }, { true, false, 1 }, { true, true, 0 } };

    for (const auto& c : cases)
    {
        button.getProperties().set ("invert", c.invert);
        button.setState (c.pressed ? juce::Button::buttonDown : juce::Button::buttonNormal);
        auto image = canvas (20, 20);
        juce::Graphics g (image);
        look.drawImageButton (g, &picture, 0, 0, 20, 20, juce::Colours::transparentBlack, 1.0f, button);
        EXPECT_EQ (frameShown (image, 10, 10), c.frame) << c.invert << c.pressed;
    }
}

TEST (LookAndFeel, ScrollThumbTravelsBetweenItsEnds)
{
    VandoriumLookAndFeel look;
    juce::Image thumb (juce::Image::ARGB, 10, 20, true);
    thumb.clear (thumb.getBounds(), juce::Colours::red);
    look.setKnobImage (thumb, 1);
    juce::ScrollBar bar (true);
    EXPECT_EQ (look.getMinimumScrollbarThumbSize (bar), 10);

    const auto topOfThumb = [&] (int thumbStart, int thumbSize)
    {
        auto image = canvas (14, 100);
        juce::Graphics g (image);
        look.drawScrollbar (g, bar, 0, 0, 14, 100, true, thumbStart, thumbSize, false, false);

        for (int y = 0; y < 100; ++y)
            if (image.getPixelAt (6, y).getAlpha() > 0)
                return y;

        return -1;
    };

    EXPECT_EQ (topOfThumb (0, 30), 2);
    EXPECT_EQ (topOfThumb (70, 30), 100 - 10 - 4);
    EXPECT_EQ (topOfThumb (0, 100), 2); // the thumb fills the track
}

TEST (LookAndFeel, ProgressRingHighlightsOneSpoke)
{
    EXPECT_EQ (VandoriumLookAndFeel::highlightedSpoke (0.3), 2);
    EXPECT_EQ (VandoriumLookAndFeel::highlightedSpoke (0.99), 7);
    EXPECT_EQ (VandoriumLookAndFeel::highlightedSpoke (0.0), 0);
    EXPECT_EQ (VandoriumLookAndFeel::highlightedSpoke (1.0), -1);
    EXPECT_EQ (VandoriumLookAndFeel::highlightedSpoke (-0.05), -1);

    VandoriumLookAndFeel look;
    double progress = 0.3;
    juce::ProgressBar bar (progress);
    bar.setColour (juce::ProgressBar::foregroundColourId, juce::Colours::white);

    auto image = canvas (100, 100);
    juce::Graphics g (image);
    look.drawProgressBar (g, bar, 100, 100, 0.3, {});

    // Spoke 2 points straight down; spoke 0 to the right; spoke 6 up.
    EXPECT_GT (image.getPixelAt (50, 82).getAlpha(), 200);
    EXPECT_LT (image.getPixelAt (82, 50).getAlpha(), 160);
    EXPECT_GT (image.getPixelAt (82, 50).getAlpha(), 60);
    EXPECT_LT (image.getPixelAt (50, 18).getAlpha(), 160);
}

TEST (LookAndFeel, TheTickedMenuItemIsInvertedAndTheHighlightFollowsTheKeys)
{
    VandoriumLookAndFeel look;
    const juce::Rectangle<int> area (0, 0, 120, 24);
    const juce::Colour dark (VandoriumLookAndFeel::darkColour);

    // The current choice is a dark bar; the item under the mouse or the
    // arrow keys is framed, over a faint tint, ticked or not; others are plain.
    const struct
    {
        bool ticked, highlighted;
        bool framed;
        int innerAlphaMin, innerAlphaMax;
    } cases[] = {
        { true, false, false, 255, 255 },
        { true, true, true, 255, 255 },
        { false, true, true, 30, 90 },
        { false, false, false, 0, 0 },
    };

    for (const auto& c : cases)
    {
        auto image = canvas (120, 24);
        juce::Graphics g (image);
        look.drawPopupMenuItem (g, area, false, true, c.highlighted, c.ticked, false, "IONIAN", {}, nullptr, nullptr);

        const auto inner = image.getPixelAt (20, 12);
        EXPECT_GE (inner.getAlpha(), c.innerAlphaMin) << c.ticked << c.highlighted;
        EXPECT_LE (inner.getAlpha(), c.innerAlphaMax) << c.ticked << c.highlighted;

        // The frame: on the bar's edge for a plain item, inside it (light) for the ticked one.
        const auto edge = image.getPixelAt (c.ticked ? 15 : 13, c.ticked ? 4 : 2);
        const auto frameColour = c.ticked ? juce::Colour (VandoriumLookAndFeel::lightColour) : dark;
        EXPECT_EQ (edge == frameColour, c.framed) << c.ticked << c.highlighted;
        EXPECT_EQ (image.getPixelAt (5, 12).getAlpha(), 0); // outside the bar
    }

    auto background = canvas (60, 40);
    juce::Graphics g (background);
    look.drawPopupMenuBackground (g, 60, 40);
    EXPECT_EQ (background.getPixelAt (30, 20), juce::Colour (VandoriumLookAndFeel::lightColour));
    // Painted to its edges and corners in the frame colour: without a
    // compositor the window system shows what is left unpainted as white.
    for (const auto corner : { juce::Point<int> (0, 0), { 59, 0 }, { 0, 39 }, { 59, 39 }, { 30, 0 }, { 0, 20 } })
        EXPECT_EQ (background.getPixelAt (corner.x, corner.y), juce::Colour (VandoriumLookAndFeel::darkColour)) << corner.toString();
    EXPECT_TRUE (look.findColour (juce::PopupMenu::backgroundColourId).isOpaque());
}

TEST (LookAndFeel, ComboBoxesShowOnlyTheirTextAndTooltipsFitTheirText)
{
    VandoriumLookAndFeel look;
    juce::ComboBox box;
    box.setLookAndFeel (&look);
    box.setBounds (0, 0, 112, 38);
    box.addItem ("IONIAN", 1);
    box.setSelectedId (1);

    auto image = canvas (112, 38);
    juce::Graphics g (image);
    look.drawComboBox (g, 112, 38, false, 0, 0, 0, 0, box);
    EXPECT_EQ (image.getPixelAt (56, 19).getAlpha(), 0);

    const auto size = VandoriumLookAndFeel::tooltipSize ("SCAN RATE");
    const auto font = VandoriumLookAndFeel::lcdFont();
    EXPECT_EQ (size.x, juce::roundToInt (font.getStringWidthFloat ("SCAN RATE")) + 8);
    EXPECT_EQ (size.y, (int) (font.getHeight() + 2.0f));
    EXPECT_EQ (look.getTooltipBounds ("SCAN RATE", { 10, 10 }, { 0, 0, 800, 600 }).getWidth(), size.x);

    // A long tip wraps at words to the sensible width, keeping every word.
    const juce::String longTip = "Volume Waveform Scan Amount is not used by SINE, TRIANGLE and SUPER SAW waveforms";
    const auto lines = VandoriumLookAndFeel::tooltipLines (longTip);
    EXPECT_GE (lines.size(), 3);
    EXPECT_EQ (lines.joinIntoString (" "), longTip);
    const auto wrapped = VandoriumLookAndFeel::tooltipSize (longTip);
    EXPECT_LE (wrapped.x, (int) VandoriumLookAndFeel::maxTooltipWidth * font.getHeight() / 18.0f + 8);
    EXPECT_EQ (wrapped.y, (int) (font.getHeight() * (float) lines.size() + 2.0f));

    box.setLookAndFeel (nullptr);
}

// A tip stands to the right of the pointer wherever it fits there: a knob's
// value no longer spreads left over the list beside the knob (a knob right of
// the window's middle has its list on its left). Only at the right edge does
// it go to the left.
TEST (LookAndFeel, TooltipsStandRightOfThePointerWhereTheyFit)
{
    VandoriumLookAndFeel look;
    const juce::Rectangle<int> window (0, 0, 1024, 768);
    const juce::String tip = "Volume Waveform Scan Amount is not used by SINE, TRIANGLE and SUPER SAW waveforms";
    const auto width = VandoriumLookAndFeel::tooltipSize (tip).x;

    const struct
    {
        juce::Point<int> pointer;
        bool onTheRight;
    } cases[] = { { { 100, 300 }, true }, { { 615, 300 }, true }, { { 662, 600 }, true }, { { 1024 - 24 - width, 300 }, true }, { { 1024 - 23 - width, 300 }, false }, { { 1000, 100 }, false } };

    for (const auto& c : cases)
    {
        const auto bounds = look.getTooltipBounds (tip, c.pointer, window);
        EXPECT_TRUE (window.contains (bounds)) << c.pointer.toString();

        if (c.onTheRight)
            EXPECT_EQ (bounds.getX(), c.pointer.x + 24) << c.pointer.toString();
        else
            EXPECT_LE (bounds.getRight(), c.pointer.x - 12) << c.pointer.toString();
    }
}

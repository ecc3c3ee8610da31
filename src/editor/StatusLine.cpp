/*
 * Draws a rounded status line holding a text and, while a command runs, a progress bar on its
 * right. show sets both, and decides whether the line stays up or starts the timer that ends it.
 * When the timer fires, timerCallback fades the line out through the desktop animator, or simply
 * hides it if it is not on screen.
 */
#include "StatusLine.h"

#include "appearance/ProductPalette.h"
#include "appearance/ResourceLoader.h"
#include "appearance/UiScale.h"

StatusLine::StatusLine (const DesignContext& context)
    : design (context)
{
    setName ("Status");
    setInterceptsMouseClicks (false, false);
    setVisible (false);
}

void StatusLine::show (const juce::String& newText, double newProgress)
{
    // A screen reader says a new word as it comes.
    if (newText.isNotEmpty() && newText != text)
        juce::AccessibilityHandler::postAnnouncement (newText, juce::AccessibilityHandler::AnnouncementPriority::medium);

    text = newText;
    progress = newProgress;

    // Any fade still running from an earlier text is cancelled and full opacity is restored, so a
    // new text never appears half-faded.
    juce::Desktop::getInstance().getAnimator().cancelAnimation (this, false);
    setAlpha (1.0f);
    setVisible (true);
    repaint();

    // The newest word stays its full time; one still running stays.
    if (progress >= 0.0)
        stopTimer();
    else
        startTimer (showMs);
}

void StatusLine::timerCallback()
{
    stopTimer();

    if (isShowing())
        juce::Desktop::getInstance().getAnimator().fadeOut (this, fadeMs);
    else
        setVisible (false);
}

void StatusLine::paint (juce::Graphics& g)
{
    auto area = getLocalBounds().toFloat();
    g.setColour (juce::Colour (0xff120a2a));
    // A corner radius of half the height gives the line round ends.
    g.fillRoundedRectangle (area, area.getHeight() / 2.0f);
    g.setColour (ProductPalette::focusFrame);
    g.drawRoundedRectangle (area.reduced (0.5f), area.getHeight() / 2.0f, 1.0f);

    auto inner = area.reduced (area.getHeight() / 2.0f, 0.0f);

    if (progress >= 0.0)
    {
        // The bar takes the right quarter of the inner area, inset 4 pixels at each side and 35%
        // of the height at top and bottom. Progress outside 0 to 1 is clamped, so 1.4 fills the
        // bar.
        auto bar = inner.removeFromRight (inner.getWidth() * 0.25f).reduced (4.0f, area.getHeight() * 0.35f);
        g.drawRect (bar, 1.0f);
        g.fillRect (bar.withWidth (bar.getWidth() * (float) juce::jlimit (0.0, 1.0, progress)));
        inner.removeFromRight (6.0f);
    }

    g.setFont (design.futura (13.0f, true));
    g.drawFittedText (text, inner.toNearestInt(), juce::Justification::centredLeft, 1, 0.8f);
}

// The main window's zoom: its size sets it, the View menu's commands choose
// one, and the settings remember it.

#include "VandoriumEditorApplication.h"

#include "appearance/ResourceLoader.h"
#include "appearance/UiScale.h"

namespace
{
// How long after the last move of a frame's resize the window settles to the
// design's proportions.
constexpr int settleMilliseconds = 300;

juce::Point<int> contentSizeAt (float zoom)
{
    return { juce::roundToInt ((float) WindowZoom::designWidth * zoom), juce::roundToInt ((float) (WindowZoom::designHeight - ::menuBarHeight) * zoom) };
}

int menuBarHeightAt (float zoom)
{
    return juce::roundToInt ((float) ::menuBarHeight * zoom);
}
} // namespace

float VandoriumEditorApplication::MainWindow::startZoom (const EditorSettings& settings)
{
    return WindowZoom::startZoom (settings.zoomPercent, WindowZoom::mainDisplayArea(), ResourceLoader::mainDisplayScale());
}

WindowZoom::Range VandoriumEditorApplication::MainWindow::zoomRange() const
{
    auto& displays = juce::Desktop::getInstance().getDisplays();

    if (const auto* display = isOnDesktop() ? displays.getDisplayForRect (getScreenBounds()) : displays.getPrimaryDisplay())
        return WindowZoom::rangeFor (display->userArea, display->scale);

    return WindowZoom::rangeFor (WindowZoom::mainDisplayArea(), ResourceLoader::mainDisplayScale());
}

void VandoriumEditorApplication::MainWindow::setZoom (float requested)
{
    const auto newZoom = zoomRange().clamp (requested);

    if (isFullScreen())
        setFullScreen (false);

    sizeForZoom (newZoom);

    // The window stays where it was, as far as the display lets it.
    if (isOnDesktop())
    {
        auto& displays = juce::Desktop::getInstance().getDisplays();

        if (const auto* display = displays.getDisplayForRect (getScreenBounds()))
            setBounds (getBounds().constrainedWithin (display->userArea));
    }

    rememberZoom (newZoom);
}

void VandoriumEditorApplication::MainWindow::sizeForZoom (float newZoom)
{
    const juce::ScopedValueSetter<bool> byCommand (zoomingByCommand, true);
    zoom = newZoom;
    const auto size = contentSizeAt (zoom);
    setContentComponentSize (size.x, size.y);
}

void VandoriumEditorApplication::MainWindow::rememberZoom (float chosen)
{
    if (WindowZoom::percentOf (chosen) != settings.zoomPercent)
    {
        settings.zoomPercent = WindowZoom::percentOf (chosen);
        settings.save();
    }
}

juce::BorderSize<int> VandoriumEditorApplication::MainWindow::getContentComponentBorder()
{
    // The menu bar grows with the zoom.
    auto border = juce::DocumentWindow::getContentComponentBorder();
    border.setTop (border.getTop() - ::menuBarHeight + menuBarHeightAt (zoom));
    return border;
}

void VandoriumEditorApplication::MainWindow::resized()
{
    // The window's whole size gives the zoom, the menu bar included.
    if (! zoomingByCommand && getWidth() > 0 && getHeight() > 0)
        zoom = WindowZoom::ofWindowSize ({ getWidth(), getHeight() });

    juce::DocumentWindow::resized();

    if (auto* bar = getMenuBarComponent())
    {
        bar->setTransform (juce::AffineTransform::scale (zoom));
        bar->setBounds (0, 0, juce::roundToInt ((float) getWidth() / zoom), ::menuBarHeight);
    }

    if (! zoomingByCommand && isOnDesktop())
        startTimer (settleMilliseconds);
}

bool VandoriumEditorApplication::MainWindow::fillsItsDisplay() const
{
    // What a maximised window looks like on every desktop: as wide as the
    // usable area and nearly as high (its title bar aside).
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds()))
        return getWidth() >= display->userArea.getWidth() - 4 && getHeight() >= display->userArea.getHeight() - WindowZoom::frameAllowance.y * 2;

    return false;
}

void VandoriumEditorApplication::MainWindow::zoomChanged (float newZoom)
{
    WindowZoom::setCurrent (newZoom);
}

void VandoriumEditorApplication::MainWindow::timerCallback()
{
    stopTimer();

    // A maximised or full-screen window keeps the size the desktop gave it;
    // any other settles to the design's proportions at the zoom it reached.
    const auto settled = zoomRange().clamp (zoomedContent->getZoom());

    if (! isFullScreen() && ! isMinimised() && ! fillsItsDisplay())
        sizeForZoom (settled);

    rememberZoom (settled);
}

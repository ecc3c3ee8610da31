#include "LibraryManagerDialog.h"

#include "appearance/WindowZoom.h"

// The window around the library manager.

LibraryManagerDialog::LibraryManagerDialog (EditorSession& session, juce::Component* over)
    // Put on the desktop only once it has its look, content, size and place:
    // a window put there first showed up now and then at the screen's corner
    // at the framework's first size, the window manager placing it so.
    : juce::DialogWindow ("Library Manager", juce::Colour (0xff101010), false, false, WindowZoom::ofDialogs())
    , manager (session)
{
    // Not always on top: the confirmations and prompts it opens must show above it.
    setUsingNativeTitleBar (false);
    setTitle (getName()); // what a screen reader calls the window
    setLookAndFeel (&look);
    setContentNonOwned (&manager, true);
    // Taller, its lists show more rows; its width stays the design's.
    setResizable (true, false);
    setResizeLimits (getWidth(), getHeight(), getWidth(), 1 << 15);
    centreAroundComponent (over, getWidth(), getHeight());

    // The keyboard is in the manager from the start, and back on the
    // control that had it once a box over it closes.
    keeper = std::make_unique<KeyboardKeeper> (*this, [this]
                                               { return manager.controlToRefocus(); });
}

LibraryManagerDialog::~LibraryManagerDialog()
{
    keeper = nullptr;
    setLookAndFeel (nullptr);
}

void LibraryManagerDialog::open (EditorSession& session, juce::Component* over)
{
    auto* dialog = new LibraryManagerDialog (session, over);
    dialog->addToDesktop();

    // The place goes to the window system as the program's own before the
    // window shows: without it the window manager chose one, now and then
    // the screen's corner.
    if (auto* peer = dialog->getPeer())
        peer->setBounds ((dialog->getBounds().toFloat() * dialog->getDesktopScaleFactor()).toNearestInt(), false);

    dialog->setVisible (true);
    dialog->enterModalState (true, nullptr, true);
}

void LibraryManagerDialog::closeButtonPressed()
{
    // A box of the manager answers first: the manager never leaves one behind.
    if (isCurrentlyBlockedByAnotherModalComponent())
        return;

    if (manager.tryToClose())
        exitModalState (0);
}

void LibraryManagerDialog::activeWindowStatusChanged()
{
    juce::DialogWindow::activeWindowStatusChanged();

    if (isActiveWindow())
        repaint();
}

bool LibraryManagerDialog::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::escapeKey))
        return juce::DialogWindow::keyPressed (key);

    closeButtonPressed();
    return true;
}

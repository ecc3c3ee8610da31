// The library manager with the keyboard on a real desktop: Escape closes it
// from anywhere, Tab reaches every control with the focus frame, Space and
// Return press buttons, a box over it has the keyboard and gives it back.

#include "DesktopRig.h"
#include "DesktopUser.h"

#include "appearance/ProductPalette.h"
#include "librarymanager/LibraryManagerDialog.h"

#include <gtest/gtest.h>

namespace
{
using DesktopUser::press;
using DesktopUser::type;

const juce::KeyPress escapeKey (juce::KeyPress::escapeKey);
const juce::KeyPress tabKey (juce::KeyPress::tabKey);
const juce::KeyPress shiftTab (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0);
const juce::KeyPress space (juce::KeyPress::spaceKey, {}, ' ');
const juce::KeyPress returnKey (juce::KeyPress::returnKey);
const juce::KeyPress up (juce::KeyPress::upKey);

struct ManagerOnDesktop : DesktopRig
{
    ManagerOnDesktop()
    {
        BXVandoriumLibrary mine (settings.libraryFolder + "MINE.vandorium", false);
        mine.presets.resize (3);
        mine.save();
        session->setCurrentLibrary (mine);
    }

    // A test that stopped early leaves nothing open for the next one.
    ~ManagerOnDesktop()
    {
        for (int i = 0; i < 10 && juce::Component::getCurrentlyModalComponent() != nullptr; ++i)
        {
            juce::Component::getCurrentlyModalComponent()->exitModalState (0);
            pumpUntil ([]
                       { return false; },
                       50);
        }
    }

    /** Opens the manager as the main window's command does; null when it never came up with the keyboard. */
    LibraryManagerDialog* open()
    {
        LibraryManagerDialog::open (*session, main.get());
        return DesktopUser::waitForWindow<LibraryManagerDialog>();
    }

    static LibraryManagerDialog* openManager() { return dynamic_cast<LibraryManagerDialog*> (juce::Component::getCurrentlyModalComponent()); }

    /** The name of the control with the keyboard, once it has settled. */
    static juce::String focusedName()
    {
        pumpUntil ([]
                   { return false; },
                   120);
        auto* focused = juce::Component::getCurrentlyFocusedComponent();
        return focused != nullptr ? focused->getName() : juce::String ("(none)");
    }

    /** Waits for a box of that title over the manager. */
    static juce::AlertWindow* waitForBox (const juce::String& title)
    {
        juce::AlertWindow* box = nullptr;
        pumpUntil ([&]
                   {
                       box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
                       return box != nullptr && box->isShowing() && box->getName() == title; });
        return box != nullptr && box->getName() == title ? box : nullptr;
    }

    /** Waits until the manager is the window in front again, its box gone. */
    static bool backInManager()
    {
        return pumpUntil ([]
                          { return openManager() != nullptr && DesktopUser::focusedIn (*openManager()) != nullptr; });
    }

    static bool closed()
    {
        return pumpUntil ([]
                          { return juce::Component::getCurrentlyModalComponent() == nullptr; },
                          2000);
    }
};
} // namespace

TEST (LibraryManagerKeyboard, EscapeClosesItFromAnywhereAndABoxGivesTheKeyboardBack)
{
    const struct
    {
        const char* where;
        std::function<void (ManagerOnDesktop&, LibraryManagerDialog&)> before;
        const char* focusedBeforeEscape;
    } cases[] = {
        { "on the libraries list", [] (ManagerOnDesktop&, LibraryManagerDialog&) {}, "Libraries" },
        { "on a button", [] (ManagerOnDesktop&, LibraryManagerDialog& w)
          {
              for (int i = 0; i < 3; ++i)
                  press (w, tabKey);
          },
          "New" },
        { "in FIND PRESET, once its text is cleared", [] (ManagerOnDesktop&, LibraryManagerDialog& w)
          {
              press (w, tabKey);
              type (w, "gla");
              press (w, escapeKey);
              pumpUntil ([&w]
                         { return w.getManager().getSearchText().isEmpty(); });
              EXPECT_NE (ManagerOnDesktop::openManager(), nullptr) << "the first Escape only clears the text";
          },
          "Find Preset" },
        { "after a prompt answered Cancel", [] (ManagerOnDesktop& rig, LibraryManagerDialog& w)
          {
              for (int i = 0; i < 3; ++i)
                  press (w, tabKey);

              press (w, space);

              if (auto* box = rig.waitForBox ("New Library"))
                  press (*box, escapeKey);
              else
                  ADD_FAILURE() << "Space on NEW opened no prompt";

              EXPECT_TRUE (rig.backInManager());
          },
          "New" },
        { "after the notice that refuses to close on ALL", [] (ManagerOnDesktop& rig, LibraryManagerDialog& w)
          {
              w.getManager().getLibrariesList().selectRow (0);
              press (w, escapeKey);

              if (auto* box = rig.waitForBox ("Error"))
                  press (*box, escapeKey);
              else
                  ADD_FAILURE() << "no notice";

              EXPECT_TRUE (rig.backInManager());

              // The keyboard may reach the window a moment before the list it left.
              auto& libraries = w.getManager().getLibrariesList();
              EXPECT_TRUE (pumpUntil ([&libraries]
                                      { return libraries.hasKeyboardFocus (true); }));
              press (w, juce::KeyPress (juce::KeyPress::downKey)); // a library, so that it may close
              EXPECT_TRUE (pumpUntil ([&libraries]
                                      { return libraries.getSelectedRow() > 0; }));
          },
          "Libraries" },
    };

    for (const auto& c : cases)
    {
        ManagerOnDesktop rig;
        auto* window = rig.open();
        ASSERT_NE (window, nullptr) << c.where;
        EXPECT_EQ (rig.focusedName(), "Libraries") << "the keyboard is in the manager from the start";

        c.before (rig, *window);
        EXPECT_EQ (rig.focusedName(), c.focusedBeforeEscape) << c.where;

        press (*window, escapeKey);
        EXPECT_TRUE (rig.closed()) << "Escape " << c.where << " left the manager open";
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr) << c.where;
    }
}

TEST (LibraryManagerKeyboard, TabReachesEveryControlInReadingOrderWithTheFocusFrame)
{
    ManagerOnDesktop rig;
    auto* window = rig.open();
    ASSERT_NE (window, nullptr);
    auto& manager = window->getManager();

    // Column by column: the commands, the libraries, the search above the presets.
    const juce::StringArray order { "Find Preset", "Presets", "New", "Rename", "Delete", "load", "Save", "Send All", "Libraries" };
    juce::StringArray reached, framed;

    for (int i = 0; i < order.size(); ++i)
    {
        press (*window, tabKey);
        const auto name = rig.focusedName();
        reached.add (name);

        // The frame in the product's colour inside the control's left edge.
        if (auto* focused = juce::Component::getCurrentlyFocusedComponent(); focused != nullptr && manager.isParentOf (focused))
        {
            const auto snapshot = manager.createComponentSnapshot (manager.getLocalBounds(), true, 1.0f);
            const auto area = manager.getLocalArea (focused, focused->getLocalBounds());
            const auto pixel = snapshot.getPixelAt (area.getX() + 1, area.getCentreY());

            if (std::abs (pixel.getRed() - ProductPalette::focusFrame.getRed()) < 24 && std::abs (pixel.getBlue() - ProductPalette::focusFrame.getBlue()) < 24)
                framed.add (name);
        }
    }

    EXPECT_EQ (reached.joinIntoString (", "), order.joinIntoString (", "));
    EXPECT_EQ (framed.joinIntoString (", "), order.joinIntoString (", ")) << "controls without the focus frame";

    press (*window, shiftTab);
    EXPECT_EQ (rig.focusedName(), "Send All");
    press (*window, escapeKey);
    EXPECT_TRUE (rig.closed());
}

TEST (LibraryManagerKeyboard, SpaceAndReturnPressTheFocusedButtonAndArrowsMoveInTheList)
{
    ManagerOnDesktop rig;
    auto* window = rig.open();
    ASSERT_NE (window, nullptr);
    auto& libraries = window->getManager().getLibrariesList();
    const auto mine = libraries.getSelectedRow();

    press (*window, up);
    EXPECT_EQ (libraries.getSelectedRow(), mine - 1) << "Up in the focused list";
    press (*window, juce::KeyPress (juce::KeyPress::downKey));
    EXPECT_EQ (libraries.getSelectedRow(), mine);

    // Four Tabs: RENAME; Return on it, then Space on NEW.
    for (const auto& [tabs, key, title] : { std::tuple { 4, returnKey, "Rename a library" }, std::tuple { 3, space, "New Library" } })
    {
        for (int i = 0; i < tabs; ++i)
            press (*window, tabKey);

        press (*window, key);
        auto* box = rig.waitForBox (title);
        ASSERT_NE (box, nullptr) << title;
        press (*box, escapeKey);
        EXPECT_TRUE (rig.backInManager());

        while (rig.focusedName() != "Libraries")
            press (*window, tabKey);
    }

    press (*window, escapeKey);
    EXPECT_TRUE (rig.closed());
}

TEST (LibraryManagerKeyboard, TheDamagedLibraryQuestionHasTheKeyboardAndEscapeAnswersIt)
{
    ManagerOnDesktop rig;
    ASSERT_TRUE (rig.libraryFile ("MINA BROKEN").replaceWithText ("<VandoriumLibrary><Preset name=\"x"));
    auto* window = rig.open();
    ASSERT_NE (window, nullptr);

    // Picking the damaged library, as a click does, brings the question.
    auto& libraries = window->getManager().getLibrariesList();
    libraries.selectRow (libraries.getSelectedRow() - 1);
    auto* question = rig.waitForBox ("Damaged library");
    ASSERT_NE (question, nullptr);
    EXPECT_TRUE (window->isCurrentlyBlockedByAnotherModalComponent()) << "the question is modal over the manager";
    const auto questionHasKeyboard = [question]
    { return DesktopUser::focusedIn (*question) != nullptr; };

    // The window manager may keep the keyboard where it was for a window that
    // came from no input it saw (the test picks the row itself, where a user
    // clicks): the user then clicks into the question. Once the window system
    // gives the question the keyboard, the question must take it.
    if (! pumpUntil (questionHasKeyboard, 1000) && question->getPeer() != nullptr && ! question->getPeer()->isFocused())
        question->getPeer()->grabFocus();

    EXPECT_TRUE (pumpUntil (questionHasKeyboard, 2000)) << "the keyboard stayed behind the question";

    // Neither Escape nor the manager's close button closes the manager behind it.
    window->closeButtonPressed();
    press (*window, escapeKey);
    EXPECT_TRUE (rig.backInManager()) << "Escape did not answer the question";
    EXPECT_EQ (rig.openManager(), window);
    EXPECT_TRUE (rig.libraryFile ("MINA BROKEN").loadFileAsString().endsWith ("x")) << "Escape is \"Leave it\", not \"Repair\"";

    // Escape now closes the manager, and no box of it is left.
    press (*window, juce::KeyPress (juce::KeyPress::downKey));
    press (*window, escapeKey);
    EXPECT_TRUE (rig.closed());
    pumpUntil ([]
               { return false; },
               200); // a box answered goes once the framework has finished with it

    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* box = dynamic_cast<juce::AlertWindow*> (juce::Desktop::getInstance().getComponent (i)))
            ADD_FAILURE() << "a box was left behind: " << box->getName() << " visible " << (int) box->isVisible() << " modal " << (int) box->isCurrentlyModal();
}

TEST (LibraryManagerKeyboard, OpensCentredOverTheMainWindowAtItsFullSize)
{
    ManagerOnDesktop rig;
    rig.window.setTopLeftPosition (30, 40);
    pumpUntil ([]
               { return false; },
               200);

    for (int opening = 0; opening < 3; ++opening)
    {
        auto* window = rig.open();
        ASSERT_NE (window, nullptr);
        pumpUntil ([]
                   { return false; },
                   200);

        // Where the window system put it, not only where the framework asked.
        auto* peer = window->getPeer();
        ASSERT_NE (peer, nullptr);
        const auto shown = peer->getBounds();
        const auto centre = rig.main->getScreenBounds().getCentre();
        EXPECT_EQ (shown.getWidth(), window->getWidth()) << opening;
        EXPECT_EQ (shown.getHeight(), window->getHeight()) << opening;
        EXPECT_GE (window->getWidth(), window->getManager().getWidth());
        EXPECT_NEAR (shown.getCentreX(), centre.x, 2) << opening;
        EXPECT_NEAR (shown.getCentreY(), centre.y, 2) << opening;

        press (*window, escapeKey);
        ASSERT_TRUE (rig.closed());
    }
}

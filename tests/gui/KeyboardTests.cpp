// The keyboard on a real desktop: every prompt takes typing at once, Return
// is OK and Escape is Cancel whatever has the focus, file choosers take a
// name at once, and a list pops up on every click.

#include "DesktopUser.h"

#include "DesktopRig.h"

#include "librarymanager/LibraryManagerComponent.h"

#include <gtest/gtest.h>

namespace
{
using DesktopUser::press;
using DesktopUser::type;

// The three keys are built once and shared by the prompt helper and every test. Tab is pressed
// before the answer key where a test checks that moving the focus leaves Return as OK and Escape
// as Cancel.
const juce::KeyPress returnKey (juce::KeyPress::returnKey);
const juce::KeyPress escapeKey (juce::KeyPress::escapeKey);
const juce::KeyPress tabKey (juce::KeyPress::tabKey);

/** Asks through a dialog and waits, running the desktop's events, until the
    user's answer comes back; nothing when no answer came in time.
*/
template <typename Answer, typename Ask>
std::optional<Answer> awaitAnswer (Ask&& ask)
{
    // The callback writes into this local by reference, so the dialog has to answer while
    // pumpUntil is still running events. An empty result only means the wait ran out.
    std::optional<Answer> answer;
    ask ([&answer] (Answer value)
         { answer = std::move (value); });
    pumpUntil ([&answer]
               { return answer.has_value(); });
    return answer;
}

/** Waits until every box and dialog has closed. */
void awaitNoModal()
{
    // A null modal component means every box is gone, including one opened from inside another.
    pumpUntil ([]
               { return juce::Component::getCurrentlyModalComponent() == nullptr; });
}

/** Answers the next prompt as a user would: type, then one key; and says
    what the keyboard was on when the prompt came up.
*/
struct PromptAnswer
{
    // With the defaults, PromptAnswer ("bright idea") types the text and presses Return, without
    // Tab.
    explicit PromptAnswer (juce::String text, juce::KeyPress key = returnKey, bool tab = false)
        : typed (std::move (text))
        , finalKey (key)
        , tabFirst (tab)
    {
    }

    juce::String typed;
    juce::KeyPress finalKey;
    bool tabFirst;

    // These stay empty when no AlertWindow came or the keyboard was not on a TextEditor. The tests
    // compare them and print them in failure messages.
    juce::String focusedField, selectedAtStart, afterTyping;

    // The handler captures this, so the object must outlive the prompt's answer. Each test keeps
    // it as a local and calls schedule before the code that opens the prompt.
    void schedule()
    {
        DesktopUser::whenModal ([this]
                                {
                                    auto* box = DesktopUser::waitForWindow<juce::AlertWindow>();

                                    if (box == nullptr)
                                        return;

                                    // Focus and selection are read before any key, so they show
                                    // the state the prompt opened in. afterTyping is read after
                                    // typing but before the final key, because that key closes the
                                    // box.
                                    if (auto* field = dynamic_cast<juce::TextEditor*> (DesktopUser::focusedIn (*box)))
                                    {
                                        focusedField = field->getComponentID();
                                        selectedAtStart = field->getHighlightedText();
                                    }

                                    if (tabFirst)
                                        press (*box, tabKey);

                                    type (*box, typed);

                                    if (auto* field = dynamic_cast<juce::TextEditor*> (DesktopUser::focusedIn (*box)))
                                        afterTyping = field->getText();

                                    press (*box, finalKey); });
    }
};
} // namespace

TEST (Keyboard, APromptTakesTypingAtOnceAndReturnAndEscapeAnswerIt)
{
    DesktopRig rig;

    // Each row is typed text, the closing key, whether Tab comes first, and the expected answer.
    // nullopt stands for Cancel.
    const struct
    {
        const char* typed;
        juce::KeyPress key;
        bool tabFirst;
        std::optional<juce::String> answer;
    } cases[] = {
        { "bright idea", returnKey, false, juce::String ("bright idea") },
        { "bright idea", escapeKey, false, std::nullopt },
        // Tab cannot land on "Cancel": Return is still OK.
        { "bright idea", returnKey, true, juce::String ("bright idea") },
    };

    for (const auto& c : cases)
    {
        PromptAnswer user (c.typed, c.key, c.tabFirst);
        user.schedule();
        // Answer is itself an optional, so the result is nested. An empty outer value means the
        // prompt never answered. An empty inner value means Cancel. Example: in the Escape row the
        // inner value is nullopt, which equals c.answer.
        const auto answer = awaitAnswer<std::optional<juce::String>> ([&rig] (auto answered)
                                                                      { rig.dialogs.promptForText ("Save a preset", "Preset name", "Preset name", "65 SLOW TIDE", answered); });

        EXPECT_EQ (user.focusedField, "Preset name") << "the keyboard was not on the text field";
        // The whole proposal must start selected, so typing replaces it. "bright idea" then leaves
        // exactly that text rather than "65 SLOW TIDEbright idea".
        EXPECT_EQ (user.selectedAtStart, "65 SLOW TIDE") << "the proposal was not selected";
        ASSERT_TRUE (answer.has_value()) << "the prompt never answered";
        EXPECT_EQ (*answer, c.answer) << c.typed << " (the field held '" << user.afterTyping << "')";
    }
}

TEST (Keyboard, ConfirmationsTakeReturnForYesAndEscapeForNo)
{
    DesktopRig rig;

    // Return must answer true and Escape false. The init-capture copies the key into the handler,
    // which runs later from the event loop.
    for (const auto& [key, yes] : { std::pair { returnKey, true }, std::pair { escapeKey, false } })
    {
        DesktopUser::whenModal ([key = key]
                                {
                                    // The handler waits first for the modal to be an AlertWindow
                                    // and then for it to be on screen. Keys are sent only after
                                    // both.
                                    pumpUntil ([]
                                               { return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()) != nullptr; });

                                    if (auto* box = juce::Component::getCurrentlyModalComponent())
                                    {
                                        pumpUntil ([box]
                                                   { return box->isShowing(); });
                                        press (*box, tabKey); // no button takes the keyboard away from the box
                                        press (*box, key);
                                    } });

        // Comparing with std::optional (yes) also fails the test when no answer came at all.
        const auto answer = awaitAnswer<bool> ([&rig] (auto answered)
                                               { rig.dialogs.confirm ("Are you sure ?", answered); });
        EXPECT_EQ (answer, std::optional (yes));
    }
}

TEST (Keyboard, SavingAPresetWithTheKeyboardStoresTheTypedName)
{
    DesktopRig rig;
    // The library starts with one empty preset, so the saved preset is expected at index 1. Its
    // name is stored upper-case: "bright idea" becomes "BRIGHT IDEA".
    BXVandoriumLibrary mine (rig.settings.libraryFolder + "MINE.vandorium", false);
    mine.presets.push_back ({});
    mine.save();
    rig.session->setCurrentLibrary (mine);

    PromptAnswer user ("bright idea");
    user.schedule();
    rig.session->savePreset();
    // savePreset takes no callback, so the test waits until every modal has closed.
    awaitNoModal();

    EXPECT_EQ (user.focusedField, "Preset name");
    // The library is loaded again from its file, so the check is on what was written to disk.
    const BXVandoriumLibrary saved (rig.libraryFile ("MINE").getFullPathName(), false);
    ASSERT_EQ (saved.presets.size(), 2u);
    EXPECT_EQ (saved.presets[1].name, "BRIGHT IDEA") << "the field held '" << user.afterTyping << "', focus on '" << user.focusedField << "', selected '" << user.selectedAtStart << "'";
}

TEST (Keyboard, NewAndRenameLibraryTakeTheTypedName)
{
    DesktopRig rig;
    LibraryManagerComponent manager (*rig.session);

    PromptAnswer newName ("my pads");
    newName.schedule();
    // The typed name becomes the file name: "my pads" must exist as a library file.
    manager.newLibrary();
    awaitNoModal();
    EXPECT_EQ (newName.focusedField, "Library name");
    EXPECT_TRUE (rig.libraryFile ("my pads").existsAsFile());

    // "New" selects the library it made: rename it.
    PromptAnswer rename ("warm pads");
    rename.schedule();
    manager.renameLibrary();
    awaitNoModal();
    // A rename leaves a file only under the new name.
    EXPECT_TRUE (rig.libraryFile ("warm pads").existsAsFile());
    EXPECT_FALSE (rig.libraryFile ("my pads").existsAsFile());
}

TEST (Keyboard, AFileChooserTakesTheFileNameAtOnce)
{
    DesktopRig rig;
    const auto folder = rig.temp.getRoot().getChildFile ("exports");
    folder.createDirectory();

    // When the keyboard is not on a TextEditor, the handler records a failure and closes the
    // chooser with result 0. awaitAnswer then returns at once, and the assertions below fail
    // instead of waiting for an answer that never comes.
    DesktopUser::whenModal ([]
                            {
                                auto* box = DesktopUser::waitForWindow<juce::FileChooserDialogBox>();
                                // A failed ASSERT here leaves only the handler, not the test.
                                ASSERT_NE (box, nullptr) << "no chooser with the keyboard in it";
                                auto* focused = DesktopUser::focusedIn (*box);

                                if (focused == nullptr || dynamic_cast<juce::TextEditor*> (focused) == nullptr)
                                {
                                    if (focused == nullptr)
                                    {
                                        ADD_FAILURE() << "the chooser has not the keyboard";
                                        box->exitModalState (0);
                                        return;
                                    }

                                    // The walk visits the box's whole tree and lists every
                                    // TextEditor with its showing and wants-focus flags, for the
                                    // failure message.
                                    juce::String editors;
                                    std::function<void (juce::Component&)> walk = [&] (juce::Component& c)
                                    {
                                        for (auto* child : c.getChildren())
                                        {
                                            if (auto* t = dynamic_cast<juce::TextEditor*> (child))
                                                editors << "[" << t->getName() << " showing=" << (int) t->isShowing() << " wants=" << (int) t->getWantsKeyboardFocus() << "]";
                                            walk (*child);
                                        }
                                    };
                                    walk (*box);
                                    ADD_FAILURE() << "the keyboard is on " << typeid (*focused).name() << " '" << focused->getName() << "', not the file name field; editors " << editors << " peerFocused=" << (int) box->getPeer()->isFocused();
                                    box->exitModalState (0);
                                    return;
                                }

                                type (*box, "bank.syx");
                                press (*box, returnKey); });

    // As with prompts, the outer optional says whether the chooser answered and the inner one says
    // whether a file was chosen. The typed "bank.syx" replaces the proposed "MINE.vandorium".
    const auto chosen = awaitAnswer<std::optional<juce::File>> ([&] (auto answered)
                                                                { rig.dialogs.chooseFileToSave ("Save", folder.getChildFile ("MINE.vandorium"), "*.vandorium;*.syx", answered); });
    ASSERT_TRUE (chosen.has_value() && chosen->has_value());
    EXPECT_EQ ((*chosen)->getFileName(), "bank.syx");
}

TEST (Keyboard, ReplacingAFileIsAskedInTheProductsLook)
{
    DesktopRig rig;
    const auto folder = rig.temp.getRoot().getChildFile ("exports");
    folder.createDirectory();
    // The file already exists, so saving under its name brings a confirmation.
    ASSERT_TRUE (folder.getChildFile ("bank.syx").replaceWithText ("old"));

    // The name of a file that is there, twice: NO chooses again, YES takes it.
    juce::StringArray titles;
    DesktopUser::whenModal ([&titles]
                            {
                                // The name is given twice. Escape at the first confirmation means
                                // No, and the chooser is waited for again. Return at the second
                                // means Yes. If a chooser or box does not come, the handler
                                // returns early, titles holds fewer than two entries, and the
                                // check below fails.
                                for (const auto& key : { escapeKey, returnKey })
                                {
                                    auto* chooser = DesktopUser::waitForWindow<juce::FileChooserDialogBox>();

                                    if (chooser == nullptr)
                                        return;

                                    type (*chooser, "bank.syx");
                                    press (*chooser, returnKey);

                                    // A confirmation's buttons never take the keyboard: its box has it.
                                    pumpUntil ([]
                                               { auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
                                                 return box != nullptr && box->isShowing(); });
                                    auto* question = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());

                                    if (question == nullptr)
                                        return;

                                    // An AlertWindow's name is its title, so both entries must
                                    // read "Confirmation".
                                    titles.add (question->getName());
                                    press (*question, key);
                                } });

    const auto chosen = awaitAnswer<std::optional<juce::File>> ([&] (auto answered)
                                                                { rig.dialogs.chooseFileToSave ("Save", folder.getChildFile ("MINE.vandorium"), "*.vandorium;*.syx", answered); });
    EXPECT_EQ (titles.joinIntoString ("|"), "Confirmation|Confirmation");
    ASSERT_TRUE (chosen.has_value() && chosen->has_value());
    EXPECT_EQ ((*chosen)->getFileName(), "bank.syx");
}

TEST (Keyboard, BoxesOpenCentredOverTheirWindow)
{
    DesktopRig rig;
    // pumpUntil with a condition that is never true simply runs events for the whole 200 it is
    // given, so the move has settled before the box opens.
    rig.window.setTopLeftPosition (40, 60);
    pumpUntil ([]
               { return false; },
               200);

    juce::Rectangle<int> boxBounds;
    DesktopUser::whenModal ([&]
                            {
                                if (auto* box = DesktopUser::waitForWindow<juce::AlertWindow>())
                                {
                                    // The box's bounds are taken before Escape closes it. Their
                                    // centre must lie within 2 pixels of the main component's
                                    // centre.
                                    boxBounds = box->getScreenBounds();
                                    press (*box, escapeKey);
                                } });

    // The answer is not used; the call only waits until the box has been answered.
    awaitAnswer<std::optional<juce::String>> ([&rig] (auto answered)
                                              { rig.dialogs.promptForText ("New Library", "Enter the new library name", "Library name", "NEW LIBRARY 1", answered); });
    const auto centre = rig.main->getScreenBounds().getCentre();
    EXPECT_NEAR (boxBounds.getCentreX(), centre.x, 2);
    EXPECT_NEAR (boxBounds.getCentreY(), centre.y, 2);
}

TEST (Keyboard, TheDesktopsShortcutsUndoRedoAndCompare)
{
    DesktopRig rig;
    BXVandoriumPreset stored;
    stored.filterCutoff = 40;
    // The preset is loaded with cutoff 40, then the cutoff is set to 90 as one step of the
    // history. Undo should bring back 40 and redo 90.
    rig.session->loadPresetIntoEditor (stored, juce::sendNotificationSync);
    rig.session->setParameter ("Filter Cutoff", 90);

    // The keyboard on a list of the window, as after a click there.
    auto* list = findComponent<juce::ComboBox> (*rig.main, "Scale");
    ASSERT_NE (list, nullptr);
    // The keyboard is put on a child control that takes keys itself, to show the shortcuts still
    // reach the window.
    list->grabKeyboardFocus();
    pumpUntil ([list]
               { return list->hasKeyboardFocus (true); });

    // commandModifier is Ctrl on Windows and Linux and Cmd on macOS.
    const auto ctrl = juce::ModifierKeys::commandModifier;
    const auto cutoff = [&rig]
    { return (int) rig.session->getPreset().filterCutoff; };

    press (*rig.main, juce::KeyPress ('z', ctrl, 0));
    EXPECT_EQ (cutoff(), 40) << "Ctrl+Z";
    press (*rig.main, juce::KeyPress ('z', ctrl | juce::ModifierKeys::shiftModifier, 0));
    EXPECT_EQ (cutoff(), 90) << "Ctrl+Shift+Z";
    // Ctrl+Z takes the cutoff back to 40, then Ctrl+Y must redo it to 90.
    press (*rig.main, juce::KeyPress ('z', ctrl, 0));
    press (*rig.main, juce::KeyPress ('y', ctrl, 0));
    EXPECT_EQ (cutoff(), 90) << "Ctrl+Y";

    // Ctrl+K starts comparing: the shown sound has the stored cutoff 40 while the edited preset
    // keeps 90. A second Ctrl+K ends the comparison, and the edit reads 90 again.
    press (*rig.main, juce::KeyPress ('k', ctrl, 0));
    EXPECT_TRUE (rig.session->isComparing()) << "Ctrl+K";
    EXPECT_EQ (rig.session->getSound().getShown().filterCutoff, 40);
    press (*rig.main, juce::KeyPress ('k', ctrl, 0));
    EXPECT_FALSE (rig.session->isComparing());
    EXPECT_EQ (cutoff(), 90);
}

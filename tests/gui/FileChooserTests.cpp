// The file choosers on a real desktop, answered with keys: Escape gives up,
// a full path is taken with one Return, and each starts where the caller
// says until a file was chosen, then in that file's folder.

#include "DesktopRig.h"

#include <gtest/gtest.h>

namespace
{
using DesktopUser::press;
using DesktopUser::type;

const juce::KeyPress returnKey (juce::KeyPress::returnKey);
const juce::KeyPress escapeKey (juce::KeyPress::escapeKey);

/** Asks through a chooser and waits, running the desktop's events, until
    the answer comes back; nothing when no answer came in time.
*/
template <typename Ask>
std::optional<std::optional<juce::File>> awaitAnswer (Ask&& ask)
{
    std::optional<std::optional<juce::File>> answer;
    ask ([&answer] (std::optional<juce::File> value)
         { answer = std::move (value); });
    pumpUntil ([&answer]
               { return answer.has_value(); });
    return answer;
}

juce::FileBrowserComponent* browserIn (juce::Component& root)
{
    for (auto* child : root.getChildren())
    {
        if (auto* browser = dynamic_cast<juce::FileBrowserComponent*> (child))
            return browser;

        if (auto* found = browserIn (*child))
            return found;
    }

    return nullptr;
}

/** Answers the next file chooser with keys: the folder it opened in is noted,
    then the text is typed (if any) and the one key pressed; a chooser still
    open a moment later is closed and noted.
*/
struct ChooserAnswer
{
    ChooserAnswer (juce::String text, juce::KeyPress finalKey)
        : typed (std::move (text))
        , key (finalKey)
    {
    }

    juce::String typed;
    juce::KeyPress key;
    juce::File openedIn;
    bool stayedOpen = false;

    void schedule()
    {
        DesktopUser::whenModal ([this]
                                {
                                    auto* box = DesktopUser::waitForWindow<juce::FileChooserDialogBox>();

                                    if (box == nullptr)
                                        return;

                                    if (auto* browser = browserIn (*box))
                                        openedIn = browser->getRoot();

                                    type (*box, typed);
                                    press (*box, key);
                                    juce::Component::SafePointer<juce::Component> safe (box);
                                    pumpUntil ([&safe]
                                               { return safe == nullptr || ! safe->isCurrentlyModal(); },
                                               1000);

                                    if (safe != nullptr && safe->isCurrentlyModal())
                                    {
                                        stayedOpen = true;
                                        safe->exitModalState (0);
                                    } });
    }
};
} // namespace

TEST (FileChooser, GivesUpWithEscapeTakesAFullPathAndStartsInTheLastFolder)
{
    DesktopRig rig;
    const auto libraries = rig.temp.getRoot().getChildFile ("libraries");
    const auto elsewhere = rig.temp.getRoot().getChildFile ("elsewhere");
    ASSERT_TRUE (libraries.createDirectory() && elsewhere.createDirectory());
    const auto typedPath = elsewhere.getChildFile ("bank.syx");

    const auto ask = [&] (ChooserAnswer& answer, bool saving)
    {
        answer.schedule();
        return awaitAnswer ([&] (auto answered)
                            {
                                                           if (saving)
                                                               rig.dialogs.chooseFileToSave ("Save", libraries.getChildFile ("MINE.vandorium"), "*.vandorium;*.syx", answered);
                                                           else
                                                               rig.dialogs.chooseFileToOpen ("Load", libraries, "*.vandorium;*.syx", answered); });
    };

    ChooserAnswer escape { {}, escapeKey };
    const auto gaveUp = ask (escape, false);
    EXPECT_FALSE (escape.stayedOpen) << "Escape did not close the chooser";
    ASSERT_TRUE (gaveUp.has_value());
    EXPECT_FALSE (gaveUp->has_value());
    EXPECT_EQ (escape.openedIn, libraries);

    ChooserAnswer fullPath { typedPath.getFullPathName(), returnKey };
    const auto chosen = ask (fullPath, true);
    EXPECT_FALSE (fullPath.stayedOpen) << "one Return did not take the full path";
    EXPECT_EQ (fullPath.openedIn, libraries);
    ASSERT_TRUE (chosen.has_value() && chosen->has_value());
    EXPECT_EQ (**chosen, typedPath);

    // The next chooser, to open as to save, goes on from there.
    ChooserAnswer next { {}, escapeKey };
    ask (next, false);
    EXPECT_EQ (next.openedIn, elsewhere);

    ChooserAnswer nextSave { {}, escapeKey };
    ask (nextSave, true);
    EXPECT_EQ (nextSave.openedIn, elsewhere);
}

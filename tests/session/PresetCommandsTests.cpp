// The preset commands: the name typed for a save, and a save the disk
// refuses.

#include "support/PresetCommandsRig.h"
#include "support/SessionTestRig.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using CommandsRig = PresetCommandsRig<SessionTestRig>;
} // namespace

TEST (PresetCommands, ParsesTheTypedNumberAndName)
{
    const struct
    {
        const char* typed;
        int number;
        const char* name;
    } cases[] = {
        { "13 LEAD", 13, "LEAD" },
        { "5 warm pad", 5, "WARM PAD" },
        { "5abc", 5, "ABC" },
        { " 12 x", 0, "12 X" },
        { "0 zero", 0, "ZERO" },
        { "just a name", 0, "JUST A NAME" },
        { "7   spaced out  ", 7, "SPACED OUT" },
        { "3 a name that is far too long", 3, "A NAME THAT I" },
        { "99999999999999999999 big", std::numeric_limits<int>::max(), "BIG" },
        { "", 0, "" },
    };

    for (const auto& c : cases)
    {
        const auto typed = PresetCommands::parseTypedName (c.typed);
        EXPECT_EQ (typed.number, c.number) << c.typed;
        EXPECT_EQ (typed.name, c.name) << c.typed;
    }
}

TEST (PresetCommands, AFailedWriteIsReportedAndTheEditorKeepsThePreset)
{
    CommandsRig rig (2);
    const juce::File file (rig.settings.libraryFolder + "MINE.vandorium");
    file.deleteFile();
    file.createDirectory(); // nothing can replace a folder

    rig.dialogs.texts.push_back (juce::String ("3 KEPT"));
    rig.session->savePreset();

    const auto notices = rig.dialogs.ofKind ("notice");
    ASSERT_EQ (notices.size(), 1u);
    EXPECT_EQ (notices[0].title, "Error");
    EXPECT_TRUE (notices[0].message.contains (file.getFullPathName()));

    // The list shows what the file holds; the preset is still the sound, and
    // closing the editor asks before it is lost.
    EXPECT_EQ (rig.library().presets.size(), 2u);
    EXPECT_TRUE (rig.session->quitQuestion().contains ("'KEPT' could not be saved"));

    // Saved elsewhere, nothing is left to lose.
    file.deleteRecursively();
    rig.dialogs.texts.push_back (juce::String ("KEPT"));
    rig.session->savePreset();
    EXPECT_EQ (rig.library().presets.size(), 3u);
    EXPECT_TRUE (rig.session->quitQuestion().isEmpty());
}

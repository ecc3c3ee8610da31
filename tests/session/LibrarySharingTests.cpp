// Several copies of one library (two editors, the library manager beside the
// main window, another program) never write over each other's presets.

#include "model/BXVandoriumLibrary.h"
#include "model/LibraryMerge.h"
#include "model/SafeFileWriter.h"
#include "model/BankDump.h"
#include "support/BuiltFiles.h"
#include "support/SessionTestRig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
BXVandoriumPreset presetNamed (const juce::String& name, int volume = 100)
{
    BXVandoriumPreset preset;
    preset.name = name;
    preset.volume = (juce::uint8) volume;
    return preset;
}

std::vector<BXVandoriumPreset> presetsNamed (const juce::String& names)
{
    std::vector<BXVandoriumPreset> presets;

    for (const auto& name : juce::StringArray::fromTokens (names, " ", ""))
        presets.push_back (presetNamed (name));

    return presets;
}

juce::String namesOf (const std::vector<BXVandoriumPreset>& presets)
{
    juce::StringArray names;

    for (const auto& preset : presets)
        names.add (preset.name);

    return names.joinIntoString (" ");
}

struct SharedLibrary
{
    SharedLibrary()
    {
        juce::File (temp.libraryFolder()).createDirectory();
        BXVandoriumLibrary library (path(), false);
        library.presets = presetsNamed ("A B C D");
        EXPECT_TRUE (library.save());
    }

    juce::String path() const { return temp.libraryFolder() + "SHARED.vandorium"; }
    juce::String onDisk() const { return namesOf (BXVandoriumLibrary (path(), false).presets); }

    TempFolder temp;
};
} // namespace

TEST (LibrarySharing, ChangesAreAppliedToWhatTheFileHoldsNow)
{
    // base A B C D; "mine" made the change; "theirs" is the file now.
    const struct
    {
        const char* mine;
        const char* theirs;
        const char* expected;
    } cases[] = {
        { "A B C D X", "A B C D Y", "A B C D Y X" }, // both appended, the later save last
        { "A C D", "A B C D Y", "A C D Y" }, // a delete removes that preset only
        { "A B C D", "A C D", "A C D" }, // nothing changed here: theirs stands
        { "A X C D", "A Y B C D", "A Y X C D" }, // a replaced preset keeps its place
        { "A X C D", "A C D", "A X C D" }, // replaced here, deleted there: kept after A
        { "X A B C D", "B C D", "X B C D" }, // put before the first
        { "A B C D X", "Y", "Y X" }, // its neighbour gone: at the end
        { "A B C D", "D C B A", "D C B A" }, // reordered there
        { "A A B C D", "A B C D A", "A A B C D A" }, // duplicates counted, not merged away
        { "", "A B C D", "" }, // all deleted here
    };

    const auto base = presetsNamed ("A B C D");

    for (const auto& c : cases)
        EXPECT_EQ (namesOf (LibraryMerge::apply (base, presetsNamed (c.mine), presetsNamed (c.theirs))), juce::String (c.expected))
            << c.mine << " | " << c.theirs;
}

TEST (LibrarySharing, TwoCopiesInOneProgramKeepBothChanges)
{
    SharedLibrary shared;
    BXVandoriumLibrary first (shared.path(), false);
    BXVandoriumLibrary second (shared.path(), false);

    first.presets.push_back (presetNamed ("FROM A"));
    ASSERT_TRUE (first.save());
    EXPECT_FALSE (first.mergedOnLastSave());

    second.presets.push_back (presetNamed ("FROM B"));
    ASSERT_TRUE (second.save());
    EXPECT_TRUE (second.mergedOnLastSave());
    EXPECT_EQ (namesOf (second.presets), "A B C D FROM A FROM B");

    // A delete in the first copy removes that preset, not the other's.
    first.presets.erase (first.presets.begin() + 1);
    ASSERT_TRUE (first.save());
    EXPECT_EQ (shared.onDisk(), "A C D FROM A FROM B");
    EXPECT_EQ (namesOf (first.presets), "A C D FROM A FROM B");

    // A file touched but not changed is no change.
    juce::File (shared.path()).setLastModificationTime (juce::Time::getCurrentTime() + juce::RelativeTime::hours (1));
    first.presets.push_back (presetNamed ("LAST"));
    ASSERT_TRUE (first.save());
    EXPECT_EQ (shared.onDisk(), "A C D FROM A FROM B LAST");
}

TEST (LibrarySharing, AFileThatCannotBeReadNowIsNeverWrittenOver)
{
    SharedLibrary shared;
    BXVandoriumLibrary mine (shared.path(), false);
    const juce::String garbage ("<Presets><Preset name=\"HALF");
    ASSERT_TRUE (juce::File (shared.path()).replaceWithText (garbage));

    mine.presets.push_back (presetNamed ("NEW"));
    EXPECT_FALSE (mine.save());
    EXPECT_TRUE (lastWriteFailure().contains ("changed by another program")) << lastWriteFailure();
    EXPECT_EQ (juce::File (shared.path()).loadFileAsString(), garbage);

    // Gone meanwhile: the library comes back whole rather than lose presets.
    juce::File (shared.path()).deleteFile();
    ASSERT_TRUE (mine.save());
    EXPECT_EQ (shared.onDisk(), "A B C D NEW");
}

TEST (LibrarySharing, TwoEditorProcessesKeepEveryPresetTheySave)
{
    SharedLibrary shared;
    const auto tool = builtFile (VANDORIUM_SAVE_LOOP_PATH).getFullPathName();
    const auto go = shared.temp.getRoot().getChildFile ("go");

    auto startEditor = [&] (juce::ChildProcess& child, const char* name, int count, const juce::File& goFile)
    {
        ASSERT_TRUE (child.start (juce::StringArray { tool, "--add", shared.path(), name, juce::String (count), goFile.getFullPathName() }, juce::ChildProcess::wantStdOut));
        char said[7] = {};
        ASSERT_EQ (child.readProcessOutput (said, 6), 6);
        ASSERT_EQ (juce::String (said, 5), "ready");
    };

    // One after the other, each from what it read before the other saved.
    {
        juce::ChildProcess a, b;
        startEditor (a, "FROM A", 1, go.getSiblingFile ("go a"));
        startEditor (b, "FROM B", 1, go.getSiblingFile ("go b"));
        go.getSiblingFile ("go a").create();
        ASSERT_TRUE (a.waitForProcessToFinish (30000));
        go.getSiblingFile ("go b").create();
        ASSERT_TRUE (b.waitForProcessToFinish (30000));
        EXPECT_EQ (shared.onDisk(), "A B C D FROM A1 FROM B1");
    }

    // At the same time, many saves each: the saves take turns.
    juce::ChildProcess a, b;
    startEditor (a, "X", 25, go);
    startEditor (b, "Y", 25, go);
    go.create();
    ASSERT_TRUE (a.waitForProcessToFinish (60000));
    ASSERT_TRUE (b.waitForProcessToFinish (60000));
    EXPECT_EQ (a.getExitCode(), 0u);
    EXPECT_EQ (b.getExitCode(), 0u);

    const BXVandoriumLibrary result (shared.path(), false);
    EXPECT_EQ (result.presets.size(), 4u + 2u + 50u);
    juce::StringArray names;

    for (const auto& preset : result.presets)
        names.add (preset.name);

    for (int i = 1; i <= 25; ++i)
        for (const auto* name : { "X", "Y" })
            EXPECT_TRUE (names.contains (name + juce::String (i))) << name << i;
}

TEST (LibrarySharing, TheCompanionWritingBetweenTwoSavesLosesNothing)
{
    SessionTestRig rig;
    rig.useLibrary ("DEFAULT", SessionTestRig::presetsNamed ("OLD ", 64));
    const auto libraryFile = juce::File (rig.settings.libraryFolder + "DEFAULT.vandorium");

    // Another program replaces the library with a bank of 32 while the editor shows it.
    const auto bank = encodeBankDump (SessionTestRig::presetsNamed ("BANK ", 32));
    const auto bankFile = rig.temp.getRoot().getChildFile ("bank.syx");
    ASSERT_TRUE (bankFile.replaceWithData (bank.getData(), bank.getSize()));

    juce::ChildProcess tool;
    ASSERT_TRUE (tool.start (juce::StringArray { builtFile (VANDORIUM_TOOL_PATH).getFullPathName(), "from-syx", bankFile.getFullPathName(), libraryFile.getFullPathName(), "--force" }));
    ASSERT_TRUE (tool.waitForProcessToFinish (30000));
    ASSERT_EQ (tool.getExitCode(), 0u);

    rig.dialogs.texts.push_back (juce::String ("NEW ONE"));
    rig.session->savePreset();

    const BXVandoriumLibrary onDisk (libraryFile.getFullPathName(), false);
    ASSERT_EQ (onDisk.presets.size(), 33u);
    EXPECT_EQ (onDisk.presets[0].name, "BANK 1");
    EXPECT_EQ (onDisk.presets[31].name, "BANK 32");
    EXPECT_EQ (onDisk.presets[32].name, "NEW ONE");

    // The library the lists show is what the file holds, the new preset selected.
    EXPECT_EQ (rig.session->getLibrary().presets.size(), 33u);
    EXPECT_EQ (rig.session->getSelectedRow (EditorSession::PresetList::library), 32);
}

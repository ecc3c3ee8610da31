/*
 * Runs the built companion as a child process on files made in the fixture's temporary folder,
 * then checks its exit status, its output and the files it leaves behind. Libraries come from
 * writeLibrary, where preset N is named "SOUND N" and has scan rate N, so a listing or a
 * conversion can be checked by name and number. Bank dumps come from encodeBankDump or from a
 * to-syx run. The tests expect 0 for success, 1 when a read was partial or damaged, 2 when an
 * input or output file is refused, and 64 for argument errors.
 */
#include "model/BXVandoriumLibrary.h"
#include "model/BankDump.h"
#include "session/LibraryCatalogue.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST_F (VandoriumToolTest, ListsLibrariesAndBankDumpsAsTheEditorNumbersThem)
{
    writeLibrary ("TEN.vandorium", 10);

    const auto listed = runTool ({ "list", path ("TEN.vandorium") });
    EXPECT_EQ (listed.exitCode, 0);
    // Numbers have two digits with a leading zero and start at 01, matching the editor's
    // numbering.
    EXPECT_TRUE (listed.output.startsWith ("01 SOUND 1\n")) << listed.output;
    EXPECT_TRUE (listed.output.contains ("10 SOUND 10\n"));

    const auto json = runTool ({ "list", "--json", path ("TEN.vandorium") });
    ASSERT_EQ (json.exitCode, 0);
    // Only standard output is captured here, so the parse sees just what the tool printed there
    // and not the debug banner on standard error.
    const auto parsed = juce::JSON::parse (json.output);
    // The library's name is the file name without its extension.
    EXPECT_EQ (parsed["library"].toString(), "TEN");
    ASSERT_EQ (parsed["presets"].size(), 10);
    EXPECT_EQ (parsed["presets"][2]["name"].toString(), "SOUND 3");
    // Index 2 is the third preset, so writeLibrary gave it the name "SOUND 3" and scan rate 3.
    EXPECT_EQ ((int) parsed["presets"][2]["scanRate"], 3);
    // writeLibrary never sets this field, so the default preset's value must come through to the
    // JSON unchanged.
    EXPECT_EQ ((int) parsed["presets"][2]["filterPitchTrack"], 8192);
    // The number is a string with its leading zero, not an integer.
    EXPECT_EQ (parsed["presets"][2]["number"].toString(), "03");

    // A bare bank payload, as the editor caches it.
    const auto payload = encodeBankDump (BXVandoriumLibrary (path ("TEN.vandorium"), false).presets);
    // writeLibrary has already saved the library once; saving the returned copy again must also
    // succeed.
    ASSERT_TRUE (writeLibrary ("BIG.vandorium", 32).save());
    // Thirty-two presets fill a bank, so this payload lists in full. The ten-preset payload made
    // above is the one kept for the too-short case.
    const auto bigPayload = encodeBankDump (BXVandoriumLibrary (path ("BIG.vandorium"), false).presets);
    ASSERT_TRUE (juce::File (path ("devicePresets.syx")).replaceWithData (bigPayload.getData(), bigPayload.getSize()));
    const auto bank = runTool ({ "list", path ("devicePresets.syx") });
    EXPECT_EQ (bank.exitCode, 0);
    EXPECT_TRUE (bank.output.contains ("32 SOUND 32\n"));

    // A dump too short for a bank is refused, not half-listed.
    ASSERT_TRUE (juce::File (path ("short.syx")).replaceWithData (payload.getData(), payload.getSize()));
    // A short payload gets exit 2 rather than a partial listing.
    EXPECT_EQ (runTool ({ "list", path ("short.syx") }).exitCode, 2);

    // A ".syx" file that is no bank dump is told as a bank file, not as XML.
    for (const auto& [name, content] : { std::pair { "junk.syx", "random junk" }, std::pair { "empty.syx", "" } })
    {
        // The empty text gives a zero-byte file, which must be refused the same way as junk.
        ASSERT_TRUE (juce::File (path (name)).replaceWithText (content));
        const auto refused = runTool ({ "list", path (name) }, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr);
        EXPECT_EQ (refused.exitCode, 2);
        // The message starts with the file name and never mentions XML: the ".syx" extension
        // decides how the file is read.
        EXPECT_TRUE (refused.output.contains (juce::String (name) + " is")) << refused.output;
        EXPECT_FALSE (refused.output.contains ("XML")) << refused.output;
    }
}

TEST_F (VandoriumToolTest, ConvertsBetweenLibrariesAndSysExFiles)
{
    writeLibrary ("FIVE.vandorium", 5);

    ASSERT_EQ (runTool ({ "to-syx", path ("FIVE.vandorium"), path ("bank.syx") }).exitCode, 0);
    juce::MemoryBlock syx;
    juce::File (path ("bank.syx")).loadFileAsData (syx);
    // A five-preset library still converts to a fixed-size dump, which from-syx later reads as 32
    // presets. Its first and last bytes are the SysEx start and end bytes.
    ASSERT_EQ (syx.getSize(), 6648u);
    EXPECT_EQ ((juce::uint8) syx[0], 0xf0);
    EXPECT_EQ ((juce::uint8) syx[6647], 0xf7);

    ASSERT_EQ (runTool ({ "from-syx", path ("bank.syx"), path ("My Bank.vandorium") }).exitCode, 0);
    const BXVandoriumLibrary library (path ("My Bank.vandorium"), false);
    // The name comes from the file name, space included.
    EXPECT_EQ (library.getName(), "My Bank");
    // Only five presets were written. Slots past them come back as "PRESET 6" through "PRESET 32".
    ASSERT_EQ (library.presets.size(), 32u);
    EXPECT_EQ (library.presets[4].name, "SOUND 5");
    EXPECT_EQ (library.presets[4].scanRate, 5);
    EXPECT_EQ (library.presets[5].name, "PRESET 6");
    EXPECT_EQ (library.presets[31].name, "PRESET 32");

    // A truncated dump writes nothing and leaves an existing library alone.
    const auto before = juce::File (path ("My Bank.vandorium")).loadFileAsString();
    // Keeps only the first 3000 bytes of the valid dump.
    ASSERT_TRUE (juce::File (path ("cut.syx")).replaceWithData (syx.getData(), 3000));
    // The exit is 1, not the 2 that an existing output gives without --force. The damaged input is
    // therefore judged before the output is looked at.
    EXPECT_EQ (runTool ({ "from-syx", path ("cut.syx"), path ("My Bank.vandorium") }).exitCode, 1);
    EXPECT_EQ (juce::File (path ("My Bank.vandorium")).loadFileAsString(), before);

    ASSERT_TRUE (juce::File (path ("text.syx")).replaceWithText ("hello"));
    // Text that is no dump gives exit 2, and no library is created.
    EXPECT_EQ (runTool ({ "from-syx", path ("text.syx"), path ("X.vandorium") }).exitCode, 2);
    EXPECT_FALSE (juce::File (path ("X.vandorium")).exists());

    // The tool and the library manager's export write the same bytes.
    const LibraryCatalogue c (temp.getRoot().getFullPathName() + "/", temp.getRoot());
    ASSERT_TRUE (c.exportLibrary (c.rowOf ("FIVE"), juce::File (path ("window.syx"))).done);
    juce::MemoryBlock windowBytes;
    juce::File (path ("window.syx")).loadFileAsData (windowBytes);
    EXPECT_TRUE (windowBytes == syx);
}

TEST_F (VandoriumToolTest, CheckReportsSkippedElements)
{
    writeLibrary ("GOOD.vandorium", 3);
    const auto good = runTool ({ "check", path ("GOOD.vandorium") });
    EXPECT_EQ (good.exitCode, 0);
    // A clean file reports its count with zero skipped elements.
    EXPECT_TRUE (good.output.contains ("3 presets loaded, 0 elements skipped"));

    auto text = juce::File (path ("GOOD.vandorium")).loadFileAsString();
    // Adds a preset whose data is too short and an element of another kind, with CRLF line ends.
    // Counting from 1 after the three intact presets, they are elements 4 and 5.
    text = text.replace ("</Presets>", "\t<Preset name=\"BROKEN\" data=\"AAAA\" />\r\n\t<Note />\r\n</Presets>");
    ASSERT_TRUE (juce::File (path ("MIXED.vandorium")).replaceWithText (text));
    const auto mixed = runTool ({ "check", path ("MIXED.vandorium") });
    // Skipped elements give exit 1. Each one is reported with its number, its tag and, for a
    // preset, the size its data holds.
    EXPECT_EQ (mixed.exitCode, 1);
    EXPECT_TRUE (mixed.output.contains ("element 4 <Preset>: skipped, data holds 3 bytes"));
    EXPECT_TRUE (mixed.output.contains ("element 5 <Note>: skipped"));

    ASSERT_TRUE (juce::File (path ("NOTXML.vandorium")).replaceWithText ("plain words, no markup"));
    // A file that is not XML and a missing file are both refused with exit 2.
    EXPECT_EQ (runTool ({ "check", path ("NOTXML.vandorium") }).exitCode, 2);
    EXPECT_EQ (runTool ({ "check", path ("MISSING.vandorium") }).exitCode, 2);
}

TEST_F (VandoriumToolTest, ArgumentErrorsAndHelp)
{
    // Usage errors give 64: no command, an unknown command, a wrong argument count, or an empty or
    // "-" path. Help gives 0 with or without a command, and a missing input file gives 2.
    const struct
    {
        juce::StringArray arguments;
        int exitCode;
    } cases[] = {
        { {}, 64 },
        { { "frobnicate" }, 64 },
        { { "list" }, 64 },
        { { "to-syx", "only-one" }, 64 },
        { { "from-syx", "a", "b", "c" }, 64 },
        { { "--help" }, 0 },
        { { "list", "--help" }, 0 },
        { { "check", "--help" }, 0 },
        { { "list", "/nonexistent/file.vandorium" }, 2 },
        { { "list", "" }, 64 }, // not the current folder
        { { "to-syx", "x.vandorium", "-" }, 64 }, // not a file named "-"
        { { "check", "-" }, 64 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (runTool (c.arguments).exitCode, c.exitCode) << c.arguments.joinIntoString (" ");

    EXPECT_TRUE (runTool ({ "from-syx", "--help" }).output.contains ("usage: vandorium-tool from-syx IN OUT"));
    // "-" was never taken as a file name: nothing by that name was made in the working folder.
    EXPECT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile ("-").exists());
}

TEST_F (VandoriumToolTest, CheckRefusesHostileFilesWithTheReason)
{
    // A folder with the library extension, to be refused as a folder.
    juce::File (path ("FOLDER.vandorium")).createDirectory();

    // 30000 nested elements, far past the depth that check reports as its limit.
    std::string deep = "<Presets>";
    for (int i = 0; i < 30000; ++i)
        deep += "<x>";
    for (int i = 0; i < 30000; ++i)
        deep += "</x>";
    deep += "</Presets>";
    ASSERT_TRUE (juce::File (path ("DEEP.vandorium")).replaceWithData (deep.data(), deep.size()));
    ASSERT_TRUE (juce::File (path ("CUT.vandorium")).replaceWithText ("<Presets>\n\t<Preset name=\"A\" />\n\t<Preset name=\"B"));

    const struct
    {
        juce::String file, reason;
    } cases[] = {
        { path ("FOLDER.vandorium"), "is a folder, not a file" },
        { path ("DEEP.vandorium"), "more than 64 levels deep" },
        { path ("CUT.vandorium"), "is not well-formed XML (line 3" },
        { "/dev/zero", "is a device, not a file" },
        { path ("MISSING.vandorium"), "does not exist" },
    };

    for (const auto& c : cases)
    {
        const auto result = runTool ({ "check", c.file }, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr);
        EXPECT_EQ (result.exitCode, 2) << c.file;
        EXPECT_TRUE (result.output.contains (c.reason)) << result.output;
    }

    const auto clean = writeLibrary ("NAMES.vandorium", 2).toFileBytes();
    // The insertion point is just after the first "SOUND ", inside the first preset's name.
    const auto at = clean.find ("SOUND ") + 6;
    // A 0xff byte never occurs in valid UTF-8, so this name is no longer UTF-8.
    const auto withBadByte = clean.substr (0, at) + '\xff' + clean.substr (at);
    ASSERT_TRUE (juce::File (path ("NAMES.vandorium")).replaceWithData (withBadByte.data(), withBadByte.size()));
    const auto names = runTool ({ "check", path ("NAMES.vandorium") });
    // A bad name gives exit 1 and is counted, not refused.
    EXPECT_EQ (names.exitCode, 1);
    EXPECT_TRUE (names.output.contains ("1 name held bytes that are not UTF-8")) << names.output;
}

TEST_F (VandoriumToolTest, EachKindOfFileHasTheEditorsSizeLimit)
{
    // 2 MiB, sparse: too large for a bank file, not for a library.
    for (const auto* name : { "BIG.syx", "BIG.vandorium" })
    {
        // One 0xF0 byte, then zeros up to 2 MiB. The file starts like a SysEx dump and takes
        // little disk space where sparse files are supported.
        ASSERT_TRUE (juce::File (path (name)).replaceWithData ("\xf0", 1));
        std::filesystem::resize_file (path (name).toStdString(), 2u * 1024 * 1024);
    }

    const auto bank = runTool ({ "list", path ("BIG.syx") }, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr);
    EXPECT_EQ (bank.exitCode, 2);
    // A bank file over 1 MiB is refused with its limit named.
    EXPECT_TRUE (bank.output.contains ("larger than 1 MiB")) << bank.output;

    // Read as a library, it starts like a bank dump: still a bank file's limit.
    const auto likeBank = runTool ({ "list", path ("BIG.vandorium") }, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr);
    EXPECT_EQ (likeBank.exitCode, 2);
    EXPECT_TRUE (likeBank.output.contains ("larger than 1 MiB")) << likeBank.output;

    // Grown past 32 MiB, the same file is refused by check with the library limit named.
    std::filesystem::resize_file (path ("BIG.vandorium").toStdString(), 33u * 1024 * 1024);
    const auto library = runTool ({ "check", path ("BIG.vandorium") }, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr);
    EXPECT_EQ (library.exitCode, 2);
    EXPECT_TRUE (library.output.contains ("larger than 32 MiB")) << library.output;
}

TEST_F (VandoriumToolTest, RepairRescuesThePresetsBeforeTheDamage)
{
    const auto damaged = writeLibrary ("LIVE.vandorium", 5).toFileBytes();
    // The cut ends after "SOU" in the fourth preset's name, so only presets 1 to 3 are intact.
    const auto cut = damaged.substr (0, damaged.find ("SOUND 4") + 3); // breaks off in the fourth preset
    const juce::File file (path ("LIVE.vandorium"));
    ASSERT_TRUE (file.replaceWithData (cut.data(), cut.size()));

    // An earlier copy (the editor keeps one of a damaged file) is never replaced.
    ASSERT_TRUE (juce::File (path ("LIVE.vandorium.bak")).replaceWithText ("the first damaged original"));

    const auto repaired = runTool ({ "check", "--repair", path ("LIVE.vandorium") });
    EXPECT_EQ (repaired.exitCode, 0) << repaired.output;
    // The repair reports how many presets it kept.
    EXPECT_TRUE (repaired.output.contains ("repaired with 3 presets")) << repaired.output;

    const BXVandoriumLibrary library (file.getFullPathName(), false);
    ASSERT_EQ (library.presets.size(), 3u);
    EXPECT_EQ (library.presets[2].name, "SOUND 3");
    EXPECT_EQ (library.presets[2].scanRate, 3);
    // The repaired file passes check cleanly.
    EXPECT_EQ (runTool ({ "check", path ("LIVE.vandorium") }).exitCode, 0);

    // The existing copy stays as it was. The damaged file is kept under the next free name, the
    // same rule as from-syx --force.
    EXPECT_EQ (juce::File (path ("LIVE.vandorium.bak")).loadFileAsString(), "the first damaged original");
    juce::MemoryBlock backup;
    ASSERT_TRUE (juce::File (path ("LIVE.vandorium2.bak")).loadFileAsData (backup));
    // The copy holds exactly the cut bytes that were there before the repair.
    EXPECT_EQ (backup.toString().toStdString(), cut);

    // Nothing to rescue: refused, the file left as it is.
    ASSERT_TRUE (juce::File (path ("NOISE.vandorium")).replaceWithText ("noise"));
    // With no intact preset, the repair exits 2, changes nothing and makes no copy.
    EXPECT_EQ (runTool ({ "check", "--repair", path ("NOISE.vandorium") }).exitCode, 2);
    EXPECT_EQ (juce::File (path ("NOISE.vandorium")).loadFileAsString(), "noise");
    EXPECT_FALSE (juce::File (path ("NOISE.vandorium.bak")).exists());
}

TEST_F (VandoriumToolTest, OutputsGoOnlyIntoExistingFoldersAndNamesPrintSafely)
{
    // 32 default presets fill a bank. The first one is named with an escape followed by a terminal
    // control sequence.
    std::vector<BXVandoriumPreset> presets (32);
    presets[0].name = juce::String::charToString (0x1b) + "[2J";
    const auto payload = encodeBankDump (presets);
    ASSERT_TRUE (juce::File (path ("bank.syx")).replaceWithData (payload.getData(), payload.getSize()));

    const auto listed = runTool ({ "list", path ("bank.syx") });
    EXPECT_EQ (listed.exitCode, 0);
    // The escape prints as "?" and the rest of the name as it is.
    EXPECT_TRUE (listed.output.startsWith ("01 ?[2J\n")) << listed.output;

    writeLibrary ("ONE.vandorium", 1);
    const auto missingFolder = temp.getRoot().getChildFile ("no such folder");

    // An output in a missing folder gives exit 2 for both conversions.
    EXPECT_EQ (runTool ({ "to-syx", path ("ONE.vandorium"), missingFolder.getChildFile ("out.syx").getFullPathName() }).exitCode, 2);
    EXPECT_EQ (runTool ({ "from-syx", path ("bank.syx"), missingFolder.getChildFile ("out.vandorium").getFullPathName() }).exitCode, 2);
    // Neither conversion created the folder.
    EXPECT_FALSE (missingFolder.exists());
}

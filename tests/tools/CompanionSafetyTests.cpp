// The companion never costs the user a file silently: not through a second
// name of its input, not over a library already there, not by leaving out
// what it skipped, not with names that take over the terminal, and not from
// a bank dump that came to harm.

#include "model/BankDumpFile.h"
#include "support/GarbledBankDumps.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace
{
// Both streams are captured, so a refusal or notice is found whichever stream the companion prints
// it on; runTool reads only standard output unless told otherwise.
constexpr int bothStreams = juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr;

// The load's result is not checked, so a missing or changed file shows up only when its bytes are
// compared with what was read earlier.
juce::MemoryBlock contentOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

// Returns replaceWithData's result, so a caller can ASSERT that a fixture was written before the
// tool runs on it.
bool writeBytes (const juce::File& file, const juce::MemoryBlock& bytes)
{
    return file.replaceWithData (bytes.getData(), bytes.getSize());
}

/** Other names of one file: a symbolic link, a second hard link and a path
    through "..". Those this system cannot make are left out, and said.
*/
std::vector<std::pair<const char*, juce::File>> otherNamesOf (const juce::File& file, const juce::String& extension)
{
    const auto folder = file.getParentDirectory();
    std::vector<std::pair<const char*, juce::File>> names;
    // Both link attempts share one error_code. The std::filesystem overloads that take one clear
    // it on success and set it on failure, so keep sees only the outcome of the call just before
    // it.
    std::error_code error;

    // A kind of name this system cannot make is printed as a note in gtest's own style and left
    // out, instead of failing the test.
    const auto keep = [&] (const char* what, const juce::File& name)
    {
        if (! error)
            names.emplace_back (what, name);
        else
            std::cout << "[ NOTE     ] no " << what << " could be made here: " << error.message() << "\n";
    };

    const auto link = folder.getChildFile ("link" + extension);
    std::filesystem::create_symlink (file.getFullPathName().toStdString(), link.getFullPathName().toStdString(), error);
    keep ("symbolic link", link);

    const auto hard = folder.getChildFile ("hard" + extension);
    std::filesystem::create_hard_link (file.getFullPathName().toStdString(), hard.getFullPathName().toStdString(), error);
    keep ("second hard link", hard);

    // The subfolder is created so that the path through ".." passes through a folder that exists.
    folder.getChildFile ("sub").createDirectory();
    // This name needs no filesystem support, unlike the two links, so it is always part of the
    // result.
    names.emplace_back ("path through ..", juce::File (folder.getFullPathName() + juce::File::getSeparatorString() + "sub" + juce::File::getSeparatorString() + ".." + juce::File::getSeparatorString() + file.getFileName()));
    return names;
}
} // namespace

// Whatever second name the output is given, each command exits 64, says which argument it clashes
// with, and leaves the input's bytes unchanged.
TEST_F (VandoriumToolTest, AnOutputThatIsTheInputByAnyNameIsRefused)
{
    const juce::File library (path ("LIB.vandorium"));
    writeLibrary (library.getFileName(), 3);
    const auto libraryBytes = contentOf (library);

    const juce::File bank (path ("BANK.syx"));
    // The bank is encoded from the library as read back, so the from-syx half starts from a valid
    // dump and any refusal can only come from the output's name.
    ASSERT_TRUE (writeBytes (bank, BankDumpFile::encode (BXVandoriumLibrary (library.getFullPathName(), false).presets)));
    const auto bankBytes = contentOf (bank);

    // Each other name carries the extension a real output would have (".syx" for to-syx), so the
    // tool cannot tell it apart by extension.
    for (const auto& [what, name] : otherNamesOf (library, ".syx"))
    {
        const auto result = runTool ({ "to-syx", library.getFullPathName(), name.getFullPathName() }, bothStreams);
        EXPECT_EQ (result.exitCode, 64) << what;
        EXPECT_TRUE (result.output.contains ("is the LIBRARY file itself")) << what << ": " << result.output;
        // Bytes are compared, not existence: a write through the symbolic or hard link would
        // change the library while its name stayed in place.
        EXPECT_TRUE (contentOf (library) == libraryBytes) << what << ": the library was written over";
    }

    for (const auto& [what, name] : otherNamesOf (bank, ".vandorium"))
    {
        // --force too: a second name is never "an existing library".
        const auto result = runTool ({ "from-syx", bank.getFullPathName(), name.getFullPathName(), "--force" }, bothStreams);
        // This is the same status that ArgumentErrorsAndHelp expects for usage errors, so the
        // clash counts as a bad argument rather than a failed read or write.
        EXPECT_EQ (result.exitCode, 64) << what;
        EXPECT_TRUE (result.output.contains ("is the IN file itself")) << what << ": " << result.output;
        EXPECT_TRUE (contentOf (bank) == bankBytes) << what << ": the bank file was written over";
    }
}

TEST_F (VandoriumToolTest, FromSyxKeepsALibraryAlreadyThere)
{
    const juce::File library (path ("MINE.vandorium"));
    // The library holds 64 presets and a converted bank holds 32, so the later checks can tell the
    // replaced file from the kept copy by preset count.
    writeLibrary (library.getFileName(), 64);
    const auto before = contentOf (library);
    // An encoded empty preset list still reads as a whole bank: each conversion below expects 32
    // presets from it.
    ASSERT_TRUE (writeBytes (juce::File (path ("bank.syx")), BankDumpFile::encode ({})));

    // Refused, naming the way to replace it.
    const auto refused = runTool ({ "from-syx", path ("bank.syx"), library.getFullPathName() }, bothStreams);
    // Without --force, an existing output gives exit 2 and the refusal text.
    EXPECT_EQ (refused.exitCode, 2);
    EXPECT_TRUE (refused.output.contains ("MINE.vandorium already exists; nothing was written")) << refused.output;
    EXPECT_TRUE (refused.output.contains ("--force")) << refused.output;
    EXPECT_TRUE (contentOf (library) == before);

    // Replaced when asked, the old file kept beside it; a second time the
    // first copy stays and the next free name is taken.
    for (const auto* keptAs : { "MINE.vandorium.bak", "MINE.vandorium2.bak" })
    {
        // The content is read again each round. In the second round the copy must therefore hold
        // the converted 32-preset file left by the first round, not the original.
        const auto previous = contentOf (library);
        const auto replaced = runTool ({ "from-syx", path ("bank.syx"), library.getFullPathName(), "--force" }, bothStreams);
        EXPECT_EQ (replaced.exitCode, 0) << replaced.output;
        EXPECT_TRUE (replaced.output.contains (juce::String ("the old file is kept as ") + keptAs)) << replaced.output;
        EXPECT_EQ (BXVandoriumLibrary (library.getFullPathName(), false).presets.size(), 32u);
        EXPECT_TRUE (contentOf (juce::File (path (keptAs))) == previous) << keptAs;
    }

    // After both rounds the first copy still holds the original 64 presets, so the second --force
    // took the next free name and did not write over the first copy.
    EXPECT_EQ (BXVandoriumLibrary (path ("MINE.vandorium.bak"), false).presets.size(), 64u);
}

TEST_F (VandoriumToolTest, SkippedElementsAreNeverPassedOverInSilence)
{
    // Not one element a preset: every one of them damaged.
    juce::String damaged = "<Presets>\n";

    // Each element's data is far too short for a preset (check reports such data as holding 3
    // bytes), so all 1000 are skipped.
    for (int i = 0; i < 1000; ++i)
        damaged << "\t<Preset name=\"X\" data=\"AAAA\" />\n";

    damaged << "</Presets>\n";
    const juce::File broken (path ("BROKEN.vandorium"));
    ASSERT_TRUE (broken.replaceWithText (damaged));

    // MIXED starts as a valid two-preset library; one damaged element is then spliced in just
    // before the closing tag.
    writeLibrary ("MIXED.vandorium", 2);
    const juce::File mixed (path ("MIXED.vandorium"));
    ASSERT_TRUE (mixed.replaceWithText (mixed.loadFileAsString().replace ("</Presets>", "\t<Preset name=\"Y\" data=\"AAAA\" />\n</Presets>")));

    const struct
    {
        juce::StringArray arguments;
        const char* notice;
    } cases[] = {
        { { "list", broken.getFullPathName() }, "BROKEN.vandorium: 1000 elements were skipped; 'vandorium-tool check' tells which" },
        { { "list", "--json", broken.getFullPathName() }, "BROKEN.vandorium: 1000 elements were skipped" },
        { { "list", mixed.getFullPathName() }, "MIXED.vandorium: 1 element was skipped" },
        { { "to-syx", broken.getFullPathName(), path ("out.syx") }, "BROKEN.vandorium: 1000 elements were skipped" },
    };

    // Every case exits 1: the command ran, but it reports the skipped count. Only the plain
    // listing's notice is checked for the pointer to check, and with --json the notice must still
    // appear in the captured output.
    for (const auto& c : cases)
    {
        const auto result = runTool (c.arguments, bothStreams);
        EXPECT_EQ (result.exitCode, 1) << c.arguments.joinIntoString (" ");
        EXPECT_TRUE (result.output.contains (c.notice)) << result.output;
    }

    // Read from standard output alone, the listing still begins with the two intact presets in
    // order, so the notice does not come before them there.
    EXPECT_TRUE (runTool ({ "list", mixed.getFullPathName() }).output.startsWith ("01 SOUND 1\n02 SOUND 2\n"));

    // Nothing to rescue: the file stays as it is, and no copy is made.
    const auto before = contentOf (broken);
    // With nothing intact, --repair exits 2 and writes nothing.
    const auto repair = runTool ({ "check", "--repair", broken.getFullPathName() }, bothStreams);
    EXPECT_EQ (repair.exitCode, 2);
    EXPECT_TRUE (repair.output.contains ("BROKEN.vandorium holds no intact preset; nothing was changed")) << repair.output;
    EXPECT_TRUE (contentOf (broken) == before);
    // No copy is made when nothing is written; a repair that does write keeps the old file as a
    // .bak.
    EXPECT_FALSE (juce::File (path ("BROKEN.vandorium.bak")).exists());
}

TEST_F (VandoriumToolTest, NamesInMessagesPrintAsInListings)
{
    writeLibrary ("LIB.vandorium", 1);
    // The name holds a line feed and an escape that opens a terminal colour sequence. Each must
    // print as "?" with the rest unchanged, as listings print names.
    const auto odd = juce::String ("odd") + juce::String::charToString (0x0a) + "name" + juce::String::charToString (0x1b) + "[31m";
    const auto oddShown = "odd?name?[31m";

    const struct
    {
        juce::StringArray arguments;
        juce::String shown;
    } cases[] = {
        { { "list", path (odd + ".vandorium") }, oddShown + juce::String (".vandorium does not exist") },
        { { "check", path (odd + ".vandorium") }, oddShown + juce::String (".vandorium does not exist") },
        { { "from-syx", path (odd + ".syx"), path ("out.vandorium") }, oddShown + juce::String (".syx could not be read") },
        { { "to-syx", path ("LIB.vandorium"), path (odd + "/out.syx") }, "the folder " + path (oddShown) + " does not exist" },
        { { "frobnicate" + odd }, "unknown command 'frobnicate" + juce::String (oddShown) + "'" },
    };

    for (const auto& c : cases)
    {
        const auto result = runTool (c.arguments, bothStreams);
        EXPECT_TRUE (result.output.contains (c.shown)) << result.output;
        // No escape byte may reach either stream at all, not only the messages checked above.
        EXPECT_FALSE (result.output.containsChar (0x1b)) << result.output;
        // One line each (the unknown command adds the usage line); a debug
        // build of the framework names itself on a line of its own first.
        int lines = 0;

        // trimEnd drops the final line break, so fromLines yields no empty last line to count.
        for (const auto& line : juce::StringArray::fromLines (result.output.trimEnd()))
            lines += line.startsWith ("JUCE v") ? 0 : 1;

        // Exactly one line per message shows the line feed inside the name was not printed as a
        // line break; only the unknown command adds a usage line.
        EXPECT_EQ (lines, c.arguments[0] == "frobnicate" + odd ? 2 : 1) << result.output;
    }
}

TEST_F (VandoriumToolTest, GarbledBankDumpsAreRefusedWithTheReason)
{
    // Each dump comes with the slot its damage is reported in. The reason must start the line
    // right after the damaged-file line.
    for (const auto& [name, dump, reason] : { std::tuple { "lost.syx", GarbledBankDumps::withByteLost(), "(Slot 15 is garbled: " },
                                              std::tuple { "noise.syx", GarbledBankDumps::noiseAfterHeader(), "(Slot 1 is garbled: " } })
    {
        ASSERT_TRUE (writeBytes (juce::File (path (name)), dump));

        const auto listed = runTool ({ "list", path (name) }, bothStreams);
        EXPECT_EQ (listed.exitCode, 2) << name;
        EXPECT_TRUE (listed.output.contains (juce::String (name) + " is a damaged bank file.\n" + reason)) << listed.output;

        // from-syx refuses too, and creates no partial library.
        const auto converted = runTool ({ "from-syx", path (name), path ("out.vandorium") }, bothStreams);
        EXPECT_EQ (converted.exitCode, 2) << name;
        EXPECT_FALSE (juce::File (path ("out.vandorium")).exists()) << name;
    }
}

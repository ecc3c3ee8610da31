// Names Windows keeps for devices (CON, NUL, COM1, ... with any extension):
// a write to one is refused at once with the reason, never opened and never
// tried again; the companion ends with that reason.

#include "model/BankDumpFile.h"
#include "model/SafeFileWriter.h"
#include "session/LibraryCatalogue.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

TEST (WindowsDeviceNames, EveryWriteRefusesThemAtOnce)
{
    TempFolder temp;
    const auto folder = temp.getRoot();
    const auto plain = folder.getChildFile ("plain.vandorium");
    ASSERT_TRUE (plain.replaceWithText ("old"));

    const struct
    {
        const char* name;
        const char* device; // nullptr: an ordinary name
    } cases[] = {
        { "CON.vandorium", "CON" },
        { "con.vandorium", "CON" },
        { "Nul", "NUL" },
        { "lpt9.syx", "LPT9" },
        { "AUX .settings.xml", "AUX" },
        { "CONSOLE.vandorium", nullptr },
        { "COM10.syx", nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto target = folder.getChildFile (c.name);
        const auto refusal = c.device != nullptr ? "Windows keeps the name " + juce::String (c.device) + " for a device, so no file can be named so" : juce::String();

        EXPECT_EQ (writeRefusal (target), refusal);
        EXPECT_EQ (replaceFileContent (target, "new", 3), c.device == nullptr);
        EXPECT_EQ (lastWriteFailure(), refusal);
        EXPECT_EQ (copyFileSafely (plain, target, 100), c.device == nullptr);
        EXPECT_EQ (lastWriteFailure(), refusal);
    }

    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + temporaryFileSuffix).size(), 0);
}

TEST_F (VandoriumToolTest, WindowsDeviceNamesEndTheCompanionWithTheReason)
{
    writeLibrary ("LIB.vandorium", 2);
    const juce::File bank (path ("bank.syx"));
    const auto dump = BankDumpFile::encode ({});
    ASSERT_TRUE (bank.replaceWithData (dump.getData(), dump.getSize()));

    const struct
    {
        juce::StringArray arguments;
        const char* device;
    } cases[] = {
        { { "from-syx", bank.getFullPathName(), path ("CON.vandorium") }, "CON" },
        { { "from-syx", bank.getFullPathName(), path ("con.vandorium"), "--force" }, "CON" },
        { { "to-syx", path ("LIB.vandorium"), path ("PRN.syx") }, "PRN" },
    };

    for (const auto& c : cases)
    {
        // A run that never ends (it once opened the console 800 times a
        // second) is killed after 20 s and fails here.
        const auto result = runToolThatMayHang (c.arguments, 20000);
        ASSERT_TRUE (result.ended) << c.arguments.joinIntoString (" ") << " did not end";
        EXPECT_EQ (result.exitCode, 2) << result.output;
        EXPECT_TRUE (result.output.contains ("Windows keeps the name " + juce::String (c.device) + " for a device")) << result.output;
    }

    // The library manager's SAVE goes the same way, with the reason in words.
    const LibraryCatalogue catalogue (temp.getRoot().getFullPathName() + "\\", temp.getRoot());

    for (const auto* name : { "CON.vandorium", "aux.syx" })
    {
        const auto saved = catalogue.exportLibrary (catalogue.rowOf ("LIB"), juce::File (path (name)));
        EXPECT_FALSE (saved.done) << name;
        EXPECT_TRUE (saved.error.contains ("Windows keeps the name")) << saved.error;
    }
}

/*
 * Checks a library catalogue built over a temporary folder. Each test saves user library files
 * into the library folder, then builds a new LibraryCatalogue from that folder and the resources
 * folder, where SetUp has put two factory libraries. It then checks the rows listed, the names
 * accepted or refused with their exact messages, and what create, rename, delete, import and
 * export leave on disk. In these tests row 0 is the combined 'ALL' list, then come the two factory
 * libraries, then the user's files. Each test writes its files before calling catalogue(), so the
 * expected row numbers follow from that order.
 */
#include "model/BankDumpFile.h"
#include "session/LibraryCatalogue.h"
#include "support/GarbledBankDumps.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// Fixture giving each test its own TempFolder. The user library folder exists, and the resources
// folder holds two factory libraries of two unnamed presets each.
class LibraryCatalogueTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Made first, so the user library files that the tests write have a folder to go into.
        folder().createDirectory();

        // Two presets each; the 'ALL' count in the first test adds 2u + 2u for these two files.
        for (auto* factory : { "EDITOR FACTORY", "VANDORIUM FACTORY" })
        {
            // The path comes from the resources folder rather than libraryFolder(), so these files
            // are listed as factory libraries, not as the user's.
            BXVandoriumLibrary library (temp.resources().getChildFile (juce::String (factory) + ".vandorium").getFullPathName(), false);
            // resize only default-constructs the presets; their names are left as the default.
            library.presets.resize (2);
            ASSERT_TRUE (library.save());
        }
    }

    // libraryFolder() is a path string; it is wrapped here as a File for the listing and existence
    // checks.
    juce::File folder() const { return juce::File (temp.libraryFolder()); }

    // Saves '<name>.vandorium' with count presets, each named from the first eight characters of
    // name plus a 1-based number. For example, 'NEW LIBRARY 1' gives presets named 'NEW LIBR 1',
    // and so on. A count of 0 saves an empty library.
    void writeLibrary (const juce::String& name, int count) const
    {
        // The path is joined by plain string concatenation, so it relies on libraryFolder() ending
        // in a separator.
        BXVandoriumLibrary library (temp.libraryFolder() + name + ".vandorium", false);

        for (int i = 0; i < count; ++i)
        {
            BXVandoriumPreset preset;
            preset.name = name.substring (0, 8) + " " + juce::String (i + 1);
            library.presets.push_back (preset);
        }

        ASSERT_TRUE (library.save());
    }

    // Builds a new catalogue from the folders as they are at the moment of the call; tests keep
    // the one they get and work on its rows.
    LibraryCatalogue catalogue() const { return LibraryCatalogue (temp.libraryFolder(), temp.resources()); }

    // The library names in the catalogue's row order, so that a whole listing can be compared in
    // one check.
    juce::StringArray names (const LibraryCatalogue& c) const
    {
        juce::StringArray result;

        for (const auto& library : c.getLibraries())
            result.add (library.getName());

        return result;
    }

    // Supplies the root, library folder and resources folder that every helper above uses.
    TempFolder temp;
};
} // namespace

// Expected order: 'ALL', the two factory libraries, then the user files by name. 'Leads 9' comes
// before 'Leads 10', so numbers compare by value, and '.dotted' sorts first.
TEST_F (LibraryCatalogueTest, ListsAllTheFactoryLibrariesAndTheUserFilesInNameOrder)
{
    writeLibrary ("Pads", 2);
    writeLibrary ("Basses", 3);
    writeLibrary ("Leads 10", 1);
    writeLibrary ("Leads 9", 1);
    writeLibrary (".dotted", 1); // made elsewhere: hidden, but the user's all the same
    // A dotted file ending in '.vdtmp' sits in the folder too, but the expected list has no entry
    // for it.
    folder().getChildFile (".hidden.vandorium.123-ab.vdtmp").create();

    auto c = catalogue();
    EXPECT_EQ (names (c), (juce::StringArray { "ALL", "EDITOR FACTORY", "VANDORIUM FACTORY", ".dotted", "Basses", "Leads 9", "Leads 10", "Pads" }));
    // Row 0 holds every preset in row order: 2 + 2 factory, then .dotted 1, Basses 3, Leads 9 1,
    // Leads 10 1 and Pads 2, which makes 12.
    EXPECT_EQ (c.getLibrary (0).presets.size(), 2u + 2u + 1u + 3u + 1u + 1u + 2u);
    // Row 0 ('ALL') and row 1 (a factory library) are not the user's; row 3 ('.dotted') is.
    EXPECT_FALSE (c.isUserLibrary (0));
    EXPECT_FALSE (c.isUserLibrary (1));
    EXPECT_TRUE (c.isUserLibrary (3));
}

// With 'NEW LIBRARY 1' and '2' already on disk, the proposal is number 3. The typed 'A/B' has its
// slash turned into '_' for the file name.
TEST_F (LibraryCatalogueTest, NewProposesTheFirstFreeNameAndSanitisesTheTypedOne)
{
    writeLibrary ("NEW LIBRARY 1", 0);
    writeLibrary ("NEW LIBRARY 2", 0);
    auto c = catalogue();
    EXPECT_EQ (c.proposeNewName(), "NEW LIBRARY 3");

    const auto created = c.createLibrary ("A/B");
    EXPECT_TRUE (created.done);
    EXPECT_TRUE (folder().getChildFile ("A_B.vandorium").existsAsFile());
    // selectedRow is the row of the library just created, so it can be selected in the list.
    EXPECT_EQ (c.getLibrary ((size_t) created.selectedRow).getName(), "A_B");

    // Taken names match regardless of case: 'all' hits the 'ALL' row and 'Editor Factory' a
    // factory library. The message quotes the name as it was typed.
    for (auto* taken : { "A_B", "all", "Editor Factory" })
    {
        const auto refused = c.createLibrary (taken);
        EXPECT_FALSE (refused.done);
        EXPECT_EQ (refused.error, "A library called '" + juce::String (taken) + "' already exists");
    }
}

TEST_F (LibraryCatalogueTest, NamesThatWouldHideOrEmptyTheFileAreRefused)
{
    writeLibrary ("Mine", 2);
    auto c = catalogue();
    // The file count is taken first, to prove afterwards that no refused name wrote anything.
    const auto before = folder().findChildFiles (juce::File::findFiles, false).size();

    // The list covers empty, blank, dot-leading and dot-only names. ' .vandorium' is refused as
    // well, since without its leading space it starts with a dot.
    for (auto* name : { "", "   ", ".x", " .vandorium", "." })
    {
        const auto created = c.createLibrary (name);
        EXPECT_FALSE (created.done) << "'" << name << "'";
        EXPECT_TRUE (created.error.startsWith ("A library ")) << created.error;

        // Renaming 'Mine' to the same bad name must give the very same error text as creating it.
        const auto renamed = c.renameLibrary (c.rowOf ("Mine"), name);
        EXPECT_FALSE (renamed.done) << "'" << name << "'";
        EXPECT_EQ (renamed.error, created.error);
    }

    // Checked after the loop, so a single stray file from any of the ten calls fails this check.
    EXPECT_EQ (folder().findChildFiles (juce::File::findFiles, false).size(), before) << "a file was written";
    EXPECT_TRUE (folder().getChildFile ("Mine.vandorium").existsAsFile());

    // Spaces around a name are not part of it.
    EXPECT_TRUE (c.createLibrary ("  Pads  ").done);
    // '  Pads  ' was trimmed, so the file name carries no spaces.
    EXPECT_TRUE (folder().getChildFile ("Pads.vandorium").existsAsFile());
}

// Device names in any case, with or without an extension, and names ending in a dot (even one
// followed by a space) are refused on every system. The message names Windows.
TEST_F (LibraryCatalogueTest, NamesWindowsCannotStoreAreRefusedOrMadeStorableOnEverySystem)
{
    writeLibrary ("Mine", 2);
    auto c = catalogue();

    for (auto* name : { "CON", "nul", "Com1.mix", "lpt9", "aux .x", "Pads.", "Pads. " })
    {
        const auto created = c.createLibrary (name);
        EXPECT_FALSE (created.done) << "'" << name << "'";
        EXPECT_TRUE (created.error.contains ("Windows")) << created.error;
        // The rename error must equal the create error for the same name.
        EXPECT_EQ (c.renameLibrary (c.rowOf ("Mine"), name).error, created.error) << "'" << name << "'";
    }

    // Names that only look like a device's are fine; a colon becomes "_".
    for (auto* name : { "CONSOLE", "COM10", "NULL", "MY CON" })
        EXPECT_TRUE (c.createLibrary (name).done) << name;

    // A colon is replaced with '_' like the slash, which gives the same 'A_B' file name as before.
    EXPECT_TRUE (c.createLibrary ("A:B").done);
    EXPECT_TRUE (folder().getChildFile ("A_B.vandorium").existsAsFile());

    // A file made on another system comes in under a name every system can
    // store. (Windows itself cannot make such a file: "aux" is its device.)
#if ! JUCE_WINDOWS
    const auto outside = temp.getRoot().getChildFile ("elsewhere");
    // The import source lies outside the library folder, so importTargetFor has to pick a name
    // inside it.
    outside.createDirectory();
    // A real library file, copied below under names that Windows cannot store.
    writeLibrary ("Source", 1);

    // Each device name gets '_' after its device part, and anything after it is kept: 'aux'
    // becomes 'aux_' and 'CON.v2' becomes 'CON_.v2'.
    for (const auto& [fileName, expected] : { std::pair { "aux.vandorium", "aux_" }, std::pair { "CON.v2.vandorium", "CON_.v2" } })
    {
        const auto chosen = outside.getChildFile (fileName);
        ASSERT_TRUE (folder().getChildFile ("Source.vandorium").copyFileTo (chosen));
        // Only the target name is checked; nothing is imported here.
        EXPECT_EQ (c.importTargetFor (chosen).getFileName(), juce::String (expected) + ".vandorium");
    }
#endif
}

// 'aLL' is refused with 'ALL' quoted in capitals, while taken names are quoted as typed. The
// library's own current name counts as taken too.
TEST_F (LibraryCatalogueTest, RenameRefusesAllAndTakenNames)
{
    writeLibrary ("Mine", 2);
    writeLibrary ("Other", 1);
    auto c = catalogue();
    const auto row = c.rowOf ("Mine");

    EXPECT_EQ (c.renameLibrary (row, "aLL").error, "You can't use 'ALL' as library name");
    EXPECT_EQ (c.renameLibrary (row, "editor factory").error, "A library called 'editor factory' already exists");
    EXPECT_EQ (c.renameLibrary (row, "Mine").error, "A library called 'Mine' already exists");
    EXPECT_EQ (c.renameLibrary (row, "Other").error, "A library called 'Other' already exists");

    // A successful rename moves the file: the new name exists, the old one is gone, and both
    // presets are still in it.
    EXPECT_TRUE (c.renameLibrary (row, "Renamed").done);
    EXPECT_TRUE (folder().getChildFile ("Renamed.vandorium").existsAsFile());
    EXPECT_FALSE (folder().getChildFile ("Mine.vandorium").exists());
    EXPECT_EQ (BXVandoriumLibrary (folder().getChildFile ("Renamed.vandorium").getFullPathName(), false).presets.size(), 2u);
    // Row 1 is a factory library, so it cannot be renamed.
    EXPECT_FALSE (c.renameLibrary (1, "Factory Renamed").done);
}

// Deleting the only user library removes its file and selects no row (-1). An empty 'DEFAULT'
// library then appears in row 3.
TEST_F (LibraryCatalogueTest, DeletingTheLastUserLibraryLeavesAnEmptyDefault)
{
    writeLibrary ("Only", 4);
    auto c = catalogue();

    const auto deleted = c.deleteLibrary (c.rowOf ("Only"));
    EXPECT_TRUE (deleted.done);
    EXPECT_EQ (deleted.selectedRow, -1);
    EXPECT_FALSE (folder().getChildFile ("Only.vandorium").exists());
    EXPECT_EQ (names (c), (juce::StringArray { "ALL", "EDITOR FACTORY", "VANDORIUM FACTORY", "DEFAULT" }));
    EXPECT_TRUE (c.getLibrary (3).presets.empty());
    // Row 0, 'ALL', cannot be deleted.
    EXPECT_FALSE (c.deleteLibrary (0).done);
}

// With 40 presets the question speaks of 'the first 32' and gives no count. At 32 or fewer it ends
// with the count in brackets, 0 included.
TEST_F (LibraryCatalogueTest, SendAllAsksAboutThirtyTwoPresetsAtMost)
{
    BXVandoriumLibrary library;
    library.name = "BIG";
    library.presets.resize (40);
    EXPECT_EQ (LibraryCatalogue::sendAllQuestion (library), "Are you sure to send the first 32 presets in the library \n'BIG'\nto the Vandorium");
    library.presets.resize (32);
    EXPECT_TRUE (LibraryCatalogue::sendAllQuestion (library).endsWith ("(32 presets)"));
    library.presets.clear();
    EXPECT_TRUE (LibraryCatalogue::sendAllQuestion (library).endsWith ("(0 presets)"));
}

// The outside 'Bass' meets a 'Bass' already in the folder, so it comes in as 'Bass 2'. After that,
// the next import of the same file would target 'Bass 3'.
TEST_F (LibraryCatalogueTest, LoadCopiesReadableLibrariesOnlyAndSaveAddsTheExtension)
{
    writeLibrary ("Bass", 2);
    const auto outside = temp.getRoot().getChildFile ("elsewhere");
    outside.createDirectory();

    BXVandoriumLibrary external (outside.getChildFile ("Bass.vandorium").getFullPathName(), false);
    external.presets.resize (3);
    ASSERT_TRUE (external.save());

    auto c = catalogue();
    const auto loaded = c.importLibrary (outside.getChildFile ("Bass.vandorium"));
    EXPECT_TRUE (loaded.done);
    EXPECT_TRUE (loaded.error.isEmpty());
    EXPECT_EQ (c.getLibrary ((size_t) loaded.selectedRow).getName(), "Bass 2");
    // importTargetFor already sees the 'Bass 2' just added, so it moves on to 3.
    EXPECT_EQ (c.importTargetFor (outside.getChildFile ("Bass.vandorium")).getFileName(), "Bass 3.vandorium");

    // A file already in the folder, and files that are no library: refused
    // in a musician's words, the technical reason on a second line.
    EXPECT_FALSE (c.importLibrary (folder().getChildFile ("Bass.vandorium")).done);
    // Three files carry the extension but hold no library: plain text, binary bytes, and XML with
    // a different root element.
    ASSERT_TRUE (outside.getChildFile ("notes.vandorium").replaceWithText ("shopping list"));
    ASSERT_TRUE (outside.getChildFile ("picture.vandorium").replaceWithData ("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    ASSERT_TRUE (outside.getChildFile ("other.vandorium").replaceWithText ("<Recipes><Cake/></Recipes>"));

    for (auto* name : { "notes.vandorium", "picture.vandorium", "other.vandorium" })
    {
        const auto refused = c.importLibrary (outside.getChildFile (name));
        EXPECT_FALSE (refused.done) << name;
        // The error has exactly two lines: a plain sentence naming the file, then the technical
        // reason.
        const auto lines = juce::StringArray::fromLines (refused.error);
        ASSERT_EQ (lines.size(), 2) << refused.error;
        EXPECT_EQ (lines[0], juce::String (name) + " is not a Vandorium library file.");
        // Nothing was copied into the library folder under the refused file's name.
        EXPECT_FALSE (folder().getChildFile (name).exists());
    }

    // A library of damaged presets only is refused too; an empty library is a library.
    ASSERT_TRUE (outside.getChildFile ("damaged.vandorium").replaceWithText ("<Presets><Preset>x</Preset></Presets>"));
    // A 'Presets' root whose only preset cannot be read is refused, and the message names the
    // file.
    const auto damaged = c.importLibrary (outside.getChildFile ("damaged.vandorium"));
    EXPECT_FALSE (damaged.done);
    EXPECT_TRUE (damaged.error.startsWith ("damaged.vandorium holds no preset the editor can read")) << damaged.error;

    ASSERT_TRUE (outside.getChildFile ("empty.vandorium").replaceWithText ("<Presets></Presets>"));
    const auto empty = c.importLibrary (outside.getChildFile ("empty.vandorium"));
    EXPECT_TRUE (empty.done) << empty.error;
    EXPECT_TRUE (empty.error.isEmpty());
    // Row 0 is 'ALL', so an imported library can only sit at row 1 or later.
    ASSERT_GE (empty.selectedRow, 1);
    EXPECT_EQ (c.getLibrary ((size_t) empty.selectedRow).getName(), "empty");
    EXPECT_TRUE (c.getLibrary ((size_t) empty.selectedRow).presets.empty());

    // Save: the extension is added unless it is there exactly.
    EXPECT_EQ (LibraryCatalogue::exportTargetFor (outside.getChildFile ("backup")).getFileName(), "backup.vandorium");
    // The extension check is case-sensitive: '.VANDORIUM' does not count as the extension, so
    // '.vandorium' is added.
    EXPECT_EQ (LibraryCatalogue::exportTargetFor (outside.getChildFile ("x.VANDORIUM")).getFileName(), "x.VANDORIUM.vandorium");
    // This exports the original 'Bass' row with 2 presets, not the imported 'Bass 2' with 3; the
    // count read back tells them apart.
    EXPECT_TRUE (c.exportLibrary (c.rowOf ("Bass"), outside.getChildFile ("backup")).done);
    EXPECT_EQ (BXVandoriumLibrary (outside.getChildFile ("backup.vandorium").getFullPathName(), false).presets.size(), 2u);

    // The 'no folder' folder was never created, so writing inside it fails with 'could not be
    // saved'.
    const auto unwritable = c.exportLibrary (c.rowOf ("Bass"), temp.getRoot().getChildFile ("no folder").getChildFile ("x"));
    EXPECT_FALSE (unwritable.done);
    EXPECT_TRUE (unwritable.error.contains ("could not be saved"));
}

TEST_F (LibraryCatalogueTest, BankFilesComeInAsNewLibrariesAndGoOutAsThirtyTwoPresets)
{
    // Upper-case names: the instrument shows (and its dumps decode) upper case only.
    writeLibrary ("FIVE", 5);
    const auto outside = temp.getRoot().getChildFile ("elsewhere");
    outside.createDirectory();
    auto c = catalogue();

    // Out: the first 32 presets, missing slots as default presets.
    const auto syx = outside.getChildFile ("FIVE BANK.SYX");
    // A '.SYX' target in capitals is kept as it is; exportTargetFor adds nothing to it.
    ASSERT_EQ (LibraryCatalogue::exportTargetFor (syx), syx);
    ASSERT_TRUE (c.exportLibrary (c.rowOf ("FIVE"), syx).done);
    juce::MemoryBlock bytes;
    syx.loadFileAsData (bytes);
    // The file is compared byte for byte with BankDumpFile::encode of the library's presets.
    EXPECT_TRUE (bytes == BankDumpFile::encode (c.getLibrary ((size_t) c.rowOf ("FIVE")).presets));

    // In: a new library named after the file, selected, by the " 2" rule.
    for (auto* expectedName : { "FIVE BANK", "FIVE BANK 2" })
    {
        // Each import of the same file makes another library: the second one becomes 'FIVE BANK 2'
        // because 'FIVE BANK' now exists.
        const auto loaded = c.importLibrary (syx);
        ASSERT_TRUE (loaded.done) << loaded.error;
        const auto& library = c.getLibrary ((size_t) loaded.selectedRow);
        EXPECT_EQ (library.getName(), expectedName);
        ASSERT_EQ (library.presets.size(), 32u);
        // Index 4, the fifth and last real preset, comes back unchanged. Index 5 was filled in as
        // a default preset named 'PRESET 6'.
        EXPECT_EQ (library.presets[4], c.getLibrary ((size_t) c.rowOf ("FIVE")).presets[4]);
        EXPECT_EQ (library.presets[5].name, "PRESET 6");
        EXPECT_TRUE (folder().getChildFile (juce::String (expectedName) + ".vandorium").existsAsFile());
    }

    // Exported again, the bank file is the same: 32 presets survive the round trip.
    const auto again = outside.getChildFile ("again.syx");
    // Exporting the imported 32-preset library gives the same bytes as the first export.
    ASSERT_TRUE (c.exportLibrary (c.rowOf ("FIVE BANK"), again).done);
    juce::MemoryBlock againBytes;
    again.loadFileAsData (againBytes);
    EXPECT_TRUE (againBytes == bytes);

    // Refused, with the reason, and nothing created.
    auto garbled = bytes;
    // One byte is changed at 0-based index 3000; the error reports it 1-based, as byte 3001.
    garbled[3000] = (char) 0x90;
    // Only the first 3000 bytes are written, too few to hold 32 presets.
    ASSERT_TRUE (outside.getChildFile ("short.syx").replaceWithData (bytes.getData(), 3000));
    ASSERT_TRUE (outside.getChildFile ("garbled.syx").replaceWithData (garbled.getData(), garbled.getSize()));
    ASSERT_TRUE (outside.getChildFile ("text.syx").replaceWithText ("hello"));
    // A folder with a bank file's name. 'missing.syx' below is never created at all.
    outside.getChildFile ("folder.syx").createDirectory();
    ASSERT_TRUE (outside.getChildFile ("lost.syx").replaceWithData (GarbledBankDumps::withByteLost().getData(), GarbledBankDumps::withByteLost().getSize()));
    ASSERT_TRUE (outside.getChildFile ("noise.syx").replaceWithData (GarbledBankDumps::noiseAfterHeader().getData(), GarbledBankDumps::noiseAfterHeader().getSize()));

    // Each pair is a file and a piece its error must contain. Every refusal must also say that no
    // library was created and fit in at most two lines.
    const std::pair<const char*, const char*> refusals[] = {
        { "short.syx", "short.syx is cut short: it cannot hold 32 presets. No library was created.\n(It has " },
        { "garbled.syx", "garbled.syx is a damaged bank file. No library was created.\n(Byte 3001, 0x90, cannot" },
        { "text.syx", "text.syx is not a Vandorium bank file. No library was created.\n(It does not start with the bank dump header.)" },
        { "folder.syx", "is a folder" },
        { "lost.syx", "lost.syx is a damaged bank file. No library was created.\n(Slot 15 is garbled" },
        { "noise.syx", "noise.syx is a damaged bank file. No library was created.\n(Slot 1 is garbled" },
        { "missing.syx", "could not be read" },
    };

    // Counted before the refusals, to prove that none of them created a library file.
    const auto filesBefore = folder().findChildFiles (juce::File::findFiles, false).size();

    for (const auto& [name, reason] : refusals)
    {
        const auto refused = c.importLibrary (outside.getChildFile (name));
        EXPECT_FALSE (refused.done) << name;
        EXPECT_TRUE (refused.error.contains (reason)) << refused.error;
        EXPECT_TRUE (refused.error.contains ("No library was created")) << refused.error;
        EXPECT_LE (juce::StringArray::fromLines (refused.error).size(), 2) << refused.error;
    }

    EXPECT_EQ (folder().findChildFiles (juce::File::findFiles, false).size(), filesBefore);
}

TEST_F (LibraryCatalogueTest, SaveNeverWritesABankFileOverTheLibraryByAnotherName)
{
    // 40 presets, more than a bank file holds, so the library's content would change if it were
    // written as a bank.
    writeLibrary ("OWN", 40);
    const auto library = folder().getChildFile ("OWN.vandorium");
    const auto before = library.loadFileAsString();
    const auto link = temp.getRoot().getChildFile ("own.syx");

    // The 'own.syx' link points at the library file. Where links cannot be made here, the test is
    // skipped rather than failed.
    if (! library.createSymbolicLink (link, true))
        GTEST_SKIP() << "this system makes no symbolic links here";

    auto c = catalogue();
    const auto outcome = c.exportLibrary (c.rowOf ("OWN"), link);
    EXPECT_FALSE (outcome.done);
    EXPECT_TRUE (outcome.error.contains ("is the library's own file")) << outcome.error;
    // The refusal left the library file exactly as it was.
    EXPECT_EQ (library.loadFileAsString(), before);
}

// A factory library exports in both formats but still cannot be renamed or deleted. 'ALL' cannot
// be exported at all.
TEST_F (LibraryCatalogueTest, AFactoryLibraryIsSavedLikeAnyOther)
{
    auto c = catalogue();
    const auto factory = c.rowOf ("EDITOR FACTORY");
    ASSERT_GE (factory, 1);
    EXPECT_TRUE (c.canExport (factory));
    EXPECT_FALSE (c.canExport (0)) << "'ALL' has no file of its own";

    const auto copy = temp.getRoot().getChildFile ("factory copy");
    EXPECT_TRUE (c.exportLibrary (factory, copy).done);
    // 'factory copy' had no extension, so the library was written with '.vandorium' added.
    EXPECT_EQ (BXVandoriumLibrary (copy.getFullPathName() + ".vandorium", false).presets.size(), 2u);

    const auto bank = temp.getRoot().getChildFile ("factory.syx");
    EXPECT_TRUE (c.exportLibrary (factory, bank).done);
    // The bank export reads back with BankDumpFile::read without an error.
    EXPECT_TRUE (BankDumpFile::read (bank).ok());

    // Still read-only: no rename or deletion.
    EXPECT_FALSE (c.renameLibrary (factory, "Mine").done);
    EXPECT_FALSE (c.deleteLibrary (factory).done);
}

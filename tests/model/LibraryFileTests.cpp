/*
 * Checks how BXVandoriumLibrary writes, reads, names, renames and rescues library files, and how
 * the Base64 helpers encode preset data. The fixture gives each test a fresh library folder inside
 * a TempFolder. Libraries are built in memory with paths there, so nothing reaches disk until a
 * save, append, remove or rename writes it. Many tests read back through a second library object
 * on the same path, so they check the disk, not memory. dataOfDefaultPreset supplies a valid data
 * value, which cases spoil by one character.
 */
#include "model/BXVandoriumLibrary.h"
#include "model/Base64.h"
#include "model/SafeFileWriter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
class LibraryFileTest : public testing::Test
{
protected:
    juce::File fileNamed (const juce::String& fileName) const { return folder().getChildFile (fileName); }

    juce::File folder() const { return juce::File (temp.libraryFolder()); }

    // Builds an unsaved library named after its file, holding default presets with only their
    // names set.
    BXVandoriumLibrary libraryWith (const juce::String& libraryName, std::initializer_list<const char*> presetNames) const
    {
        BXVandoriumLibrary library (fileNamed (libraryName + ".vandorium").getFullPathName(), false);

        for (auto* presetName : presetNames)
        {
            BXVandoriumPreset preset;
            preset.name = presetName;
            library.presets.push_back (preset);
        }

        return library;
    }

    // Creates the library folder before each test, since saves write into it.
    void SetUp() override { folder().createDirectory(); }

    TempFolder temp;
};

// Serialises one default preset in memory and returns the text between data=" and the next quote.
// That gives a valid Base64 value for documents built by hand.
juce::String dataOfDefaultPreset()
{
    BXVandoriumLibrary library (juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("x.vandorium").getFullPathName(), false);
    library.presets.emplace_back();
    const auto text = library.toFileText();
    return text.fromFirstOccurrenceOf ("data=\"", false, false).upToFirstOccurrenceOf ("\"", false, false);
}
} // namespace

TEST_F (LibraryFileTest, WritesTheFileByteForByte)
{
    auto library = libraryWith ("ONE", { "NEW PRESET" });
    ASSERT_TRUE (library.save());

    juce::MemoryBlock bytes;
    fileNamed ("ONE.vandorium").loadFileAsData (bytes);
    // The 226 bytes are: 11 for "<Presets>\r\n", 33 for the preset line up to data=", 164 for the
    // data, 6 for the closing quote, space, "/>" and line break, and 12 for "</Presets>\r\n".
    EXPECT_EQ (bytes.getSize(), 226u);

    const auto text = bytes.toString();
    EXPECT_TRUE (text.startsWith ("<Presets>\r\n\t<Preset name=\"NEW PRESET\" data=\""));
    EXPECT_TRUE (text.endsWith ("=\" />\r\n</Presets>\r\n"));

    const auto data = dataOfDefaultPreset();
    // 164 Base64 characters with one '=' of padding decode to 164 / 4 × 3 − 1 = 122 bytes.
    EXPECT_EQ (data.length(), 164);
    EXPECT_TRUE (data.endsWith ("=") && ! data.endsWith ("=="));

    // Word 0 is the slot number 0, stored high byte first.
    const auto decoded = base64Decode (data);
    ASSERT_TRUE (decoded.has_value());
    EXPECT_EQ ((*decoded)[0], 0);
    EXPECT_EQ ((*decoded)[2], 0);
    EXPECT_EQ ((*decoded)[3], 'N');

    auto empty = libraryWith ("EMPTY", {});
    ASSERT_TRUE (empty.save());
    // An empty library is "<Presets>\r\n" plus "</Presets>\r\n", 11 + 12 = 23 bytes.
    EXPECT_EQ (fileNamed ("EMPTY.vandorium").getSize(), 23);
}

TEST_F (LibraryFileTest, SaveAndReloadKeepsPresetsNamesAndOrder)
{
    auto library = libraryWith ("ROUND", { "ONE", "B&B <X> \"Q\"", "THREE" });
    // Changing fields on the last preset shows that values beyond the name survive the round trip
    // and stay with the right preset.
    library.presets[2].scanRate = 1234;
    library.presets[2].passThroughHigh = 9;
    ASSERT_TRUE (library.save());

    // XML special characters in a name are escaped on disk and must come back unchanged.
    EXPECT_TRUE (fileNamed ("ROUND.vandorium").loadFileAsString().contains ("B&amp;B &lt;X&gt; &quot;Q&quot;"));

    const BXVandoriumLibrary reloaded (library.getFilePath(), false);
    EXPECT_EQ (reloaded.getName(), "ROUND");
    EXPECT_FALSE (reloaded.isVirtual);
    ASSERT_EQ (reloaded.presets.size(), 3u);

    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ (reloaded.presets[i], library.presets[i]);

    // Serialising the reloaded library gives the same text, so a load followed by a save changes
    // nothing.
    EXPECT_EQ (reloaded.toFileText(), library.toFileText());
}

TEST_F (LibraryFileTest, ReaderToleratesOddDocumentsAndSkipsBrokenPresets)
{
    const auto data = dataOfDefaultPreset();

    struct Case
    {
        const char* description;
        juce::String content;
        std::vector<juce::String> expectedNames;
        size_t expectedSkips;
    };

    // A wrong root or text that is not XML gives no presets and no skips. An element other than
    // Preset is counted as one skip, while the presets around it still load. Attribute order and
    // quote style do not matter. A long name is cut to 13 characters, and a missing name loads as
    // empty. In the last case NODATA, BAD, SHORT and ODD are the four skips, and only GOOD loads.
    const Case cases[] = {
        { "lower-case root", "<presets><Preset name=\"A\" data=\"" + data + "\"/></presets>", {}, 0 },
        { "not XML", "this is not a library", {}, 0 },
        { "declaration, comment, other element, single quotes",
          "<?xml version=\"1.0\"?><!-- hi --><Presets><Preset data='" + data + "' name='ONE'/><Other/>"
                                                                               "<Preset name=\"TWO\" data=\""
              + data + "\"/></Presets>",
          { "ONE", "TWO" },
          1 },
        { "long name is cut", "<Presets><Preset name=\"ABCDEFGHIJKLMNOPQRST\" data=\"" + data + "\"/></Presets>", { "ABCDEFGHIJKLM" }, 0 },
        { "missing name", "<Presets><Preset data=\"" + data + "\"/></Presets>", { "" }, 0 },
        { "missing, invalid and short data next to a good one",
          "<Presets><Preset name=\"NODATA\"/><Preset name=\"BAD\" data=\"" + data.replaceSection (10, 1, "!") + "\"/>"
                                                                                                                "<Preset name=\"SHORT\" data=\"AAAA\"/><Preset name=\"ODD\" data=\"AAA\"/>"
                                                                                                                "<Preset name=\"GOOD\" data=\""
              + data + "\"/></Presets>",
          { "GOOD" },
          4 },
    };

    for (const auto& c : cases)
    {
        const auto file = fileNamed ("CASE.vandorium");
        ASSERT_TRUE (file.replaceWithText (c.content));

        BXVandoriumLibrary::LoadReport report;
        // Passing true makes it a factory library, and its name still comes from the file name.
        const BXVandoriumLibrary library (file.getFullPathName(), true, report);
        EXPECT_TRUE (library.isFactory);
        EXPECT_EQ (library.getName(), "CASE");

        std::vector<juce::String> names;

        for (const auto& preset : library.presets)
            names.push_back (preset.name);

        EXPECT_EQ (names, c.expectedNames) << c.description;
        EXPECT_EQ (report.skipped.size(), c.expectedSkips) << c.description;
    }

    // A missing file gives an empty library whose name still comes from the path.
    const BXVandoriumLibrary missing (fileNamed ("NOWHERE.vandorium").getFullPathName(), false);
    EXPECT_EQ (missing.getName(), "NOWHERE");
    EXPECT_TRUE (missing.presets.empty());
}

TEST_F (LibraryFileTest, NameComesFromTheFileName)
{
    EXPECT_EQ (BXVandoriumLibrary::nameFromFileName ("Bass.vandorium"), "Bass");
    // The extension match is case sensitive and removes every ".vandorium", not only the last, so
    // "a.vandoriumb.vandorium" leaves "ab".
    EXPECT_EQ (BXVandoriumLibrary::nameFromFileName ("Bass.VANDORIUM"), "Bass.VANDORIUM");
    EXPECT_EQ (BXVandoriumLibrary::nameFromFileName ("a.vandoriumb.vandorium"), "ab");
    EXPECT_EQ (BXVandoriumLibrary::nameFromFileName ("/any/folder/Pads.vandorium"), "Pads");
}

TEST_F (LibraryFileTest, FileNamesThatAreNotTextGiveNamesWithQuestionMarksAndStillLoad)
{
#if JUCE_WINDOWS
    GTEST_SKIP() << "Linux only: Windows file names are UTF-16 text and cannot hold stray bytes or control characters";
#endif

    // Bytes as an old system or a stray copy leaves them in the folder.
    const struct
    {
        std::string fileNameBytes;
        const char* name;
    } cases[] = {
        { "Biblioth\xe8que.vandorium", "Biblioth?que" }, // Latin-1
        { "bad\xff\xfename.vandorium", "bad??name" },
        { "tab\there\x01.vandorium", "tab?here?" },
        { "caf\xc3\xa9 \xe2\x98\x83.vandorium", "caf\xc3\xa9 \xe2\x98\x83" }, // valid UTF-8 stays
    };

    auto source = libraryWith ("SOURCE", { "KEPT" });
    ASSERT_TRUE (source.save());
    const auto bytes = source.toFileBytes();

    for (const auto& c : cases)
    {
        // The files are created with fopen from raw byte paths, since these bytes cannot be placed
        // in a file name through a juce::File path.
        const auto path = folder().getFullPathName().toStdString() + "/" + c.fileNameBytes;
        FILE* out = std::fopen (path.c_str(), "wb");
        ASSERT_NE (out, nullptr) << c.name;
        std::fwrite (bytes.data(), 1, bytes.size(), out);
        std::fclose (out);
    }

    for (const auto& c : cases)
    {
        const auto expected = juce::String::fromUTF8 (c.name);
        // The path reaches the library through fromUTF8 on the same bytes. The loader must still
        // open the file and derive a readable name.
        const auto path = juce::String::fromUTF8 ((folder().getFullPathName().toStdString() + "/" + c.fileNameBytes).c_str());
        const BXVandoriumLibrary library (path, false);
        EXPECT_EQ (library.getName(), expected);
        ASSERT_EQ (library.presets.size(), 1u) << c.name;
    }

    // Listed from the folder as the library manager lists it.
    juce::StringArray listed;

    // Each name taken from the folder listing must match the name the direct load gave.
    for (const auto& f : folder().findChildFiles (juce::File::findFiles, false, "*.vandorium"))
        listed.add (BXVandoriumLibrary::nameFromFileName (f.getFullPathName()));

    for (const auto& c : cases)
        EXPECT_TRUE (listed.contains (juce::String::fromUTF8 (c.name))) << c.name << " in " << listed.joinIntoString (", ");
}

TEST_F (LibraryFileTest, VirtualLibrariesAreNeverWritten)
{
    BXVandoriumLibrary all;
    EXPECT_EQ (all.getName(), "ALL");
    EXPECT_TRUE (all.isVirtual);

    all.presets.emplace_back();
    // On a virtual library, save, append and remove all report success, but no file appears in the
    // folder. The presets still change in memory: 1 + 2 − 1 = 2.
    EXPECT_TRUE (all.save());
    EXPECT_TRUE (all.appendPresetsOf (libraryWith ("SRC", { "A", "B" })));
    EXPECT_TRUE (all.removePreset (0, true));
    EXPECT_EQ (all.presets.size(), 2u);

    EXPECT_TRUE (folder().findChildFiles (juce::File::findFiles, true).isEmpty());
}

TEST_F (LibraryFileTest, AppendAndRemove)
{
    auto target = libraryWith ("TARGET", { "T1" });
    // appendPresetsOf saves the target, so a second object read from its path sees 1 + 2 = 3
    // presets.
    ASSERT_TRUE (target.appendPresetsOf (libraryWith ("SRC", { "S1", "S2" })));
    EXPECT_EQ (BXVandoriumLibrary (target.getFilePath(), false).presets.size(), 3u);

    // Appending a library to itself doubles it.
    ASSERT_TRUE (target.appendPresetsOf (target));
    EXPECT_EQ (target.presets.size(), 6u);

    auto five = libraryWith ("FIVE", { "1", "2", "3", "4", "5" });
    // Index 5 is past the end of five presets, so the call reports success, removes nothing and
    // writes no file.
    EXPECT_TRUE (five.removePreset (5, true));
    EXPECT_EQ (five.presets.size(), 5u);
    EXPECT_FALSE (fileNamed ("FIVE.vandorium").exists());

    // With false the preset is removed in memory only, so the file still does not exist.
    EXPECT_TRUE (five.removePreset (1, false));
    EXPECT_FALSE (fileNamed ("FIVE.vandorium").exists());
    // After "2" goes and then index 0, the presets "3", "4" and "5" remain, and this removal saves
    // them.
    EXPECT_TRUE (five.removePreset (0, true));
    const BXVandoriumLibrary reloaded (five.getFilePath(), false);
    ASSERT_EQ (reloaded.presets.size(), 3u);
    EXPECT_EQ (reloaded.presets[0].name, "3");
}

TEST_F (LibraryFileTest, RenamingAndNameRules)
{
    const auto libraryFolder = temp.libraryFolder();
    auto library = libraryWith ("OLD", { "P" });
    ASSERT_TRUE (library.save());
    auto other = libraryWith ("TAKEN", {});
    ASSERT_TRUE (other.save());

    // Each refused name leaves the name and the file untouched. The refused names are the current
    // name, "all" in another case, the two factory names, and a name whose file already exists.
    for (juce::String refused : { "OLD", "all", "Editor Factory", "VANDORIUM FACTORY", "TAKEN" })
    {
        auto candidate = refused;
        library.setName (candidate, libraryFolder);
        EXPECT_EQ (library.getName(), "OLD") << refused;
        EXPECT_TRUE (fileNamed ("OLD.vandorium").existsAsFile());
    }

    juce::String slashed ("A/B");
    // setName writes the name it used back into its argument, with '/' turned into '_'.
    ASSERT_TRUE (library.setName (slashed, libraryFolder));
    EXPECT_EQ (slashed, "A_B");
    EXPECT_EQ (library.getName(), "A_B");
    EXPECT_EQ (library.getFilePath(), libraryFolder + "A_B.vandorium");
    EXPECT_FALSE (fileNamed ("OLD.vandorium").exists());
    EXPECT_EQ (BXVandoriumLibrary (library.getFilePath(), false).presets.size(), 1u);

    juce::String empty;
    // An empty name is available only until a file called ".vandorium" exists.
    EXPECT_TRUE (BXVandoriumLibrary::isNameAvailable (empty, libraryFolder));
    fileNamed (".vandorium").create();
    EXPECT_FALSE (BXVandoriumLibrary::isNameAvailable (empty, libraryFolder));

    juce::String allSorts ("x\\?%*|\"<>/");
    // isNameAvailable also cleans its argument in place: each of the nine characters after 'x'
    // becomes '_'.
    EXPECT_TRUE (BXVandoriumLibrary::isNameAvailable (allSorts, libraryFolder));
    EXPECT_EQ (allSorts, "x_________");

    juce::String reserved ("ALL");
    EXPECT_FALSE (BXVandoriumLibrary::isNameAvailable (reserved, libraryFolder));

    // A virtual library without a name takes one without touching files.
    BXVandoriumLibrary unnamed;
    unnamed.name = {};
    juce::String taken ("TAKEN");
    // A file named "TAKEN" already exists in the folder, yet the virtual library takes the name,
    // since it has no file of its own.
    unnamed.setName (taken, libraryFolder);
    EXPECT_EQ (unnamed.getName(), "TAKEN");
}

TEST_F (LibraryFileTest, FailedWritesAreReportedAndKeepTheOldFile)
{
    // A folder standing where the file should be cannot be replaced.
    auto blocked = libraryWith ("BLOCKED", { "P" });
    fileNamed ("BLOCKED.vandorium").createDirectory();
    EXPECT_FALSE (blocked.save());

    // A parent that is a file cannot become a folder.
    fileNamed ("plainfile").create();
    BXVandoriumLibrary nowhere (fileNamed ("plainfile").getChildFile ("X.vandorium").getFullPathName(), false);
    EXPECT_FALSE (nowhere.save());

    // A rename whose new file cannot be written keeps the old file and name.
    auto library = libraryWith ("KEEP", { "P" });
    ASSERT_TRUE (library.save());
    juce::String newName ("NEW");
    const auto unwritableFolder = fileNamed ("plainfile").getFullPathName() + "/";
    // The new folder lies under a plain file, so the new file cannot be created. The rename fails,
    // and the old name and old file are left in place.
    EXPECT_FALSE (library.setName (newName, unwritableFolder));
    EXPECT_EQ (library.getName(), "KEEP");
    EXPECT_TRUE (fileNamed ("KEEP.vandorium").existsAsFile());
}

TEST (Base64, EncodesAndDecodesStandardText)
{
    const struct
    {
        const char* plain;
        const char* encoded;
    } vectors[] = { { "", "" }, { "f", "Zg==" }, { "fo", "Zm8=" }, { "foo", "Zm9v" }, { "foob", "Zm9vYg==" }, { "fooba", "Zm9vYmE=" }, { "foobar", "Zm9vYmFy" } };

    for (const auto& v : vectors)
    {
        // Each encoding is padded with '=' to a multiple of four characters, and decoding must
        // give back the plain text.
        EXPECT_EQ (base64Encode (v.plain, std::strlen (v.plain)), v.encoded);
        const auto decoded = base64Decode (juce::String (v.encoded));
        ASSERT_TRUE (decoded.has_value()) << v.encoded;
        EXPECT_EQ (std::string (decoded->begin(), decoded->end()), v.plain);
    }

    const juce::uint8 high[] = { 0xfb, 0xff, 0xbf };
    // These three bytes encode to the last two alphabet characters, '+' and '/'.
    EXPECT_EQ (base64Encode (high, 3), "+/+/");

    // The refused inputs have a length not a multiple of four, a character outside the alphabet, a
    // space, and a byte outside ASCII.
    for (const char* refused : { "abc", "Zm9v!A==", "Zm 9", "Zm9\xc3" })
        EXPECT_FALSE (base64Decode (refused, std::strlen (refused)).has_value()) << refused;
}

TEST_F (LibraryFileTest, RescueKeepsEveryIntactPresetWhereverTheDamageIs)
{
    // Twenty presets "SOUND 1".."SOUND 20", one element per line; damage
    // goes into some of them. The rescue keeps every other one, in order,
    // and says which it dropped.
    BXVandoriumLibrary clean (fileNamed ("CLEAN.vandorium").getFullPathName(), false);

    for (int i = 1; i <= 20; ++i)
    {
        BXVandoriumPreset preset;
        preset.name = "SOUND " + juce::String (i);
        // The scan rate equals the preset number, so rescued presets are identified by it even
        // when their names were damaged.
        preset.scanRate = (juce::uint16) i;
        clean.presets.push_back (preset);
    }

    const auto lines = juce::StringArray::fromLines (juce::String (clean.toFileBytes()));
    const auto elementLine = [] (int preset)
    { return preset; }; // line 0 is "<Presets>"

    using Damage = std::function<std::string (std::string)>;
    // nulInName puts a NUL after "SO". cutTag keeps the first half of the line. strayLessThan puts
    // "< " before the data attribute. unclosedQuote removes the quote closing the name.
    // strayEndTag appends an end tag.
    const Damage nulInName = [] (std::string l)
    { return l.insert (l.find ("SOUND") + 2, 1, '\0'); };
    const Damage cutTag = [] (std::string l)
    { return l.substr (0, l.size() / 2); };
    const Damage strayLessThan = [] (std::string l)
    { return l.insert (l.find ("data"), "< "); };
    const Damage unclosedQuote = [] (std::string l)
    { return l.erase (l.find ("\" data"), 1); };
    const Damage strayEndTag = [] (std::string l)
    { return l + "</Preset>"; };

    const struct
    {
        const char* what;
        std::vector<std::pair<int, Damage>> damages; // preset number (1-based), damage
        bool presetSurvives; // the damage spoils the file, not the preset itself
    } cases[] = {
        { "a NUL byte in a name", { { 11, nulInName } }, true },
        { "a cut tag in the middle", { { 11, cutTag } }, false },
        { "a stray '<'", { { 11, strayLessThan } }, false },
        { "an unclosed quote", { { 11, unclosedQuote } }, false },
        { "a stray end tag after an element", { { 11, strayEndTag } }, true },
        { "damage twice", { { 5, cutTag }, { 15, strayLessThan } }, false },
        { "damage at the end", { { 20, cutTag } }, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        std::string text;
        std::vector<int> damaged;

        for (int line = 0; line < lines.size(); ++line)
        {
            auto l = lines[line].toStdString();

            // Only the chosen lines are damaged. Their preset numbers are recorded so the expected
            // list can leave them out.
            for (const auto& [number, damage] : c.damages)
                if (elementLine (number) == line)
                {
                    l = damage (l);
                    damaged.push_back (number);
                }

            text += l + "\r\n";
        }

        const auto file = fileNamed ("DAMAGED.vandorium");
        ASSERT_TRUE (file.replaceWithData (text.data(), text.size()));

        BXVandoriumLibrary::LoadReport report;
        const auto rescued = BXVandoriumLibrary::rescue (file.getFullPathName(), report);
        juce::StringArray expected, got;

        for (int i = 1; i <= 20; ++i)
        {
            const auto isDamaged = std::find (damaged.begin(), damaged.end(), i) != damaged.end();

            // A damaged preset is expected only when the damage leaves its own element readable.
            if (! isDamaged || c.presetSurvives)
                expected.add (juce::String (i));
        }

        for (const auto& p : rescued.presets)
            got.add (juce::String (p.scanRate));

        EXPECT_EQ (got, expected);
        EXPECT_EQ (report.loaded, rescued.presets.size());
        EXPECT_EQ ((int) report.skipped.size() + report.loaded, 20) << "every preset element is either kept or reported";

        for (const auto& skipped : report.skipped)
            EXPECT_TRUE (skipped.reason.isNotEmpty());
    }
}

TEST_F (LibraryFileTest, RescueKeepsAPresetWhoseOnlyDamageIsItsName)
{
    // 0xFF and a NUL byte in the name, and the file cut at its very end.
    std::string text = "<Presets>\r\n\t<Preset name=\"A\xff";
    text += '\0';
    // The root is never closed, since "</Presets" lacks its '>'.
    text += "B\" data=\"" + dataOfDefaultPreset().toStdString() + "\" />\r\n</Presets";
    const auto file = fileNamed ("NAME.vandorium");
    ASSERT_TRUE (file.replaceWithData (text.data(), text.size()));

    BXVandoriumLibrary::LoadReport report;
    const auto rescued = BXVandoriumLibrary::rescue (file.getFullPathName(), report);
    ASSERT_EQ (rescued.presets.size(), 1u);
    // The 0xFF byte and the NUL each become '?'.
    EXPECT_EQ (rescued.presets[0].name, "A??B");
}

TEST_F (LibraryFileTest, ACharacterReferenceToNothingNeverCutsAName)
{
    const struct
    {
        const char* inFile;
        const char* loaded;
    } cases[] = {
        { "AB&#0;CD", "AB?CD" },
        { "AB&#x00;CD", "AB?CD" },
        { "AB&#x1;CD", "AB?CD" },
        { "AB&#65;CD", "ABACD" },
        { "&#0;", "?" },
    };

    for (const auto& c : cases)
    {
        const auto text = "<Presets><Preset name=\"" + juce::String (c.inFile) + "\" data=\"" + dataOfDefaultPreset() + "\" /></Presets>";
        ASSERT_TRUE (fileNamed ("REF.vandorium").replaceWithText (text));
        const BXVandoriumLibrary library (fileNamed ("REF.vandorium").getFullPathName(), false);
        ASSERT_EQ (library.presets.size(), 1u) << c.inFile;
        EXPECT_EQ (library.presets[0].name, c.loaded) << c.inFile;
    }
}

TEST_F (LibraryFileTest, DamagedEntriesStayInTheFileAtEverySave)
{
    // One intact preset among many whose data has one character that is not
    // Base64 (their names are intact): only REPAIR may drop them.
    const auto intact = dataOfDefaultPreset();
    // Placing '!' at index 10 spoils the Base64 while the names stay intact.
    auto bad = intact;
    bad = bad.replaceSection (10, 1, "!");
    juce::String text ("<Presets>\r\n\t<Preset name=\"GOOD\" data=\"" + intact + "\" />\r\n");

    for (int i = 0; i < 2000; ++i)
        text << "\t<Preset name=\"LOST " << i << "\" data=\"" << bad << "\" />\r\n";

    text << "<Other kind=\"future\"/></Presets>\r\n";
    ASSERT_TRUE (fileNamed ("DAMAGED.vandorium").replaceWithText (text));

    BXVandoriumLibrary library (fileNamed ("DAMAGED.vandorium").getFullPathName(), false);
    ASSERT_EQ (library.presets.size(), 1u);
    // The kept elements are the 2000 broken presets plus the Other element, 2001 in all.
    EXPECT_EQ (library.getKeptElementCount(), 2001);

    library.presets.push_back (library.presets[0]);
    library.presets.back().name = "SAVED";
    ASSERT_TRUE (library.save());

    BXVandoriumLibrary::LoadReport report;
    const BXVandoriumLibrary reloaded (fileNamed ("DAMAGED.vandorium").getFullPathName(), false, report);
    // After the save, all 2001 kept elements are still skipped on reload, in order, with the Other
    // element last.
    EXPECT_EQ (reloaded.presets.size(), 2u);
    ASSERT_EQ (report.skipped.size(), 2001u);
    EXPECT_EQ (report.skipped[0].reason, "data is not valid Base64");
    EXPECT_EQ (report.skipped[2000].tagName, "Other");

    // Each kept element as it stood, in its place among the presets.
    const auto written = fileNamed ("DAMAGED.vandorium").loadFileAsString();
    // Kept elements are written back exactly as they stood, with no space before "/>", unlike
    // written presets. They keep their place, before the preset added after the load.
    EXPECT_TRUE (written.contains ("\t<Preset name=\"LOST 1999\" data=\"" + bad + "\"/>\r\n\t<Other kind=\"future\"/>\r\n\t<Preset name=\"SAVED\""));
}

TEST_F (LibraryFileTest, ALibraryTooLargeToReadBackIsRefusedWithThatReason)
{
    auto library = libraryWith ("HUGE", {});
    ASSERT_TRUE (library.save());
    const auto before = fileNamed ("HUGE.vandorium").loadFileAsString();

    // About 206 bytes a preset: past 32 MiB.
    library.presets.resize (170000);
    EXPECT_FALSE (library.save());
    // lastWriteFailure gives the reason for the failed save, and the file keeps its previous
    // content.
    EXPECT_TRUE (lastWriteFailure().startsWith ("the library would be larger than 32 MiB")) << lastWriteFailure();
    EXPECT_EQ (fileNamed ("HUGE.vandorium").loadFileAsString(), before);
}

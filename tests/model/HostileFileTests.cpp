// Library, settings and bank files may hold anything: every one of them gets
// a clear outcome, never a hang, a crash or a read past its bytes.

#include "model/BXVandoriumLibrary.h"
#include "model/EditorSettings.h"
#include "model/SafeFileWriter.h"
#include "platform/ProcessIdentity.h"
#include "platform/SafeFileReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#if JUCE_WINDOWS
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace
{
using Problem = BXVandoriumLibrary::LoadReport::FileProblem;

std::string nested (int depth)
{
    std::string text = "<Presets>";

    for (int i = 0; i < depth; ++i)
        text += "<a>";

    for (int i = 0; i < depth; ++i)
        text += "</a>";

    return text + "</Presets>";
}

// Gives one preset element line with the name bytes put in raw, neither escaped nor checked, so a
// test can plant any byte in a name. The data attribute comes from a default preset serialised in
// memory. It is the substring from "data=" through the first "/>", which in that text closes the
// only preset element.
std::string presetLine (const std::string& nameBytes)
{
    BXVandoriumLibrary library (juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("x.vandorium").getFullPathName(), false);
    library.presets.emplace_back();
    const auto text = library.toFileBytes();
    const auto dataStart = text.find ("data=");
    return "\t<Preset name=\"" + nameBytes + "\" " + text.substr (dataStart, text.find ("/>") + 2 - dataStart) + "\r\n";
}

class HostileFileTest : public testing::Test
{
protected:
    juce::File file (const juce::String& name) const { return temp.getRoot().getChildFile (name); }

    // Deletes before creating so the file holds exactly these bytes. appendData takes its length
    // from the std::string, so embedded NUL bytes are written too.
    juce::File write (const juce::String& name, const std::string& bytes) const
    {
        const auto f = file (name);
        f.deleteFile();
        EXPECT_TRUE (f.create() && f.appendData (bytes.data(), bytes.size()));
        return f;
    }

    // Every load here goes through the constructor that fills a LoadReport, and the tests read the
    // problem kind and its text from it.
    BXVandoriumLibrary load (const juce::File& f, BXVandoriumLibrary::LoadReport& report) const
    {
        return BXVandoriumLibrary (f.getFullPathName(), false, report);
    }

    TempFolder temp;
};
} // namespace

TEST_F (HostileFileTest, DamagedLibraryFilesLoadEmptyWithAReason)
{
    // Each case pairs raw bytes with the expected problem kind and a piece of the reason text. An
    // empty reasonContains matches any text, so for the empty file and the binary noise only the
    // kind is checked. Strings built with an explicit length keep their NUL bytes.
    const struct
    {
        const char* what;
        std::string bytes;
        Problem problem;
        const char* reasonContains;
    } cases[] = {
        { "an element followed by one byte 0xFE", std::string ("<a>\xfe", 4), Problem::notWellFormed, "not well-formed" },
        { "a file that breaks off", "<Presets>\r\n\t<Preset name=\"A\" da", Problem::notWellFormed, "line 2" },
        { "26,000 nested elements", nested (26000), Problem::tooDeep, "levels deep" },
        { "two root elements", "<Presets></Presets><Presets></Presets>", Problem::notWellFormed, "more than one root" },
        { "an empty file", "", Problem::notWellFormed, "" },
        { "a root in lower case", "<presets></presets>", Problem::wrongRoot, "<Presets>" },
        { "600,000 empty elements", "<Presets>" + []
                                        { std::string e; for (int i = 0; i < 600000; ++i) e += "<a/>"; return e; }()
                                        + "</Presets>",
          Problem::tooManyElements,
          "more than 500000 elements" },
        { "binary noise", std::string ("\x00\x01\xff\xfe<\x00", 6), Problem::notWellFormed, "" },
    };

    for (const auto& c : cases)
    {
        BXVandoriumLibrary::LoadReport report;
        // Every case reuses one file name, and write deletes the previous file first.
        const auto library = load (write ("L.vandorium", c.bytes), report);
        EXPECT_TRUE (library.presets.empty()) << c.what;
        EXPECT_EQ (report.fileProblem, c.problem) << c.what;
        EXPECT_TRUE (report.fileProblemText.contains (c.reasonContains)) << c.what << ": " << report.fileProblemText;
    }
}

TEST_F (HostileFileTest, OnlyRegularFilesOfSaneSizeAreRead)
{
    const auto folder = file ("A FOLDER.vandorium");
    folder.createDirectory();

#if JUCE_WINDOWS
    // A name Windows gives to a device in every folder. (A pipe has a name
    // outside the file system that no file name can reach.)
    const auto device = file ("NUL");
#else
    const auto pipe = file ("PIPE.vandorium");
    // Opening a FIFO for reading with no writer blocks, so the loader must refuse it by its kind
    // before any read. /dev/zero never ends and must be refused the same way.
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const juce::File device ("/dev/zero");
#endif

    // Sparse: the size is what counts, not the bytes on disk.
    const auto huge = file ("HUGE.vandorium");
    huge.create();
    // 33 MiB is one MiB past the 32 MiB limit named in the reason, so the size alone decides.
    std::filesystem::resize_file (huge.getFullPathName().toStdString(), 33u * 1024 * 1024);

    const struct
    {
        juce::File file;
        Problem problem;
        const char* reason;
    } cases[] = {
        { folder, Problem::notRegularFile, "is a folder, not a file" },
#if ! JUCE_WINDOWS
        { pipe, Problem::notRegularFile, "is a pipe, not a file" },
#endif
        { device, Problem::notRegularFile, "is a device, not a file" },
        { huge, Problem::tooLarge, "larger than 32 MiB" },
        { file ("MISSING.vandorium"), Problem::missing, "does not exist" },
    };

    for (const auto& c : cases)
    {
        BXVandoriumLibrary::LoadReport report;
        EXPECT_TRUE (load (c.file, report).presets.empty()) << c.reason;
        EXPECT_EQ (report.fileProblem, c.problem) << c.reason;
        EXPECT_TRUE (report.fileProblemText.contains (c.reason)) << report.fileProblemText;
    }
}

TEST_F (HostileFileTest, ALargeFileOfAnotherKindIsRefusedFromItsFirstBytes)
{
    // 30 MiB, sparse: a picture or a song saved with the library extension.
    const auto picture = write ("PICTURE.vandorium", "GIF89a");
    std::filesystem::resize_file (picture.getFullPathName().toStdString(), 30u * 1024 * 1024);

    // The check gets the first bytes read and returns false here, since the file begins with 'G'.
    // A false answer stops the read at 4096 bytes, while without the check all 30 MiB come back.
    const auto startsWithLetter = [] (std::string_view start)
    { return start.empty() || start[0] != 'G'; };
    EXPECT_EQ (readWholeFile (picture, 32u * 1024 * 1024, startsWithLetter).bytes.size(), 4096u);
    EXPECT_EQ (readWholeFile (picture, 32u * 1024 * 1024).bytes.size(), 30u * 1024 * 1024);

    BXVandoriumLibrary::LoadReport report;
    EXPECT_TRUE (load (picture, report).presets.empty());
    EXPECT_EQ (report.fileProblem, Problem::notWellFormed);
    EXPECT_TRUE (report.fileProblemText.contains ("line 1")) << report.fileProblemText;

    // What may open a document is never taken for another kind: a byte order
    // mark and a long run of blank lines before the first tag.
    const auto blankFirst = write ("BLANK FIRST.vandorium", "\xEF\xBB\xBF" + std::string (6000, '\n') + "<Presets>\r\n" + presetLine ("KEPT") + "</Presets>\r\n");
    const auto library = load (blankFirst, report);
    ASSERT_EQ (library.presets.size(), 1u) << report.fileProblemText;
    EXPECT_EQ (library.presets[0].name, "KEPT");
}

TEST_F (HostileFileTest, PresetTagIsMatchedExactly)
{
    const auto line = presetLine ("KEPT");
    auto other = line;
    // Only the first "<Preset" changes, to lower case, and the attributes stay the same, so the
    // tag name alone decides.
    other.replace (other.find ("<Preset"), 7, "<preset");

    BXVandoriumLibrary::LoadReport report;
    const auto library = load (write ("L.vandorium", "<Presets>" + other + line + "</Presets>"), report);

    ASSERT_EQ (library.presets.size(), 1u);
    EXPECT_EQ (library.presets[0].name, "KEPT");
    // The lower-case element is not dropped silently: it appears in report.skipped under its own
    // tag name.
    ASSERT_EQ (report.skipped.size(), 1u);
    EXPECT_EQ (report.skipped[0].tagName, "preset");
}

TEST_F (HostileFileTest, NamesAreCleanedSoWhatLoadsSavesBackAndReloadsTheSame)
{
    // Each case pairs raw name bytes with the name expected after loading. Bytes that are not
    // valid text, and characters a name cannot hold, become '?'. Names are cut to 13 characters,
    // as in "?( LONG NAME ", which is exactly 13.
    const struct
    {
        std::string nameBytes;
        juce::String expected;
    } cases[] = {
        { "AB\xff\xfe"
          "CD",
          "AB??CD" },
        { "\xc3\x28 LONG NAME OVER THIRTEEN", "?( LONG NAME " },
        { "\xc4\x80"
          "BC",
          "?BC" }, // U+0100 does not fit the block's byte
        { "\xe2\x82\xac", "?" }, // the euro sign neither
        { "CAF\xc3\x89", juce::String (juce::CharPointer_UTF8 ("CAF\xc3\x89")) },
        { "A&#1;B&#x9;C", "A?B?C" }, // character references are not white space
        { "\xed\xa0\x80"
          "X",
          "???X" }, // an encoded surrogate
    };

    std::string text = "<Presets>\r\n";

    for (const auto& c : cases)
        text += presetLine (c.nameBytes);

    text += "</Presets>\r\n";

    BXVandoriumLibrary::LoadReport report;
    auto library = load (write ("NAMES.vandorium", text), report);
    ASSERT_EQ (library.presets.size(), std::size (cases));
    // Six of the seven names change. The one that is valid text and fits loads unchanged and is
    // not counted.
    EXPECT_EQ (report.namesRepaired, 6);

    for (size_t i = 0; i < std::size (cases); ++i)
        EXPECT_EQ (library.presets[i].name, cases[i].expected) << i;

    // Saving the cleaned names and loading again must give no problem, no repairs and equal
    // presets, so the cleaning holds over a round trip.
    ASSERT_TRUE (library.save());
    BXVandoriumLibrary::LoadReport again;
    const auto reloaded = load (file ("NAMES.vandorium"), again);
    EXPECT_EQ (again.fileProblem, Problem::none);
    EXPECT_EQ (again.namesRepaired, 0);
    EXPECT_EQ (reloaded.presets, library.presets);
}

TEST_F (HostileFileTest, DamagedSettingsGiveTheInitialValues)
{
    const auto settingsFile = temp.applicationData().getChildFile ("Vandorium Editor").getChildFile ("settings.xml");
    settingsFile.getParentDirectory().createDirectory();

    // Three broken documents: one too deep, one with a bad byte after the root tag, and one whose
    // root is never closed. In the last, ShowTooltips says 0 yet true is expected, so no value is
    // taken from a document that fails to parse.
    for (const auto& bytes : { nested (26000), std::string ("<Settings>\xfe", 11), std::string ("<Settings><ShowTooltips value=\"0\"/>") })
    {
        settingsFile.replaceWithData (bytes.data(), bytes.size());
        EditorSettings settings;
        settings.load (temp.folders());
        EXPECT_TRUE (settings.showTooltips);
        EXPECT_EQ (settings.currentLibraryName, "DEFAULT");
    }

    settingsFile.deleteFile();
    // A folder standing at the settings path must also give the initial values.
    settingsFile.createDirectory();
    EditorSettings settings;
    settings.load (temp.folders());
    EXPECT_TRUE (settings.showTooltips);
}

TEST_F (HostileFileTest, SettingsNamesWithBadBytesSaveBackAsValidText)
{
    const auto settingsFile = temp.applicationData().getChildFile ("Vandorium Editor").getChildFile ("settings.xml");
    settingsFile.getParentDirectory().createDirectory();
    temp.documents().getChildFile ("Vandorium Editor").getChildFile ("BASS.vandorium").create();
    const std::string bytes = "<Settings><CurrentLibraryName value=\"BASS\xff&#1;ES\"/><ShowTooltips value=\"0\"/></Settings>";
    settingsFile.replaceWithData (bytes.data(), bytes.size());

    EditorSettings settings;
    settings.load (temp.folders());
    EXPECT_EQ (settings.currentLibraryName, "BASS??ES");
    // The reload must match every stored value and keep ShowTooltips off, so repairing the name
    // loses no other setting.
    ASSERT_TRUE (settings.save());

    EditorSettings reloaded;
    reloaded.load (temp.folders());
    EXPECT_TRUE (reloaded.hasSameStoredValues (settings));
    EXPECT_FALSE (reloaded.showTooltips);
}

TEST_F (HostileFileTest, AWriteThatDoesNotReadBackKeepsTheOldFileAndNoTemporaryFile)
{
    const auto target = file ("KEEP.vandorium");
    ASSERT_TRUE (replaceFileContent (target, juce::String ("old")));

    // The third argument checks the written temporary file before it replaces the target.
    // Returning false makes the whole call fail.
    EXPECT_FALSE (replaceFileContent (target, juce::String ("new"), [] (const juce::File& written)
                                      {
                                          EXPECT_EQ (written.loadFileAsString(), "new");
                                          // The temporary file never carries the library
                                          // extension, so a "*.vandorium" listing does not pick it
                                          // up.
                                          EXPECT_FALSE (written.getFileName().endsWith (".vandorium"));
                                          return false; }));

    EXPECT_EQ (target.loadFileAsString(), "old");
    // The target is the only file left, so the rejected temporary file has been removed.
    EXPECT_EQ (temp.getRoot().getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST_F (HostileFileTest, StartUpRemovesTemporaryFilesOfDeadWritesOnly)
{
    const auto library = temp.documents().getChildFile ("Vandorium Editor");
    const auto settings = temp.applicationData().getChildFile ("Vandorium Editor");
    library.createDirectory();
    settings.createDirectory();

    // This process runs (another editor writing now looks the same); a
    // number past any system's limit never does.
    const auto stale = { library.getChildFile (".DEFAULT.vandorium.99999999-1f.vdtmp"),
                         settings.getChildFile (".settings.xml.99999999-2e.vdtmp"),
                         library.getChildFile (".DEFAULT_temp1a2b3c.vandorium"),
                         library.getChildFile (".garbage.vdtmp") };
    // In the spot where the stale names carry 99999999, this name carries the running process's
    // identity, so it must be left alone.
    const auto live = library.getChildFile (".OTHER.vandorium." + juce::String (ProcessIdentity::current()) + "-3d.vdtmp");
    // An ordinary file with "_temp" in its name, but without the leading dot, must be kept.
    const auto userFile = library.getChildFile ("MY_temp LIBRARY.vandorium");

    for (const auto& f : stale)
        f.create();

    live.create();
    userFile.create();

    // Loading the settings is what sweeps both the library folder and the settings folder.
    EditorSettings loaded;
    loaded.load (temp.folders());

    for (const auto& f : stale)
        EXPECT_FALSE (f.exists()) << f.getFileName();

    EXPECT_TRUE (live.exists());
    EXPECT_TRUE (userFile.exists());
}

TEST_F (HostileFileTest, AFileThatCouldNotBeReadIsKeptBeforeTheFirstSaveWritesOverIt)
{
    // The first preset line is intact but the file breaks off inside a second element, so a normal
    // load gives no presets.
    const std::string damaged = "<Presets>\r\n" + presetLine ("RESCUE ME") + "\t<Preset name=\"CUT";
    const auto original = write ("MINE.vandorium", damaged);

    BXVandoriumLibrary::LoadReport report;
    auto library = load (original, report);
    ASSERT_TRUE (library.presets.empty());

    // Saving over an unreadable file would lose its intact preset, so the first save keeps its
    // bytes as "MINE.vandorium.bak". The second save must not copy again.
    library.presets.emplace_back();
    ASSERT_TRUE (library.save());
    ASSERT_TRUE (library.save());

    juce::MemoryBlock kept;
    ASSERT_TRUE (file ("MINE.vandorium.bak").loadFileAsData (kept));
    EXPECT_EQ (kept.toString().toStdString(), damaged);
    EXPECT_EQ (temp.getRoot().getNumberOfChildFiles (juce::File::findFiles), 2) << "one copy, not one a save";

    BXVandoriumLibrary::LoadReport rescued;
    // rescue reads the backup and recovers the one intact preset, "RESCUE ME".
    EXPECT_EQ (BXVandoriumLibrary::rescue (file ("MINE.vandorium.bak").getFullPathName(), rescued).presets.size(), 1u);

    // A rename deletes the old file: the copy comes first there too.
    const auto other = write ("OTHER.vandorium", damaged);
    auto renamed = load (other, report);
    juce::String newName ("RENAMED");
    ASSERT_TRUE (renamed.setName (newName, temp.getRoot().getFullPathName() + "/"));
    EXPECT_TRUE (file ("OTHER.vandorium.bak").existsAsFile());
    EXPECT_FALSE (other.exists());
}

TEST_F (HostileFileTest, ARenameDeletesTheLibrarysOwnFileOnly)
{
    // Both give the name "Pads": every ".vandorium" goes from a file name.
    const auto other = write ("Pads.vandorium", presetLine ("OTHER"));
    juce::ignoreUnused (other);
    write ("Pads.vandorium.vandorium", "<Presets>" + presetLine ("MINE") + "</Presets>");

    BXVandoriumLibrary::LoadReport report;
    auto library = load (file ("Pads.vandorium.vandorium"), report);
    // The name comes from removing every ".vandorium", so both files map to "Pads".
    ASSERT_EQ (library.getName(), "Pads");
    juce::String newName ("Renamed");
    // The rename must delete the file at this library's own path. Deleting by the name would take
    // "Pads.vandorium" instead.
    ASSERT_TRUE (library.setName (newName, temp.getRoot().getFullPathName() + "/"));

    EXPECT_TRUE (file ("Pads.vandorium").existsAsFile()) << "another library's file was deleted";
    EXPECT_FALSE (file ("Pads.vandorium.vandorium").exists());
    EXPECT_TRUE (file ("Renamed.vandorium").existsAsFile());
}

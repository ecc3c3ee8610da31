/*
 * Checks how EditorSettings loads and saves its settings file against a temporary set of folders.
 * The cases cover a first start, the fallback to DEFAULT, how switches are read, the exact bytes
 * saved, zoom limits, the base64-stored library folder and a failed write. Each test gets a fresh
 * TempFolder, and SetUp first writes a one-preset EDITOR FACTORY library into its resources; a
 * first load copies that library into the library folder as DEFAULT.vandorium. load() builds a new
 * EditorSettings on each call, so every call rereads settings.xml and the folders as they now
 * stand.
 */
#include "model/BXVandoriumLibrary.h"
#include "model/Base64.h"
#include "model/EditorSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
class EditorSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        BXVandoriumLibrary factory (temp.resources().getChildFile ("EDITOR FACTORY.vandorium").getFullPathName(), false);
        factory.presets.emplace_back();
        ASSERT_TRUE (factory.save());
    }

    juce::File settingsFile() const
    {
        // The settings file sits in a Vandorium Editor folder under the temporary application data
        // folder.
        return temp.applicationData().getChildFile ("Vandorium Editor").getChildFile ("settings.xml");
    }

    void writeSettings (const juce::String& text) const
    {
        settingsFile().getParentDirectory().createDirectory();
        ASSERT_TRUE (settingsFile().replaceWithText (text));
    }

    std::unique_ptr<EditorSettings> load() const
    {
        auto settings = std::make_unique<EditorSettings>();
        settings->load (temp.folders());
        return settings;
    }

    TempFolder temp;
};
} // namespace

TEST_F (EditorSettingsTest, FirstStartCreatesFoldersAndDefaultLibrary)
{
    const auto settings = load();

    EXPECT_TRUE (settings->loaded);
    EXPECT_EQ (settings->settingsFolder, temp.applicationData().getChildFile ("Vandorium Editor").getFullPathName() + juce::File::getSeparatorString());
    EXPECT_EQ (settings->libraryFolder, temp.libraryFolder());
    EXPECT_EQ (settings->currentLibraryName, "DEFAULT");
    EXPECT_TRUE (settings->showQuickStartGuide);
    EXPECT_TRUE (settings->showTooltips);

    const juce::File defaultLibrary (temp.libraryFolder() + "DEFAULT.vandorium");
    EXPECT_TRUE (defaultLibrary.existsAsFile());
    EXPECT_EQ (defaultLibrary.loadFileAsString(), temp.resources().getChildFile ("EDITOR FACTORY.vandorium").loadFileAsString());
    // Loading alone writes no settings file.
    EXPECT_FALSE (settingsFile().exists());
}

TEST_F (EditorSettingsTest, EmptyLibraryFolderGetsTheDefaultAgain)
{
    writeSettings ("<Settings><CurrentLibraryName value=\"BASSES\"/></Settings>");
    // The first load finds the library folder empty, so it writes DEFAULT and switches to that
    // name. The second load sees a library file, and keeps BASSES because the settings file was
    // never rewritten.
    EXPECT_EQ (load()->currentLibraryName, "DEFAULT");

    // With a library file present, the remembered name stays.
    EXPECT_EQ (load()->currentLibraryName, "BASSES");
}

TEST_F (EditorSettingsTest, SwitchesReadLikeTheFrameworksBooleans)
{
    // Each case is wrapped in a Settings root with an unknown element before it. An absent
    // ShowTooltips element keeps the default true. A value of true, " yes" or 1 reads true, while
    // no, an empty value or a missing value reads false.
    const struct
    {
        const char* element;
        bool expected;
    } cases[] = {
        { "<ShowTooltips value=\"true\"/>", true },
        { "<ShowTooltips value=\" yes\"/>", true },
        { "<ShowTooltips value=\"1\"/>", true },
        { "<ShowTooltips value=\"no\"/>", false },
        { "<ShowTooltips value=\"\"/>", false },
        { "<ShowTooltips/>", false },
        { "<Other value=\"0\"/>", true },
        { "<ShowTooltips value=\"0\"/><ShowTooltips value=\"T\"/>", true },
    };

    for (const auto& c : cases)
    {
        writeSettings (juce::String ("<Settings>\n  <Unknown/>\n  ") + c.element + "\n</Settings>");
        EXPECT_EQ (load()->showTooltips, c.expected) << c.element;
    }

    // A root in the wrong case, text that is not XML, or an empty file is ignored, leaving the
    // default true.
    for (const char* ignored : { "<settings><ShowTooltips value=\"0\"/></settings>", "not xml at all", "" })
    {
        writeSettings (ignored);
        EXPECT_TRUE (load()->showTooltips) << ignored;
    }
}

TEST_F (EditorSettingsTest, SavesSixLinesAndReadsThemBack)
{
    auto settings = load();
    settings->showQuickStartGuide = false;
    settings->currentLibraryName = "Drums & <Bass>";
    ASSERT_TRUE (settings->save());

    juce::MemoryBlock bytes;
    settingsFile().loadFileAsData (bytes);
    const auto text = bytes.toString();
    // The library folder is stored as the base64 of its UTF-8 bytes.
    const auto folderBase64 = base64Encode (temp.libraryFolder().toRawUTF8(), std::strlen (temp.libraryFolder().toRawUTF8()));

    // Lines end in CRLF and are indented with a tab. Switches are written as 0 or 1, the name has
    // &, < and > escaped, and no Zoom line appears while zoomPercent is 0.
    EXPECT_EQ (text,
               "<Settings>\r\n"
               "\t<LibraryFilePath value=\""
                   + folderBase64 + "\" />\r\n"
                                    "\t<ShowQuickStartGuide value=\"0\" />\r\n"
                                    "\t<ShowTooltips value=\"1\" />\r\n"
                                    "\t<CurrentLibraryName value=\"Drums &amp; &lt;Bass&gt;\" />\r\n"
                                    "</Settings>\r\n");

    const auto reloaded = load();
    EXPECT_FALSE (reloaded->showQuickStartGuide);
    EXPECT_TRUE (reloaded->showTooltips);
    EXPECT_EQ (reloaded->currentLibraryName, "Drums & <Bass>");
}

TEST_F (EditorSettingsTest, ZoomIsStoredOnlyOnceChosenAndOnlyAWholePercentageInRangeIsRead)
{
    auto settings = load();
    // Zero means no zoom has been chosen, and save then writes no Zoom element.
    EXPECT_EQ (settings->zoomPercent, 0);
    ASSERT_TRUE (settings->save());
    EXPECT_FALSE (settingsFile().loadFileAsString().contains ("Zoom"));

    settings->zoomPercent = 150;
    ASSERT_TRUE (settings->save());
    EXPECT_TRUE (settingsFile().loadFileAsString().contains ("\t<Zoom value=\"150\" />\r\n"));
    EXPECT_EQ (load()->zoomPercent, 150);

    const struct
    {
        const char* value;
        int expected;
    } cases[] = {
        { "200", 200 },
        { " 75 ", 75 },
        { "25", 25 },
        { "400", 400 },
        { "24", 0 },
        { "401", 0 },
        { "-150", 0 },
        { "1.5", 0 },
        { "150%", 0 },
        { "", 0 },
        { "99999999999999", 0 },
    };

    for (const auto& c : cases)
    {
        writeSettings (juce::String ("<Settings><Zoom value=\"") + c.value + "\"/></Settings>");
        EXPECT_EQ (load()->zoomPercent, c.expected) << c.value;
    }
}

TEST_F (EditorSettingsTest, LibraryFolderPathSurvivesAndBadOnesFallBack)
{
    // A non-ASCII folder name, ending in a separator, must survive both base64 and a save.
    const auto elsewhere = temp.getRoot().getChildFile (juce::CharPointer_UTF8 ("Bibliothèque ☃")).getFullPathName() + juce::File::getSeparatorString();
    const auto encoded = base64Encode (elsewhere.toRawUTF8(), std::strlen (elsewhere.toRawUTF8()));

    writeSettings ("<Settings><LibraryFilePath value=\"" + encoded + "\"/></Settings>");
    auto settings = load();
    EXPECT_EQ (settings->libraryFolder, elsewhere);
    ASSERT_TRUE (settings->save());
    EXPECT_EQ (load()->libraryFolder, elsewhere);

    // An empty value, undecodable text and a decodable relative path all fall back to the default
    // library folder.
    for (const char* bad : { "", "abc", "@@@@", "cmVsYXRpdmU=" /* "relative" */ })
    {
        writeSettings (juce::String ("<Settings><LibraryFilePath value=\"") + bad + "\"/></Settings>");
        EXPECT_EQ (load()->libraryFolder, temp.libraryFolder()) << bad;
    }
}

TEST_F (EditorSettingsTest, UnwritableSettingsFileIsReported)
{
    auto settings = load();
    // With a folder in the file's place, the write cannot succeed and save returns false.
    settingsFile().createDirectory(); // a folder in the file's place
    EXPECT_FALSE (settings->save());
}

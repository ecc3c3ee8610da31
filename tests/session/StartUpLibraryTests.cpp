// What a start finds in the library folder, and what the user is told.

#include "session/LibraryCatalogue.h"
#include "session/StartUpLibrary.h"
#include "support/BuiltFiles.h"
#include "support/SessionTestRig.h"

#include <gtest/gtest.h>

namespace
{
// A settings object loaded from a temporary folder, with no editor session, so
// StartUpLibrary::choose can be tried on whatever each test leaves in the library folder.
struct StartRig
{
    StartRig() { settings.load (temp.folders()); }

    // The path is joined as a string, so libraryFolder must end with a separator, as the
    // folder-that-is-a-file case does by adding one.
    juce::File libraryFile (const juce::String& name) const { return juce::File (settings.libraryFolder + name + ".vandorium"); }

    void makeLibrary (const juce::String& name, int presets)
    {
        BXVandoriumLibrary library (libraryFile (name).getFullPathName(), false);
        // resize fills the library with default presets; the tests only count them, for example 3
        // for DEFAULT.
        library.presets.resize ((size_t) presets);
        ASSERT_TRUE (library.save());
    }

    // Each notice becomes one "title: text" line, so a case can match the start of the first
    // notice, for example "Error: The library 'MINE' ...".
    juce::String notices (const StartUpLibrary& start) const
    {
        juce::StringArray texts;

        for (const auto& notice : start.notices)
            texts.add (notice.title + ": " + notice.text);

        return texts.joinIntoString ("\n");
    }

    TempFolder temp;
    EditorSettings settings;
};
} // namespace

TEST (StartUpLibrary, ARememberedLibraryThatIsGoneIsNamedAndAUserLibraryStandsIn)
{
    StartRig rig;
    rig.makeLibrary ("DEFAULT", 3);
    // The remembered name points to no file: choose falls back to DEFAULT, says why in a notice
    // and rewrites the remembered name.
    rig.settings.currentLibraryName = "RENAMED BEFORE A KILL";

    const auto start = StartUpLibrary::choose (rig.settings);
    EXPECT_EQ (start.library.getName(), "DEFAULT");
    EXPECT_FALSE (start.library.isFactory);
    EXPECT_EQ (start.library.presets.size(), 3u);
    EXPECT_TRUE (rig.notices (start).contains ("'RENAMED BEFORE A KILL' that was open last time is not in the library folder")) << rig.notices (start);
    EXPECT_EQ (rig.settings.currentLibraryName, "DEFAULT");

    // Without any user library, an empty DEFAULT is made: saving works.
    rig.libraryFile ("DEFAULT").deleteFile();
    // With no user library at all, choose creates the DEFAULT file on disk rather than return one
    // that exists only in memory.
    rig.settings.currentLibraryName = "GONE";
    const auto fresh = StartUpLibrary::choose (rig.settings);
    EXPECT_EQ (fresh.library.getName(), "DEFAULT");
    EXPECT_FALSE (fresh.library.isFactory);
    EXPECT_TRUE (rig.libraryFile ("DEFAULT").existsAsFile());
}

TEST (StartUpLibrary, UnusableLibrariesAndFoldersAreNamedWithTheirReason)
{
    const struct
    {
        const char* what;
        // Each case breaks the library, or its folder, in its own way before choose runs.
        std::function<void (StartRig&)> prepare;
        const char* expectedNotice;
    } cases[] = {
        { "a folder in the library's place", [] (StartRig& r)
          { r.libraryFile ("MINE").createDirectory(); },
          "Error: The library 'MINE' cannot be read: its file is a folder, not a file" },
        { "garbage", [] (StartRig& r)
          { r.libraryFile ("MINE").replaceWithText (juce::String::repeatedString ("garbage ", 4096)); },
          "Error: The library 'MINE' cannot be read: its file is not" },
        { "damaged entries", [] (StartRig& r)
          { r.libraryFile ("MINE").replaceWithText ("<Presets><Preset name=\"A\" data=\"!!!!\"/><Preset name=\"B\" data=\"####\"/></Presets>"); },
          "Error: The library 'MINE' holds 2 entries the editor cannot read" },
        { "a library folder that is a file", [] (StartRig& r)
          {
              // A plain file is given as the library folder, with a separator added, so every
              // library path lies below a file.
              const auto file = r.temp.getRoot().getChildFile ("plain file");
              file.replaceWithText ("x");
              r.settings.libraryFolder = file.getFullPathName() + juce::File::getSeparatorString();
          },
          "Error: The library folder " },
    };

    for (const auto& c : cases)
    {
        // A fresh rig for each case keeps one case's damage out of the next.
        StartRig rig;
        rig.settings.currentLibraryName = "MINE";
        c.prepare (rig);

        const auto start = StartUpLibrary::choose (rig.settings);
        // startsWith checks only the first notice; any notices after it are not compared.
        EXPECT_TRUE (rig.notices (start).startsWith (c.expectedNotice)) << c.what << ": " << rig.notices (start);
    }
}

TEST (StartUpLibrary, AnUnreadableCurrentLibraryIsNeverSavedOver)
{
    SessionTestRig rig;
    const juce::File file (rig.settings.libraryFolder + "BROKEN.vandorium");
    // 8 characters repeated 100000 times make 800000 characters that do not read as a library.
    const auto garbage = juce::String::repeatedString ("\x01garbage", 100000);
    file.replaceWithText (garbage);
    rig.session->setCurrentLibrary (BXVandoriumLibrary (file.getFullPathName(), false));

    rig.dialogs.texts.push_back (juce::String ("NEW"));
    // The save is refused before the name prompt, with a notice naming the reason; the file keeps
    // every byte and no .bak copy is made beside it.
    rig.session->savePreset();

    const auto notices = rig.dialogs.ofKind ("notice");
    ASSERT_EQ (notices.size(), 1u);
    EXPECT_TRUE (notices[0].message.startsWith ("The library 'BROKEN' could not be read: its file ")) << notices[0].message;
    EXPECT_FALSE (notices[0].message.contains ("factory"));
    EXPECT_TRUE (rig.dialogs.ofKind ("prompt").empty());
    EXPECT_EQ (file.loadFileAsString(), garbage);
    EXPECT_FALSE (file.getSiblingFile ("BROKEN.vandorium.bak").exists());
}

TEST (StartUpLibrary, ALibraryDeletedByAKilledEditorComesBack)
{
    StartRig rig;
    rig.makeLibrary ("DOOMED", 5);
    rig.makeLibrary ("OTHER", 1);
    rig.settings.currentLibraryName = "DOOMED";

    juce::ChildProcess child;
    // The child deletes DOOMED and writes "deleted" (7 bytes) only when the file is gone; it then
    // keeps running, as an editor that can still undo the delete.
    ASSERT_TRUE (child.start (juce::StringArray { builtFile (VANDORIUM_SAVE_LOOP_PATH).getFullPathName(), "--delete", rig.libraryFile ("DOOMED").getFullPathName() }, juce::ChildProcess::wantStdOut));
    char said[8] = {};
    ASSERT_EQ (child.readProcessOutput (said, 7), 7);
    ASSERT_EQ (juce::String (said, 7), "deleted");
    ASSERT_FALSE (rig.libraryFile ("DOOMED").exists());

    // While its editor runs, the library stays aside (it may still be undone).
    EXPECT_TRUE (StartUpLibrary::restoreKeptAside (juce::File (rig.settings.libraryFolder)).isEmpty());

    // Killing the child leaves the delete half done, as an editor stopped in the middle of it.
    child.kill();
    child.waitForProcessToFinish (5000);

    // choose brings DOOMED back with all 5 presets and says what happened.
    const auto start = StartUpLibrary::choose (rig.settings);
    EXPECT_EQ (start.library.getName(), "DOOMED");
    EXPECT_EQ (start.library.presets.size(), 5u);
    EXPECT_TRUE (rig.notices (start).contains ("'DOOMED' was being deleted when the editor last stopped")) << rig.notices (start);
    // Only DOOMED and OTHER are left in the folder: nothing that was kept aside stays behind.
    EXPECT_EQ (juce::File (rig.settings.libraryFolder).getNumberOfChildFiles (juce::File::findFiles, "*"), 2);
}

TEST (StartUpLibrary, TheRememberedNameFollowsARenameAtOnce)
{
    SessionTestRig rig;
    rig.useLibrary ("OLD NAME", SessionTestRig::presetsNamed ("P", 2));

    // A catalogue over the same folders passes each rename on to the session, which updates the
    // remembered name.
    LibraryCatalogue catalogue (rig.settings.libraryFolder, rig.settings.getResourceFolder());
    catalogue.onRenamed = [&rig] (const juce::String& oldName, const juce::String& newName)
    { rig.session->libraryRenamed (oldName, newName); };
    ASSERT_TRUE (catalogue.renameLibrary (catalogue.rowOf ("OLD NAME"), "NEW NAME").done);

    // What a start after a kill reads.
    EditorSettings afterKill;
    // Settings read back from disk show the new name, so it was stored at the rename and not only
    // later.
    afterKill.load (rig.temp.folders());
    EXPECT_EQ (afterKill.currentLibraryName, "NEW NAME");
}

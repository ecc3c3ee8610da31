/*
 * Checks LibraryDrops::decide, which turns a drag of a preset or library onto a row into either a
 * refusal or a confirmation question. It also checks LibraryDrops::apply, which writes the merge
 * and records it in a LibraryHistory, and that history's undo of merges, renames and deletions.
 * Each test starts with two factory libraries of F1 and F2, user library A (A1, A2) at row 3 and B
 * (B1 to B3) at row 4, with 'ALL' at row 0. Results are read back from the files, and undo runs
 * newest first.
 */
#include "session/LibraryDrops.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
using LibraryDrops::Kind;

// Fixture whose catalogue is rebuilt with each SetUp, so startAgain gives a catalogue that matches
// the fresh files.
class LibraryDropsTest : public testing::Test
{
protected:
    // Also run by startAgain: it rewrites every library file and replaces the catalogue.
    void SetUp() override
    {
        juce::File (temp.libraryFolder()).createDirectory();

        // Both factory libraries hold presets named F1 and F2, so a factory merge adds 'F1', 'F2'.
        for (auto* factory : { "EDITOR FACTORY", "VANDORIUM FACTORY" })
            write (temp.resources().getChildFile (juce::String (factory) + ".vandorium").getFullPathName(), "F", 2);

        write (temp.libraryFolder() + "A.vandorium", "A", 2); // row 3
        write (temp.libraryFolder() + "B.vandorium", "B", 3); // row 4
        catalogue = std::make_unique<LibraryCatalogue> (temp.libraryFolder(), temp.resources());
    }

    // Static, so a test can also write a file straight to disk without going through the
    // catalogue, as the later 'A' does.
    static void write (const juce::String& path, const juce::String& prefix, int count)
    {
        BXVandoriumLibrary library (path, false);

        for (int i = 0; i < count; ++i)
        {
            BXVandoriumPreset p;
            p.name = prefix + juce::String (i + 1);
            library.presets.push_back (p);
        }

        ASSERT_TRUE (library.save());
    }

    /** A fresh library folder: A and B only. */
    void startAgain()
    {
        // Deletes only the user folder, including any files kept aside as '.deleted-'; SetUp then
        // writes everything again.
        juce::File (temp.libraryFolder()).deleteRecursively();
        SetUp();
    }

    // Reads the file anew on each call, so it shows what was written to disk, not the catalogue's
    // copy in memory.
    juce::StringArray namesOnDisk (const juce::String& library) const
    {
        juce::StringArray names;

        for (const auto& p : BXVandoriumLibrary (temp.libraryFolder() + library + ".vandorium", false).presets)
            names.add (p.name);

        return names;
    }

    TempFolder temp;
    std::unique_ptr<LibraryCatalogue> catalogue;
};
} // namespace

// Each case fails exactly one check, the earliest in decide's order. Valid rows run 0 to 4, so
// targets -1, 5 and 9 are outside them.
TEST_F (LibraryDropsTest, EveryRefusalInItsCheckOrder)
{
    const struct
    {
        Kind kind;
        int selected, dragged, target;
        const char* refusal;
    } cases[] = {
        { Kind::presetOntoLibrary, 3, 0, -1, "You must drop a preset on a library" },
        { Kind::presetOntoLibrary, 3, 0, 5, "You must drop a preset on a library" },
        { Kind::presetOntoLibrary, 3, 0, 0, "You can't add a preset to 'ALL'" },
        { Kind::presetOntoLibrary, 3, 0, 1, "You can't add a preset to a factory library" },
        { Kind::presetOntoLibrary, 3, 0, 2, "You can't add a preset to a factory library" },
        { Kind::presetOntoLibrary, 3, 0, 3, "You can't add a preset from a library to the same library" },
        { Kind::libraryOntoLibrary, 3, -1, -1, "You can't add a library to itself" }, // before the target row
        { Kind::libraryOntoLibrary, 3, 3, 3, "You can't add a library to itself" },
        { Kind::libraryOntoLibrary, 3, 3, 9, "You must drop a library on another library" },
        { Kind::libraryOntoLibrary, 3, 3, 0, "You can't add a library to 'ALL'" },
        { Kind::libraryOntoLibrary, 3, 3, 2, "You can't add a library to a factory library" },
        { Kind::libraryOntoPresets, 3, 3, -1, "You can't add a library to itself" },
        { Kind::libraryOntoPresets, 0, 0, -1, "You can't add a library to 'ALL'" },
        { Kind::libraryOntoPresets, 1, 1, -1, "You can't add a library to a factory library" },
    };

    for (const auto& c : cases)
    {
        // selected is the row whose presets are listed, dragged is the dragged row, and target is
        // the drop row; cases where the target is unused pass -1.
        const auto decision = LibraryDrops::decide (c.kind, c.selected, c.dragged, c.target, *catalogue);
        EXPECT_EQ (decision.refusal, c.refusal) << (int) c.kind << " " << c.selected << " " << c.dragged << " " << c.target;
        // A refused drop carries no question to ask.
        EXPECT_TRUE (decision.question.isEmpty());
    }
}

TEST_F (LibraryDropsTest, MergesAskThenWriteAndUndoTakesThemBackNewestFirst)
{
    LibraryHistory undo;

    // A preset of "ALL" (row 0 selected) onto A.
    auto decision = LibraryDrops::decide (Kind::presetOntoLibrary, 0, 5, 3, *catalogue);
    // Within 'ALL' the presets run F1, F2, F1, F2, A1, A2, so index 5 is A2.
    EXPECT_EQ (decision.question, "Are you sure to add the preset\n'A2'\nto the library\n'A' ?");
    EXPECT_TRUE (LibraryDrops::apply (decision, *catalogue, undo).done);
    EXPECT_EQ (namesOnDisk ("A"), (juce::StringArray { "A1", "A2", "A2" }));

    // "ALL" onto B: every preset of every other library, B's own included.
    decision = LibraryDrops::decide (Kind::libraryOntoLibrary, 0, 0, 4, *catalogue);
    EXPECT_EQ (decision.question, "Are you sure to add the content of library\n'ALL'\nto the library\n'B' ?");
    EXPECT_TRUE (LibraryDrops::apply (decision, *catalogue, undo).done);
    // B's three presets are counted twice: once as B's own and once inside 'ALL'.
    EXPECT_EQ (namesOnDisk ("B").size(), 3 + (2 + 2 + 3 + 3)); // "ALL" holds the first merge

    // The record is the library of the last merge. (A drop answered "NO"
    // is the manager's business: see the library manager's tests.)
    ASSERT_TRUE (undo.hasRecord());
    // newest() returns a variant. The merge record keeps the library as it was before the merge,
    // here B.
    EXPECT_EQ (std::get<LibraryHistory::Merge> (undo.newest()).before.getName(), "B");

    // Undo takes back the second merge, then the first, then nothing.
    EXPECT_TRUE (undo.undo (*catalogue).done);
    // Only B is restored; A keeps the first merge until the next undo.
    EXPECT_EQ (namesOnDisk ("B"), (juce::StringArray { "B1", "B2", "B3" }));
    EXPECT_EQ (namesOnDisk ("A"), (juce::StringArray { "A1", "A2", "A2" }));
    EXPECT_TRUE (undo.undo (*catalogue).done);
    EXPECT_EQ (namesOnDisk ("A"), (juce::StringArray { "A1", "A2" }));
    // With no record left, undo fails and says so.
    EXPECT_EQ (undo.undo (*catalogue).error, "Nothing to undo");

    // A library onto the presets list of another one merges too.
    decision = LibraryDrops::decide (Kind::libraryOntoPresets, 4, 1, -1, *catalogue);
    // The target is the selected row 4 (B). The dragged row 1 is a factory library, whose F1 and
    // F2 are appended.
    EXPECT_TRUE (LibraryDrops::apply (decision, *catalogue, undo).done);
    EXPECT_EQ (namesOnDisk ("B"), (juce::StringArray { "B1", "B2", "B3", "F1", "F2" }));
}

TEST_F (LibraryDropsTest, UndoWritesOnlyTheLibraryItChanged)
{
    // A merge onto a library, then that library is changed behind the
    // record: deleted and replaced by another under its name, renamed, or
    // changed again. Each time the undo says so and writes nothing.
    const struct
    {
        const char* what;
        std::function<void (LibraryCatalogue&)> change;
        const char* refusal;
    } cases[] = {
        { "deleted, another renamed to its name",
          [] (LibraryCatalogue& c)
          {
              // B is removed and A takes its name, so 'B' now exists but is a different library.
              ASSERT_TRUE (c.deleteLibrary (c.rowOf ("B")).done);
              ASSERT_TRUE (c.renameLibrary (c.rowOf ("A"), "B").done);
          },
          "was deleted, renamed or replaced since the merge" },
        { "deleted and made again", [] (LibraryCatalogue& c)
          {
              ASSERT_TRUE (c.deleteLibrary (c.rowOf ("B")).done);
              ASSERT_TRUE (c.createLibrary ("B").done);
          },
          "was deleted, renamed or replaced since the merge" },
        { "renamed", [] (LibraryCatalogue& c)
          { ASSERT_TRUE (c.renameLibrary (c.rowOf ("B"), "C").done); },
          "was deleted, renamed or replaced since the merge" },
        { "changed again", [] (LibraryCatalogue& c)
          {
              // B is changed in memory and saved, so the file no longer matches what the merge
              // wrote.
              auto& b = c.getLibrary ((size_t) c.rowOf ("B"));
              b.presets.pop_back();
              ASSERT_TRUE (b.save());
          },
          "has changed since the merge" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case starts from fresh A and B files, so no earlier case's change carries over.
        startAgain();
        LibraryHistory undo;
        // A (row 3) is merged onto B (row 4).
        const auto decision = LibraryDrops::decide (Kind::libraryOntoLibrary, 3, 3, 4, *catalogue); // A onto B
        ASSERT_TRUE (LibraryDrops::apply (decision, *catalogue, undo).done);

        c.change (*catalogue);
        // The disk state is taken after the change, to show that the refused undo writes nothing.
        const auto onDiskBefore = std::pair { namesOnDisk ("A"), namesOnDisk ("B") };

        // refusal() only reports the reason; undo() then fails with an error that starts with the
        // library's name.
        EXPECT_TRUE (undo.refusal (*catalogue).contains (c.refusal)) << undo.refusal (*catalogue);
        const auto outcome = undo.undo (*catalogue);
        EXPECT_FALSE (outcome.done);
        EXPECT_TRUE (outcome.error.startsWith ("The library 'B' ")) << outcome.error;
        EXPECT_EQ (std::pair (namesOnDisk ("A"), namesOnDisk ("B")), onDiskBefore) << "the undo wrote a file";
        // The record is kept, so the undo can be tried again later.
        EXPECT_TRUE (undo.hasRecord());
    }

    // Untouched since, the same library is found again after the folder is re-read.
    startAgain();
    LibraryHistory undo;
    ASSERT_TRUE (LibraryDrops::apply (LibraryDrops::decide (Kind::libraryOntoLibrary, 3, 3, 4, *catalogue), *catalogue, undo).done);
    // reload rebuilds the catalogue from disk; the untouched B must still match its record.
    catalogue->reload();
    EXPECT_TRUE (undo.refusal (*catalogue).isEmpty()) << undo.refusal (*catalogue);
    EXPECT_TRUE (undo.undo (*catalogue).done);
    EXPECT_EQ (namesOnDisk ("B"), (juce::StringArray { "B1", "B2", "B3" }));
}

TEST_F (LibraryDropsTest, MergesRenamesAndDeletionsAreUndoneInOrder)
{
    LibraryHistory history;
    // Counts the files set aside in the library folder with a '.deleted-' name.
    const auto keptFiles = [this]
    { return juce::File (temp.libraryFolder()).findChildFiles (juce::File::findFiles, false, "*.deleted-*").size(); };

    // A onto B; B renamed to BASS; BASS deleted.
    ASSERT_TRUE (LibraryDrops::apply (LibraryDrops::decide (Kind::libraryOntoLibrary, 3, 3, 4, *catalogue), *catalogue, history).done);
    // B's identity is taken before the rename, so the Rename record can tie the old library to the
    // new one.
    const auto before = catalogue->identityOf (catalogue->rowOf ("B"));
    ASSERT_TRUE (catalogue->renameLibrary (catalogue->rowOf ("B"), "BASS").done);
    // A rename made straight on the catalogue is added to the history by hand.
    // history.deleteLibrary records its own deletion.
    history.keep (LibraryHistory::Rename { before, catalogue->identityOf (catalogue->rowOf ("BASS")), "B", "BASS" });
    ASSERT_TRUE (history.deleteLibrary (*catalogue, catalogue->rowOf ("BASS")).done);
    EXPECT_EQ (catalogue->rowOf ("BASS"), -1);
    EXPECT_FALSE (juce::File (temp.libraryFolder() + "BASS.vandorium").exists());
    EXPECT_EQ (keptFiles(), 1) << "the deleted file is kept aside";
    // A catalogue built anew from disk does not list the kept file either.
    EXPECT_EQ (LibraryCatalogue (temp.libraryFolder(), temp.resources()).rowOf ("BASS"), -1) << "and not listed";

    // The deletion undone: BASS is back with the merged presets.
    auto outcome = history.undo (*catalogue);
    ASSERT_TRUE (outcome.done) << outcome.error;
    // The undo's selectedRow points at the restored library.
    EXPECT_EQ (outcome.selectedRow, catalogue->rowOf ("BASS"));
    // B's own presets followed by A1 and A2 from the merge.
    EXPECT_EQ (namesOnDisk ("BASS"), (juce::StringArray { "B1", "B2", "B3", "A1", "A2" }));

    // The rename undone: B again; then the merge, on the same library.
    ASSERT_TRUE (history.undo (*catalogue).done);
    EXPECT_EQ (catalogue->rowOf ("BASS"), -1);
    ASSERT_TRUE (history.undo (*catalogue).done);
    EXPECT_EQ (namesOnDisk ("B"), (juce::StringArray { "B1", "B2", "B3" }));
    // All three steps were undone, so no record is left.
    EXPECT_FALSE (history.hasRecord());

    // A deletion whose name was taken again since is refused; the kept
    // file goes with the history.
    {
        // A separate history inside a block, so the kept file's fate can be checked once it ends.
        LibraryHistory later;
        ASSERT_TRUE (later.deleteLibrary (*catalogue, catalogue->rowOf ("A")).done);
        // A new 'A' is written straight to disk and the catalogue reloaded, so the name is taken
        // again.
        write (temp.libraryFolder() + "A.vandorium", "NEW", 1);
        catalogue->reload();
        EXPECT_EQ (later.undo (*catalogue).error, "A library called 'A' exists now: nothing was undone.");
        EXPECT_EQ (namesOnDisk ("A"), juce::StringArray ("NEW1"));
        // The kept file is still there while `later` exists.
        EXPECT_EQ (keptFiles(), 1);
    }

    // Checked after the block has ended and `later` no longer exists.
    EXPECT_EQ (keptFiles(), 0);
}

TEST_F (LibraryDropsTest, AMergeThatCannotBeWrittenChangesNothingAndSaysSo)
{
    LibraryHistory undo;
    juce::File (temp.libraryFolder() + "A.vandorium").deleteFile();
    // With a folder in A's place, writing A must fail.
    juce::File (temp.libraryFolder() + "A.vandorium").createDirectory(); // the file's place is taken

    // B (row 4) onto A (row 3).
    const auto decision = LibraryDrops::decide (Kind::libraryOntoLibrary, 4, 4, 3, *catalogue);
    const auto outcome = LibraryDrops::apply (decision, *catalogue, undo);
    EXPECT_FALSE (outcome.done);
    EXPECT_TRUE (outcome.error.contains ("could not be written"));
    // A's copy in memory still has its 2 presets, and no record was kept for the failed merge.
    EXPECT_EQ (catalogue->getLibrary (3).presets.size(), 2u);
    EXPECT_FALSE (undo.hasRecord());
}

TEST_F (LibraryDropsTest, TheUndoQuestionNamesTheStepItUndoes)
{
    LibraryHistory history;
    // An empty history has no question.
    EXPECT_EQ (history.question(), "");

    // A preset of A onto B, all of A onto B, B renamed to BASS, BASS deleted.
    ASSERT_TRUE (LibraryDrops::apply (LibraryDrops::decide (Kind::presetOntoLibrary, 3, 1, 4, *catalogue), *catalogue, history).done);
    ASSERT_TRUE (LibraryDrops::apply (LibraryDrops::decide (Kind::libraryOntoLibrary, 3, 3, 4, *catalogue), *catalogue, history).done);
    const auto before = catalogue->identityOf (catalogue->rowOf ("B"));
    ASSERT_TRUE (catalogue->renameLibrary (catalogue->rowOf ("B"), "BASS").done);
    history.keep (LibraryHistory::Rename { before, catalogue->identityOf (catalogue->rowOf ("BASS")), "B", "BASS" });
    ASSERT_TRUE (history.deleteLibrary (*catalogue, catalogue->rowOf ("BASS")).done);

    // The questions come newest first. The whole-library merge names its count, the 2 presets of
    // A.
    for (auto* question : { "Undo the deletion of library 'BASS'?",
                            "Undo the renaming of library 'B' to 'BASS'?",
                            "Undo the addition of 2 presets to library 'B'?",
                            "Undo the addition of preset 'A2' to library 'B'?" })
    {
        EXPECT_EQ (history.question(), question);
        // Each undo removes one step, so the next question names the step before it.
        ASSERT_TRUE (history.undo (*catalogue).done) << question;
    }

    EXPECT_FALSE (history.hasRecord());
}

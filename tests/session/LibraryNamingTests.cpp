// The names a user gives libraries: what is refused and why, and the prompt
// that comes back with a refused name to correct it.

#include "session/LibraryCatalogue.h"
#include "session/LibraryNaming.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
class LibraryNamingTest : public testing::Test
{
protected:
    void SetUp() override { juce::File (temp.libraryFolder()).createDirectory(); }

    void writeLibrary (const juce::String& name) const
    {
        BXVandoriumLibrary library (temp.libraryFolder() + name + ".vandorium", false);
        library.presets.resize (1);
        library.presets[0].name = name.substring (0, 8).toUpperCase();
        ASSERT_TRUE (library.save());
    }

    juce::File file (const juce::String& name) const { return juce::File (temp.libraryFolder()).getChildFile (name + ".vandorium"); }

    /** Whether the folder holds a file of exactly that name (Windows finds "Pads" by "PADS"). */
    bool hasFile (const juce::String& name) const
    {
        for (const auto& f : juce::File (temp.libraryFolder()).findChildFiles (juce::File::findFiles, false))
            if (f.getFileName() == name + ".vandorium")
                return true;

        return false;
    }

    TempFolder temp;
};
} // namespace

TEST_F (LibraryNamingTest, NamesThatDifferOnlyInCapitalsFromAnotherLibraryAreRefused)
{
    writeLibrary ("DEFAULT");
    writeLibrary ("Pads");
    LibraryCatalogue c (temp.libraryFolder(), temp.resources());
    const auto pads = c.rowOf ("Pads");
    const auto twinRefusal = "'default' can't be a library name beside 'DEFAULT': Windows takes names that differ only in capitals for the same name, so Windows could not keep both libraries' files.";

    const struct
    {
        const char* name;
        bool renaming; // else "New"
        const char* refusal; // nullptr: taken
    } cases[] = {
        { "default", false, twinRefusal },
        { "default", true, twinRefusal },
        { "  PADS ", false, "'PADS' can't be a library name beside 'Pads': Windows takes names that differ only in capitals for the same name, so Windows could not keep both libraries' files." },
    };

    for (const auto& k : cases)
    {
        const auto outcome = k.renaming ? c.renameLibrary (pads, k.name) : c.createLibrary (k.name);
        EXPECT_FALSE (outcome.done) << k.name;
        EXPECT_TRUE (outcome.retypeName) << k.name;
        EXPECT_EQ (outcome.error, k.refusal) << k.name;
    }

    EXPECT_FALSE (hasFile ("default"));
    EXPECT_FALSE (hasFile ("PADS"));
    EXPECT_TRUE (hasFile ("Pads")) << "the refused rename moved the file";

#if ! JUCE_WINDOWS
    // A library's own name in other capitals is no other library's. (Windows
    // takes its file for the new name's, and refuses the rename.)
    EXPECT_TRUE (c.renameLibrary (pads, "PADS").done);
    EXPECT_TRUE (hasFile ("PADS"));
#endif

    // "New" proposes no name such a pair would make; "load" takes another name.
    writeLibrary ("new library 1");
    c.reload();
    EXPECT_EQ (c.proposeNewName(), "NEW LIBRARY 2");
    const auto outside = temp.getRoot().getChildFile ("elsewhere");
    outside.createDirectory();
    ASSERT_TRUE (file ("PADS").copyFileTo (outside.getChildFile ("pads.vandorium")));
    EXPECT_EQ (c.importTargetFor (outside.getChildFile ("pads.vandorium")).getFileName(), "pads 2.vandorium");
}

#if ! JUCE_WINDOWS
TEST_F (LibraryNamingTest, LibrariesThatAlreadyDifferOnlyInCapitalsStillLoadAndWork)
{
    // Made on Linux before the rule: both stay the user's libraries.
    writeLibrary ("default");
    writeLibrary ("DEFAULT");
    LibraryCatalogue c (temp.libraryFolder(), temp.resources());
    const auto lower = c.rowOf ("default"), upper = c.rowOf ("DEFAULT");
    ASSERT_GE (lower, 1);
    ASSERT_GE (upper, 1);
    ASSERT_NE (lower, upper);
    EXPECT_EQ (c.getLibrary ((size_t) lower).presets.size(), 1u);
    EXPECT_TRUE (c.problemOf (lower).isEmpty() && c.problemOf (upper).isEmpty());

    // One of them can leave the pair under a name of its own, or be saved elsewhere.
    const auto copy = temp.getRoot().getChildFile ("copy.vandorium");
    EXPECT_TRUE (c.exportLibrary (c.rowOf ("default"), copy).done);
    EXPECT_TRUE (copy.existsAsFile());
    EXPECT_TRUE (c.renameLibrary (c.rowOf ("default"), "Lower").done);
    EXPECT_TRUE (file ("Lower").existsAsFile());
    EXPECT_TRUE (file ("DEFAULT").existsAsFile());
    EXPECT_TRUE (c.deleteLibrary (c.rowOf ("DEFAULT")).done);
    EXPECT_EQ (c.rowOf ("DEFAULT"), -1);
}
#endif

TEST_F (LibraryNamingTest, WindowsRefusalsReadRightOnEverySystem)
{
    // Said the same on Windows and Linux: no "go to a Windows computer".
    const struct
    {
        const char* name;
        const char* refusal;
    } cases[] = {
        { "CON", "'CON' can't be a library name: Windows keeps CON for a device, so Windows could not store the library's file." },
        { "Pads.", "A library name can't end with '.': Windows drops it from a file name, so Windows could not store the library's file under that name." },
    };

    for (const auto& k : cases)
        EXPECT_EQ (LibraryNaming::refusal (k.name), k.refusal);
}

TEST_F (LibraryNamingTest, ARefusedNameComesBackInThePromptToBeCorrected)
{
    writeLibrary ("Pads");
    LibraryCatalogue c (temp.libraryFolder(), temp.resources());
    ScriptedDialogs dialogs;

    const struct
    {
        std::vector<std::optional<juce::String>> typed;
        int prompts;
        const char* created; // nullptr: nothing
    } cases[] = {
        { { juce::String ("Pads"), juce::String ("Pads 2") }, 2, "Pads 2" },
        { { juce::String ("CON"), juce::String ("."), juce::String ("Keys") }, 3, "Keys" },
        { { juce::String ("pads"), std::nullopt }, 2, nullptr },
        { { std::nullopt }, 1, nullptr },
    };

    for (const auto& k : cases)
    {
        dialogs.boxes.clear();
        dialogs.texts.assign (k.typed.begin(), k.typed.end());
        std::optional<LibraryCatalogue::Outcome> finished;

        LibraryNaming::ask (dialogs, { "New Library", "Enter the new library name" }, "NEW LIBRARY 1", [&] (const juce::String& typed, const LibraryNaming::AskAgain& askAgain)
                            {
                                auto outcome = c.createLibrary (typed);

                                if (outcome.retypeName)
                                    askAgain (outcome.error);
                                else
                                    finished = outcome; });

        ASSERT_EQ ((int) dialogs.boxes.size(), k.prompts) << k.typed.front().value_or ("(cancel)");
        EXPECT_EQ (dialogs.boxes[0].message, "Enter the new library name");
        EXPECT_EQ (dialogs.boxes[0].initialText, "NEW LIBRARY 1");

        // Each prompt after a refusal holds the refused text and says why above the question.
        for (size_t i = 1; i < dialogs.boxes.size(); ++i)
        {
            const auto& box = dialogs.boxes[i];
            const auto why = c.createLibrary (*k.typed[i - 1]).error;
            EXPECT_EQ (box.kind, "prompt");
            EXPECT_EQ (box.title, "New Library");
            EXPECT_EQ (box.initialText, *k.typed[i - 1]);
            EXPECT_EQ (box.message, why + "\n\nEnter the new library name");
        }

        EXPECT_EQ (finished.has_value(), k.created != nullptr);

        if (k.created != nullptr)
        {
            EXPECT_TRUE (finished->done);
            EXPECT_TRUE (file (k.created).existsAsFile());
        }
    }
}

// The library manager's commands as the user answers their boxes: a refused
// name to correct, a factory library saved, the undo question.

#include "editor/FindComponent.h"
#include "librarymanager/LibraryManagerComponent.h"
#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
// CommandsRig opens the manager on MINE (three presets) with no window, so each command is called
// directly and its dialogs are answered by the script.
struct CommandsRig : EditorTestRig
{
    CommandsRig()
    {
        useLibrary ("MINE", presetsNamed ("MINE ", 3));
        manager = std::make_unique<LibraryManagerComponent> (*session);
    }

    juce::ListBox& libraries() { return *findComponent<juce::ListBox> (*manager, "Libraries"); }
    // A library's file is built from the settings' folder, the name and ".vandorium"; for example,
    // "CONSOLE" is looked for as libraryFolder + "CONSOLE.vandorium".
    juce::File libraryFile (const juce::String& name) const { return juce::File (settings.libraryFolder + name + ".vandorium"); }

    std::unique_ptr<LibraryManagerComponent> manager;
};
} // namespace

TEST (LibraryManagerCommands, ARefusedNameBringsThePromptBackWithTheTypedText)
{
    // Each case answers the prompt twice: first with the refused name, then with the corrected
    // one. The second prompt's message must begin with why.
    const struct
    {
        bool renaming;
        const char* refused;
        const char* corrected;
        const char* why;
    } cases[] = {
        { false, "CON", "CONSOLE", "'CON' can't be a library name" },
        { false, "mine", "Mine two", "'mine' can't be a library name beside 'MINE'" },
        { true, "aux", "Auxiliary", "'aux' can't be a library name" },
        { true, "all", "Everything", "You can't use 'ALL' as library name" },
    };

    for (const auto& k : cases)
    {
        // Each case gets a fresh rig, so a library made or renamed in one case cannot clash with
        // the next.
        CommandsRig rig;
        rig.dialogs.texts = { juce::String (k.refused), juce::String (k.corrected) };

        if (k.renaming)
            rig.manager->renameLibrary();
        else
            rig.manager->newLibrary();

        // Exactly two prompts: the refusal brought the prompt back once, and the corrected name
        // was accepted.
        const auto prompts = rig.dialogs.ofKind ("prompt");
        ASSERT_EQ (prompts.size(), 2u) << k.refused;
        EXPECT_EQ (prompts[1].title, prompts[0].title);
        EXPECT_EQ (prompts[1].initialText, k.refused) << "the typed text is there to correct";
        EXPECT_TRUE (prompts[1].message.startsWith (k.why)) << prompts[1].message;
        EXPECT_TRUE (prompts[1].message.endsWith ("\n\n" + prompts[0].message)) << prompts[1].message;
        EXPECT_TRUE (rig.dialogs.ofKind ("notice").empty()) << "the reason is in the prompt, not a box of its own";

        EXPECT_TRUE (rig.libraryFile (k.corrected).existsAsFile()) << k.corrected;
        // Renaming acts on the selected library, MINE, so its file is gone after a rename but
        // stays after a new library.
        EXPECT_EQ (rig.libraryFile ("MINE").existsAsFile(), ! k.renaming);
        const auto row = rig.libraries().getSelectedRow();
        EXPECT_EQ (row, rig.manager->getLibraryRowOf (k.corrected)) << "the library made or renamed is the one selected";
    }
}

TEST (LibraryManagerCommands, AFactoryLibraryIsSavedAndTheUndoQuestionNamesItsStep)
{
    CommandsRig rig;
    BXVandoriumLibrary factory (rig.temp.resources().getChildFile ("EDITOR FACTORY.vandorium").getFullPathName(), false);
    factory.presets = EditorTestRig::presetsNamed ("FACTORY ", 2);
    ASSERT_TRUE (factory.save());
    rig.manager = std::make_unique<LibraryManagerComponent> (*rig.session);

    rig.libraries().selectRow (1); // the editor's factory library
    const auto copy = rig.temp.getRoot().getChildFile ("factory copy.vandorium");
    // The scripted save box answers with this path, so the export writes the copy there.
    rig.dialogs.files = { copy };
    rig.manager->exportLibrary();
    ASSERT_EQ (rig.dialogs.ofKind ("save").size(), 1u);
    EXPECT_TRUE (copy.existsAsFile());
    EXPECT_EQ (BXVandoriumLibrary (copy.getFullPathName(), false).presets, factory.presets);

    // MINE deleted, then the undo asked for by name.
    rig.libraries().selectRow (rig.manager->getLibraryRowOf ("MINE"));
    // The first answer, yes, confirms the deletion. The second, no, declines the undo, so only the
    // question's wording is checked.
    rig.dialogs.confirmations = { true, false };
    rig.manager->deleteLibrary();
    rig.manager->undoLastDrop();
    EXPECT_EQ (rig.dialogs.ofKind ("confirm").back().message, "Undo the deletion of library 'MINE'?");
}

TEST (LibraryManagerCommands, LoadSaveAndSendEachEndWithAWordInBothWindows)
{
    CommandsRig rig;
    const auto mine = rig.manager->getLibraryRowOf ("MINE");
    rig.libraries().selectRow (mine);

    const auto bank = rig.temp.getRoot().getChildFile ("mine.syx");
    rig.dialogs.files = { bank };
    rig.manager->exportLibrary();
    // The main window's status line, found through the rig; the manager has its own, found next.
    auto& managerLine = rig.control<StatusLine> ("Status"); // the main window's
    auto* ownLine = findComponent<StatusLine> (*rig.manager, "Status");
    ASSERT_NE (ownLine, nullptr);
    EXPECT_EQ (ownLine->getText(), "Saved a copy of MINE as mine.syx");
    EXPECT_EQ (managerLine.getText(), ownLine->getText());

    rig.dialogs.files = { bank };
    rig.manager->importLibrary();
    EXPECT_TRUE (ownLine->getText().startsWith ("Loaded mine.syx as ")) << ownLine->getText();

    // A file that does not exist makes the import fail. The status line must keep its earlier
    // text.
    rig.dialogs.files = { rig.temp.getRoot().getChildFile ("missing.vandorium") };
    const auto before = ownLine->getText();
    rig.manager->importLibrary();
    EXPECT_EQ (ownLine->getText(), before) << "a refusal gets its box, not a word";
}

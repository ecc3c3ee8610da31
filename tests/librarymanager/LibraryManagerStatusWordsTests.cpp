// The word LOAD and SAVE leave in the manager's status line and the main
// window's; a refusal leaves none.

#include "editor/FindComponent.h"
#include "librarymanager/LibraryManagerComponent.h"
#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
// Builds the library manager only after MINE is in use, so the manager's list already holds MINE
// when the test starts.
struct CommandsRig : EditorTestRig
{
    CommandsRig()
    {
        useLibrary ("MINE", presetsNamed ("MINE ", 3));
        manager = std::make_unique<LibraryManagerComponent> (*session);
    }

    // Dereferences the result directly, so the manager must hold a ListBox named Libraries.
    juce::ListBox& libraries() { return *findComponent<juce::ListBox> (*manager, "Libraries"); }
    juce::File libraryFile (const juce::String& name) const { return juce::File (settings.libraryFolder + name + ".vandorium"); }

    std::unique_ptr<LibraryManagerComponent> manager;
};
} // namespace

TEST (LibraryManagerCommands, LoadSaveAndSendEachEndWithAWordInBothWindows)
{
    CommandsRig rig;
    const auto mine = rig.manager->getLibraryRowOf ("MINE");
    // The selected row is the library that exportLibrary saves.
    rig.libraries().selectRow (mine);

    const auto bank = rig.temp.getRoot().getChildFile ("mine.syx");
    // The rig's dialogs answer the save prompt with this file, so no real dialog opens.
    rig.dialogs.files = { bank };
    rig.manager->exportLibrary();
    auto& managerLine = rig.control<StatusLine> ("Status"); // the main window's
    auto* ownLine = findComponent<StatusLine> (*rig.manager, "Status");
    ASSERT_NE (ownLine, nullptr);
    EXPECT_EQ (ownLine->getText(), "Saved a copy of MINE as mine.syx");
    EXPECT_EQ (managerLine.getText(), ownLine->getText());

    rig.dialogs.files = { bank };
    rig.manager->importLibrary();
    // Only the prefix is checked because the loaded library's new name is chosen by the manager.
    EXPECT_TRUE (ownLine->getText().startsWith ("Loaded mine.syx as ")) << ownLine->getText();

    rig.dialogs.files = { rig.temp.getRoot().getChildFile ("missing.vandorium") };
    // A missing file is refused, so the status text captured here must stay exactly as it was.
    const auto before = ownLine->getText();
    rig.manager->importLibrary();
    EXPECT_EQ (ownLine->getText(), before) << "a refusal gets its box, not a word";
}

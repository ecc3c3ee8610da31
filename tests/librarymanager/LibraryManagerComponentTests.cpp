// The library manager's window on a real session and simulated instrument,
// driven as a user would, with scripted dialogs.

#include "editor/FindComponent.h"
#include "librarymanager/LibraryManagerComponent.h"
#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
struct ManagerRig : EditorTestRig
{
    ManagerRig()
    {
        useLibrary ("MINE", presetsNamed ("MINE ", 3));
        manager = std::make_unique<LibraryManagerComponent> (*session);
    }

    juce::ListBox& libraries() { return *findComponent<juce::ListBox> (*manager, "Libraries"); }
    juce::ListBox& presets() { return *findComponent<juce::ListBox> (*manager, "Presets"); }
    bool visible (const juce::String& button) { return findComponent<juce::Button> (*manager, button)->isVisible(); }

    std::unique_ptr<LibraryManagerComponent> manager;
};
} // namespace

TEST (LibraryManager, OpensOnTheCurrentLibraryAndClosesOnAChosenOne)
{
    ManagerRig rig;
    const auto mine = rig.libraries().getSelectedRow();
    ASSERT_GE (mine, 3);
    EXPECT_EQ (rig.presets().getModel()->getNumRows(), 3);
    EXPECT_TRUE (rig.visible ("Rename") && rig.visible ("Delete") && rig.visible ("Save") && rig.visible ("Send All"));
    EXPECT_FALSE (rig.visible ("Undo"));

    // A factory library: no rename or delete, but it can be saved elsewhere and sent.
    rig.libraries().selectRow (1);
    EXPECT_FALSE (rig.visible ("Rename") || rig.visible ("Delete"));
    EXPECT_TRUE (rig.visible ("Save") && rig.visible ("Send All"));

    // "ALL" holds every library's presets; it is neither sent nor chosen.
    rig.libraries().selectRow (0);
    EXPECT_EQ (rig.presets().getModel()->getNumRows(), 3);
    EXPECT_FALSE (rig.visible ("Send All"));
    EXPECT_FALSE (rig.manager->tryToClose());
    EXPECT_EQ (rig.dialogs.ofKind ("notice").back().message, "You must select a Presets Library first to close this view");

    // "New", then close on it: the main window shows it.
    rig.dialogs.texts.push_back (juce::String ("Fresh/Sounds"));
    rig.manager->newLibrary();
    EXPECT_EQ (rig.dialogs.ofKind ("prompt").back().initialText, "NEW LIBRARY 1");
    EXPECT_TRUE (rig.manager->tryToClose());
    EXPECT_EQ (rig.session->getLibrary().getName(), "Fresh_Sounds");
    EXPECT_EQ (rig.settings.currentLibraryName, "Fresh_Sounds");
}

TEST (LibraryManager, MergesByDropUndoesAndSendsALibraryToTheInstrument)
{
    ManagerRig rig;
    const auto mine = rig.libraries().getSelectedRow();

    // "ALL" dragged onto MINE, answered YES; then undone.
    rig.dialogs.confirmations.push_back (true);
    rig.manager->handleListDrop (*findComponent<BXLibraryManagerListBox> (*rig.manager, "Libraries"), 0, *findComponent<BXLibraryManagerListBox> (*rig.manager, "Libraries"), mine);
    const auto merged = BXVandoriumLibrary (rig.settings.libraryFolder + "MINE.vandorium", false).presets.size();
    EXPECT_EQ (merged, 6u);
    EXPECT_TRUE (rig.visible ("Undo"));

    rig.dialogs.confirmations.push_back (true);
    rig.manager->undoLastDrop();
    EXPECT_EQ (BXVandoriumLibrary (rig.settings.libraryFolder + "MINE.vandorium", false).presets.size(), 3u);
    EXPECT_FALSE (rig.visible ("Undo"));

    // "Send All": the instrument holds the library in its first slots.
    rig.dialogs.confirmations.push_back (true);
    rig.manager->sendAll();
    EXPECT_TRUE (rig.dialogs.ofKind ("confirm").back().message.endsWith ("(3 presets)"));
    ASSERT_TRUE (rig.instrument.waitUntilIdle());
    EXPECT_EQ (rig.instrument.getBank()[2].name, "MINE 3");
}

TEST (LibraryManager, SelectingAPresetPlaysItsOwnSound)
{
    ManagerRig rig;

    // A sound unlike the editor's: sending the editor's own would not pass.
    auto own = EditorTestRig::presetsNamed ("OWN ", 2);
    own[1].filterCutoff = 33;
    own[1].transpose = 70;
    own[1].waveform = 5; // HOLLOW, which does not scan
    own[1].scanAmount = 9000;
    rig.useLibrary ("OWN", own);
    rig.manager = std::make_unique<LibraryManagerComponent> (*rig.session);
    rig.takeReceived();

    rig.presets().selectRow (1);
    const auto received = rig.takeReceived();
    EXPECT_EQ (EditorTestRig::nameSentIn (received), "OWN 2");

    auto controllers = EditorTestRig::lastControllerValuesIn (received);

    EXPECT_EQ (controllers[74], 33);
    EXPECT_EQ (controllers[102], 70);
    EXPECT_EQ (controllers[90], 5);
    EXPECT_EQ (controllers[20], 0); // the scan amount at rest, as HOLLOW plays
    ASSERT_TRUE (rig.instrument.waitUntilIdle());
    EXPECT_EQ (rig.instrument.getCurrentSound().filterCutoff, 33);
    EXPECT_EQ (rig.preset().name, "NEW PRESET"); // the editor's own preset is untouched
}

TEST (LibraryManager, EachButtonRunsItsOwnCommand)
{
    ManagerRig rig;

    // A merge first, so that "Undo" shows.
    auto& libraries = *findComponent<BXLibraryManagerListBox> (*rig.manager, "Libraries");
    rig.dialogs.confirmations.push_back (true);
    rig.manager->handleListDrop (libraries, 0, libraries, rig.libraries().getSelectedRow());
    rig.dialogs.boxes.clear();

    // Each box is answered "Cancel" or "NO", so nothing changes.
    const struct
    {
        const char* button;
        const char* kind;
        const char* opening; // of the box's title, or of its message for a confirmation
    } commands[] = {
        { "New", "prompt", "New Library" },
        { "Rename", "prompt", "Rename a library" },
        { "Delete", "confirm", "Are you sure to delete the selected library" },
        { "Undo", "confirm", "Undo the addition of " },
        { "Send All", "confirm", "Are you sure to send the entire library" },
        { "load", "open", "Please select the Vandorium Library you want to load" },
        { "Save", "save", "Save a copy of the library" },
    };

    for (const auto& c : commands)
    {
        auto* button = findComponent<juce::Button> (*rig.manager, c.button);
        ASSERT_NE (button, nullptr) << c.button;
        ASSERT_TRUE (button->isVisible()) << c.button;

        rig.dialogs.texts = { std::nullopt };
        rig.dialogs.confirmations = { false };
        rig.dialogs.files = { std::nullopt };
        button->triggerClick();
        pumpUntil ([&]
                   { return ! rig.dialogs.boxes.empty(); },
                   1000);

        ASSERT_EQ (rig.dialogs.boxes.size(), 1u) << c.button;
        const auto& box = rig.dialogs.boxes.front();
        EXPECT_EQ (box.kind, c.kind) << c.button;
        EXPECT_TRUE ((box.kind == "confirm" ? box.message : box.title).startsWith (c.opening)) << c.button << ": " << box.title << " / " << box.message;

        // The file choosers start in the library folder.
        const juce::File libraryFolder (rig.settings.libraryFolder);
        const auto expectedStart = box.kind == "save" ? libraryFolder.getChildFile ("MINE.vandorium") : libraryFolder;
        EXPECT_TRUE (box.start == juce::File() || box.start == expectedStart) << c.button << " starts in " << box.start.getFullPathName();
        EXPECT_EQ (box.start != juce::File(), box.kind == "open" || box.kind == "save") << c.button;

        rig.dialogs.boxes.clear();
    }
}

TEST (LibraryManager, DropsOnItsListsAskFirstAndANoChangesNothing)
{
    ManagerRig rig;
    auto& libraries = *findComponent<BXLibraryManagerListBox> (*rig.manager, "Libraries");
    auto& presets = *findComponent<BXLibraryManagerListBox> (*rig.manager, "Presets");
    const auto mine = rig.libraries().getSelectedRow();
    const auto mineFile = [&]
    { return BXVandoriumLibrary (rig.settings.libraryFolder + "MINE.vandorium", false).presets.size(); };

    // Dropped as the framework delivers a drop: the dragged row as the
    // description, the point over the target row. The drop is decided once
    // the drag has ended, so its box comes a moment later, never inside the
    // drop callback.
    const auto drop = [&rig] (BXLibraryManagerListBox& source, int sourceRow, BXLibraryManagerListBox& target, int targetRow)
    {
        const juce::Point<int> point (10, targetRow * target.getRowHeight() + target.getRowHeight() / 2);
        const juce::DragAndDropTarget::SourceDetails details (sourceRow, &source, point);
        ASSERT_TRUE (target.isInterestedInDragSource (details));
        const auto boxesBefore = rig.dialogs.boxes.size();
        target.itemDropped (details);
        EXPECT_EQ (rig.dialogs.boxes.size(), boxesBefore) << "asked inside the drop callback";
        EXPECT_TRUE (pumpUntil ([&]
                                { return rig.dialogs.boxes.size() > boxesBefore; }));
    };

    // A preset of MINE onto the first factory library: refused, no question.
    rig.dialogs.confirmations.clear();
    drop (presets, 0, libraries, 1);
    ASSERT_EQ (rig.dialogs.ofKind ("notice").size(), 1u);
    EXPECT_TRUE (rig.dialogs.ofKind ("confirm").empty());

    // "ALL" onto MINE: asked, and YES merges it.
    rig.dialogs.confirmations.push_back (true);
    drop (libraries, 0, libraries, mine);
    ASSERT_EQ (rig.dialogs.ofKind ("confirm").size(), 1u);
    const auto merged = mineFile();
    EXPECT_EQ (merged, 6u);

    // Again, answered NO: the file stays, and the undo still takes back the
    // merge before it.
    rig.dialogs.confirmations.push_back (false);
    drop (libraries, 0, libraries, mine);
    EXPECT_EQ (rig.dialogs.ofKind ("confirm").size(), 2u);
    EXPECT_EQ (mineFile(), merged);

    rig.dialogs.confirmations.push_back (true);
    rig.manager->undoLastDrop();
    EXPECT_EQ (mineFile(), 3u);

    // A drag from anywhere else is not taken.
    juce::Component stranger;
    EXPECT_FALSE (libraries.isInterestedInDragSource ({ 0, &stranger, {} }));
}

TEST (LibraryManager, SearchShowsMatchingPresetsAndEveryOperationActsOnThePresetShown)
{
    ManagerRig rig;
    BXVandoriumLibrary other (rig.settings.libraryFolder + "OTHER.vandorium", false);

    other.presets.resize (4);

    for (auto [i, name] : { std::pair { 0, "AURORA PAD" }, { 1, "NORTH WIND" }, { 2, "AURORA BELL" }, { 3, "DEEP SPACE" } })
        other.presets[(size_t) i].name = name;

    ASSERT_TRUE (other.save());
    rig.manager = std::make_unique<LibraryManagerComponent> (*rig.session);
    const auto mine = rig.libraries().getSelectedRow();
    const auto mainRowsBefore = rig.libraryList().getModel()->getNumRows();

    // Across "ALL", ignoring case; rows keep their presets' own numbers.
    rig.libraries().selectRow (0);
    rig.manager->setSearchText ("rora");
    auto* model = dynamic_cast<PresetListBoxModel*> (rig.presets().getModel());
    ASSERT_NE (model, nullptr);
    ASSERT_EQ (model->getNumRows(), 2);
    EXPECT_TRUE (model->rowText (0).endsWith ("AURORA PAD"));
    EXPECT_TRUE (model->rowText (1).endsWith ("AURORA BELL"));
    EXPECT_FALSE (model->rowText (1).startsWith ("02")) << "the number is the preset's place in ALL, not the row's";

    // Preview: the second visible row plays AURORA BELL.
    rig.takeReceived();
    rig.presets().selectRow (1);
    EXPECT_EQ (EditorTestRig::nameSentIn (rig.takeReceived()), "AURORA BELL");

    // Drag: the second visible row, dropped onto MINE, adds AURORA BELL there.
    juce::SparseSet<int> dragged;
    dragged.addRange ({ 1, 2 });
    const auto description = model->getDragSourceDescription (dragged);
    ASSERT_TRUE (description.isInt());
    auto& librariesBox = *findComponent<BXLibraryManagerListBox> (*rig.manager, "Libraries");
    auto& presetsBox = *findComponent<BXLibraryManagerListBox> (*rig.manager, "Presets");
    rig.dialogs.confirmations.push_back (true);
    rig.manager->handleListDrop (presetsBox, (int) description, librariesBox, mine);

    const auto mineFile = rig.settings.libraryFolder + "MINE.vandorium";
    auto merged = BXVandoriumLibrary (mineFile, false).presets;
    ASSERT_EQ (merged.size(), 4u);
    EXPECT_EQ (merged.back().name, "AURORA BELL");

    // The undo record names that preset and takes it back.
    rig.dialogs.confirmations.push_back (true);
    rig.manager->undoLastDrop();
    EXPECT_EQ (BXVandoriumLibrary (mineFile, false).presets.size(), 3u);

    // Another library keeps the search; Escape's empty text shows all again.
    rig.libraries().selectRow (mine);
    EXPECT_EQ (rig.manager->getSearchText(), "rora");
    EXPECT_EQ (rig.presets().getModel()->getNumRows(), 0);
    rig.manager->setSearchText ("mine 2");
    EXPECT_EQ (rig.presets().getModel()->getNumRows(), 1);
    rig.manager->setSearchText ({});
    EXPECT_EQ (rig.presets().getModel()->getNumRows(), 3);

    EXPECT_EQ (rig.libraryList().getModel()->getNumRows(), mainRowsBefore) << "the main window's list is never filtered";
}

TEST (LibraryManager, UndoWalksBackMergesRenamesAndDeletionsWithoutHarmingAnother)
{
    // Drop onto BASS, delete BASS, rename PADS to BASS, UNDO: PADS' presets
    // exist nowhere else and must stay.
    ManagerRig rig;
    rig.useLibrary ("BASS", EditorTestRig::presetsNamed ("BASS ", 2));
    rig.useLibrary ("PADS", EditorTestRig::presetsNamed ("PADS ", 3));
    rig.manager = std::make_unique<LibraryManagerComponent> (*rig.session);
    auto& libraries = *findComponent<BXLibraryManagerListBox> (*rig.manager, "Libraries");
    const auto rowOf = [&] (const juce::String& name)
    {
        for (int row = 0; row < libraries.getModel()->getNumRows(); ++row)
            if (dynamic_cast<LibraryListBoxModel*> (libraries.getModel())->rowText (row).trim() == name)
                return row;

        return -1;
    };
    const auto namesIn = [&] (const juce::String& name)
    {
        juce::StringArray names;

        for (const auto& p : BXVandoriumLibrary (rig.settings.libraryFolder + name + ".vandorium", false).presets)
            names.add (p.name);

        return names;
    };

    rig.dialogs.confirmations = { true };
    rig.manager->handleListDrop (libraries, rowOf ("MINE"), libraries, rowOf ("BASS"));
    ASSERT_EQ (namesIn ("BASS").size(), 5);

    rig.libraries().selectRow (rowOf ("BASS"));
    rig.dialogs.confirmations = { true };
    rig.manager->deleteLibrary();
    rig.libraries().selectRow (rowOf ("PADS"));
    rig.dialogs.texts = { juce::String ("BASS") };
    rig.manager->renameLibrary();
    ASSERT_EQ (namesIn ("BASS"), (juce::StringArray { "PADS 1", "PADS 2", "PADS 3" }));

    // UNDO walks back in order, and PADS' presets are never written over:
    // the rename first (PADS again), then the deletion (the old BASS, merged),
    // then the merge.
    const auto undoOnce = [&]
    {
        rig.dialogs.confirmations = { true };
        rig.manager->undoLastDrop();
        EXPECT_TRUE (rig.dialogs.ofKind ("notice").empty()) << rig.dialogs.ofKind ("notice").front().message;
    };

    undoOnce();
    EXPECT_EQ (namesIn ("PADS"), (juce::StringArray { "PADS 1", "PADS 2", "PADS 3" }));
    EXPECT_FALSE (juce::File (rig.settings.libraryFolder + "BASS.vandorium").exists());
    undoOnce();
    EXPECT_EQ (namesIn ("BASS").size(), 5);
    EXPECT_EQ (rig.libraries().getSelectedRow(), rowOf ("BASS")) << "the library brought back is selected";
    undoOnce();
    EXPECT_EQ (namesIn ("BASS"), (juce::StringArray { "BASS 1", "BASS 2" }));
    EXPECT_EQ (namesIn ("PADS"), (juce::StringArray { "PADS 1", "PADS 2", "PADS 3" }));
    EXPECT_FALSE (rig.visible ("Undo"));
}

TEST (LibraryManager, AfterADropOrUndoTheFilteredListShowsWhatTheFilesHold)
{
    ManagerRig rig;
    auto& librariesBox = *findComponent<BXLibraryManagerListBox> (*rig.manager, "Libraries");
    const auto mine = rig.libraries().getSelectedRow();
    const auto model = [&]
    { return dynamic_cast<PresetListBoxModel*> (rig.presets().getModel()); };

    // "ALL" filtered to MINE's presets, then "ALL" dropped onto MINE: the
    // rows shown are what "ALL" holds now.
    rig.libraries().selectRow (0);
    rig.manager->setSearchText ("mine");
    ASSERT_EQ (model()->getNumRows(), 3);

    rig.dialogs.confirmations = { true };
    rig.manager->handleListDrop (librariesBox, 0, librariesBox, mine);
    const auto all = rig.presets().getModel()->getNumRows();
    ASSERT_EQ (all, 6);

    for (int row = 0; row < all; ++row)
    {
        const auto index = model()->presetAt (row);
        ASSERT_GE (index, 0);
        EXPECT_TRUE (model()->getLibrary()->presets[(size_t) index].name.startsWith ("MINE")) << row;
        EXPECT_TRUE (model()->rowText (row).endsWith (model()->getLibrary()->presets[(size_t) index].name));
    }

    rig.dialogs.confirmations = { true };
    rig.manager->undoLastDrop();
    EXPECT_EQ (model()->getNumRows(), 3);
    EXPECT_EQ (rig.manager->getSearchText(), "mine");
}

TEST (LibraryManager, AnUnreadableLibraryIsMarkedAndCanBeRepaired)
{
    ManagerRig rig;
    BXVandoriumLibrary good (rig.settings.libraryFolder + "BROKEN.vandorium", false);
    good.presets = EditorTestRig::presetsNamed ("KEEP ", 3);
    const auto clean = good.toFileBytes();
    const auto cut = clean.find ("/>", clean.find ("KEEP 2"));
    const auto text = clean.substr (0, cut) + clean.substr (cut + 2); // the second preset's tag left open
    const juce::File file (rig.settings.libraryFolder + "BROKEN.vandorium");
    ASSERT_TRUE (file.replaceWithData (text.data(), text.size()));
    rig.manager = std::make_unique<LibraryManagerComponent> (*rig.session);

    auto* model = dynamic_cast<LibraryListBoxModel*> (rig.libraries().getModel());
    int row = -1;

    for (int r = 0; r < model->getNumRows(); ++r)
        if (model->rowText (r).contains ("BROKEN"))
            row = r;

    ASSERT_GE (row, 0);
    EXPECT_EQ (model->rowText (row), "!BROKEN") << "marked, not shown as an empty library";

    // Selecting it says why, and offers the rescue; "Leave it" changes nothing.
    rig.dialogs.choices = { 0 };
    rig.libraries().selectRow (row);
    ASSERT_EQ (rig.dialogs.ofKind ("choose").size(), 1u);
    EXPECT_TRUE (rig.dialogs.ofKind ("choose")[0].message.startsWith ("The library 'BROKEN' could not be read: its file is not well-formed XML"));
    EXPECT_EQ (file.loadFileAsString().toStdString(), text);

    // "Repair": every intact preset kept, the original beside it.
    rig.dialogs.choices = { 1 };
    rig.libraries().deselectAllRows();
    rig.libraries().selectRow (row);
    const auto notices = rig.dialogs.ofKind ("notice");
    ASSERT_FALSE (notices.empty());
    EXPECT_EQ (notices.back().title, "Information");
    EXPECT_TRUE (notices.back().message.startsWith ("BROKEN was repaired: 2 presets rescued, 1 dropped.")) << notices.back().message;

    const BXVandoriumLibrary repaired (file.getFullPathName(), false);
    ASSERT_EQ (repaired.presets.size(), 2u);
    EXPECT_EQ (repaired.presets[1].name, "KEEP 3");
    EXPECT_EQ (juce::File (file.getFullPathName() + ".bak").loadFileAsString().toStdString(), text);
    model = dynamic_cast<LibraryListBoxModel*> (rig.libraries().getModel());
    EXPECT_EQ (model->rowText (rig.libraries().getSelectedRow()), " BROKEN");
}

TEST (LibraryManager, DamagedEntriesAreToldAndRepairDropsThemKeepingTheOriginal)
{
    ManagerRig rig;
    BXVandoriumLibrary good (rig.settings.libraryFolder + "SCARRED.vandorium", false);
    good.presets = EditorTestRig::presetsNamed ("KEEP ", 2);
    auto text = good.toFileText();
    const auto data = text.fromFirstOccurrenceOf ("data=\"", false, false).upToFirstOccurrenceOf ("\"", false, false);
    text = text.replace ("</Presets>", "\t<Preset name=\"HURT\" data=\"" + data.replaceSection (4, 1, "!") + "\" />\r\n</Presets>");
    const juce::File file (rig.settings.libraryFolder + "SCARRED.vandorium");
    ASSERT_TRUE (file.replaceWithText (text));

    // Opening on it marks it and asks nothing before the window shows.
    rig.session->getSettings().currentLibraryName = "SCARRED";
    rig.manager = std::make_unique<LibraryManagerComponent> (*rig.session);
    EXPECT_TRUE (rig.dialogs.ofKind ("choose").empty());

    const auto row = [&rig]
    {
        auto* model = dynamic_cast<LibraryListBoxModel*> (rig.libraries().getModel());

        for (int r = 0; r < model->getNumRows(); ++r)
            if (model->rowText (r).contains ("SCARRED"))
                return r;

        return -1;
    }();
    ASSERT_GE (row, 0);

    rig.dialogs.choices = { 1 };
    rig.libraries().deselectAllRows();
    rig.libraries().selectRow (row);
    ASSERT_EQ (rig.dialogs.ofKind ("choose").size(), 1u);
    EXPECT_TRUE (rig.dialogs.ofKind ("choose")[0].message.startsWith ("The library 'SCARRED' could not be read in full: its file holds 1 entry the editor cannot read"))
        << rig.dialogs.ofKind ("choose")[0].message;

    const auto notices = rig.dialogs.ofKind ("notice");
    ASSERT_FALSE (notices.empty());
    EXPECT_TRUE (notices.back().message.startsWith ("SCARRED was repaired: 2 presets rescued, 1 dropped.")) << notices.back().message;
    EXPECT_EQ (BXVandoriumLibrary (file.getFullPathName(), false).getKeptElementCount(), 0);
    EXPECT_EQ (juce::File (file.getFullPathName() + ".bak").loadFileAsString(), text);

    // Deleting it says how to take it back.
    rig.dialogs.confirmations = { false };
    findComponent<juce::Button> (*rig.manager, "Delete")->triggerClick();
    pumpUntil ([&rig]
               { return ! rig.dialogs.ofKind ("confirm").empty(); });
    ASSERT_FALSE (rig.dialogs.ofKind ("confirm").empty());
    EXPECT_TRUE (rig.dialogs.ofKind ("confirm").back().message.contains ("UNDO brings it back while this window stays open"));
}

/*
 * Drives the main window through EditorTestRig as a user would and checks both the window and the
 * MIDI the simulated instrument receives. The tests cover the start-up state and view buttons, the
 * scaling of the design layout to the screen, what selecting a row in either list sends, how
 * volume and name edits are cleaned and sent, which button clicks count as commands, the text and
 * fonts of list rows, how a bank never read is kept apart from the instrument's, the library name
 * label and the right-click menus. Most tests call takeReceived first to discard what set-up sent,
 * so only the messages caused by the step under test are counted.
 */
#include "appearance/DesignLayout.h"
#include "appearance/ProductPalette.h"
#include "appearance/ResourceLoader.h"
#include "appearance/UiScale.h"
#include "librarymanager/LibraryManagerLists.h"
#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

TEST (MainComponent, StartsWithTheBasicViewAndSendsNothing)
{
    EditorTestRig rig;
    auto& main = *rig.main;

    // The window starts at the 1024 by 768 design size, and the device list already has 32 rows
    // before any Sync.
    EXPECT_EQ (main.getWidth(), 1024);
    EXPECT_EQ (main.getHeight(), 768);
    EXPECT_TRUE (rig.basicView().isVisible());
    EXPECT_FALSE (rig.advancedView().isVisible());
    EXPECT_FALSE (rig.globalView().isVisible());
    EXPECT_EQ (rig.nameDisplay().getText(), "NEW PRESET");
    // Both tooltip percentages in these tests agree with the value out of 127 rounded to a whole
    // percent: 60 / 127 is 47.2, giving 47 %, and later 100 / 127 is 78.7, giving 79 %.
    EXPECT_EQ (rig.volumeKnob().getValue(), 60.0);
    EXPECT_EQ (rig.volumeKnob().getTooltip(), "47 %");
    EXPECT_EQ (main.getLocalArea (&rig.button ("Save Preset"), rig.button ("Save Preset").getLocalBounds()), juce::Rectangle<int> (22, 287, 92, 46));
    EXPECT_EQ (rig.deviceList().getModel()->getNumRows(), 32);
    EXPECT_TRUE (rig.takeReceived().empty());

    // Names, tooltips and the inverted command pictures.
    EXPECT_EQ (rig.button ("Save Preset").getTooltip(), "Save the current preset to the current library");
    EXPECT_EQ (rig.button ("Brax Logo").getTooltip(), "Brax Music Website");
    EXPECT_TRUE ((bool) rig.button ("Sync").getProperties()["invert"]);
    EXPECT_FALSE (rig.button ("Brax Logo").getProperties().contains ("invert"));
    EXPECT_EQ (rig.libraryList().getName(), "Library Presets");
    EXPECT_NE (main.getTooltipWindow(), nullptr);

    // Clicking a view button switches the view; clicking it again changes nothing.
    rig.control<juce::ToggleButton> ("Advanced View").setToggleState (true, juce::sendNotificationSync);
    EXPECT_FALSE (rig.basicView().isVisible());
    EXPECT_TRUE (rig.advancedView().isVisible());
    rig.control<juce::ToggleButton> ("Advanced View").setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (rig.advancedView().isVisible());
    rig.control<juce::ToggleButton> ("Global View").setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (rig.globalView().isVisible());
    EXPECT_FALSE (rig.advancedView().isVisible());
}

TEST (MainComponent, ScaledLayoutRoundsOutwards)
{
    // The window, its menu bar and a frame of 40 pixels fit the usable height.
    const std::pair<int, float> scales[] = { { 1080, 1.0f }, { 832, 1.0f }, { 800, 0.95703125f }, { 768, 0.9140625f }, { 720, 0.8515625f }, { 700, 0.828125f }, { 600, 0.6953125f } };

    // For 768 the scale gives 768 × 0.9140625 = 702 pixels; the cast drops any fraction before the
    // menu bar and frame allowance are added and the sum is compared with the usable height.
    // Heights of 832 and above keep the scale at 1.
    for (const auto& [height, scale] : scales)
    {
        EXPECT_FLOAT_EQ (uiScaleForUsableHeight (height), scale) << height;
        EXPECT_LE ((int) (768 * scale) + menuBarHeight + windowFrameAllowance, height) << height;
    }

    // The dialogs keep their size wherever the quick start guide fits.
    EXPECT_FLOAT_EQ (dialogScaleForUsableHeight (720), 1.0f);
    EXPECT_FLOAT_EQ (dialogScaleForUsableHeight (610), 1.0f);
    EXPECT_FLOAT_EQ (dialogScaleForUsableHeight (496), 0.8f);

    // The expected edges match flooring the left and top and ceiling the right and bottom of a 22,
    // 287 to 114, 333 box at this scale: 18.99 to 18, 247.76 to 247, 98.41 to 99 and 287.47 to
    // 288.
    const auto save = DesignLayout::scaled (DesignLayout::boundsOf (DesignLayout::Main::children, "Save Preset"), 0.86328125f);
    EXPECT_EQ (save.getX(), 18);
    EXPECT_EQ (save.getY(), 247);
    EXPECT_EQ (save.getRight(), 99);
    EXPECT_EQ (save.getBottom(), 288);

    // Rounded outwards, every child still fits the window at each scale the
    // editor picks (the window is the design size times the scale, cut).
    for (const auto height : { 600, 700, 720, 768, 800, 1080 })
    {
        const auto scale = uiScaleForUsableHeight (height);
        // The window size is truncated while children are rounded outwards, so a child on the
        // right or bottom edge is where the rounding could pass the window's edge.
        const juce::Rectangle<int> window (0, 0, (int) (DesignLayout::Main::width * scale), (int) (DesignLayout::Main::height * scale));

        for (const auto& child : DesignLayout::Main::children)
            EXPECT_TRUE (window.contains (DesignLayout::scaled (child.bounds, scale))) << child.name << " at " << scale;
    }
}

TEST (MainComponent, SelectingARowPlaysOrSelectsThePreset)
{
    EditorTestRig rig;

    // A slot of the instrument: only the program change goes out.
    rig.deviceList().selectRow (5);
    auto received = rig.takeReceived();
    ASSERT_EQ (received.size(), 1u);
    EXPECT_TRUE (received[0].isProgramChange());
    EXPECT_EQ (received[0].getProgramChangeNumber(), 5);
    // Selecting the slot also moves the simulated instrument onto it, and the name display takes
    // that slot's name.
    EXPECT_EQ (rig.nameDisplay().getText(), "PRESET 6");
    EXPECT_EQ (rig.instrument.getSelectedSlot(), 5);

    // A library preset differing only in volume: its name and one controller.
    auto presets = EditorTestRig::presetsNamed ("LOUD ", 2);
    presets[1].volume = 100;
    presets[1].name = "LOUD";
    // Row 0 is the editor's own preset and row 1 differs from it only in volume and name, so,
    // sending only what changed, the editor puts out the name and controller 103 alone.
    presets[0] = rig.preset();
    rig.useLibrary ("MINE", presets);
    rig.libraryList().selectRow (1);
    received = rig.takeReceived();
    EXPECT_EQ (EditorTestRig::nameSentIn (received), "LOUD");
    const auto controllers = EditorTestRig::controllersIn (received);
    ASSERT_EQ (controllers.size(), 1u);
    EXPECT_EQ (controllers[0].getControllerNumber(), 103);
    EXPECT_EQ (controllers[0].getControllerValue(), 100);
    EXPECT_EQ (rig.preset().volume, 100);
    // Loading a library preset leaves the device list's selection alone, while selecting a device
    // row, below, clears the library's.
    EXPECT_EQ (rig.deviceList().getSelectedRow(), 5); // stays
    EXPECT_EQ (rig.volumeKnob().getTooltip(), "79 %");

    // Selecting the slot again clears the library selection.
    rig.deviceList().selectRow (2);
    EXPECT_EQ (rig.libraryList().getSelectedRow(), -1);
}

TEST (MainComponent, VolumeAndNameEditsReachTheInstrument)
{
    EditorTestRig rig;

    rig.volumeKnob().setValue (90.0, juce::sendNotificationSync);
    auto received = rig.takeReceived();
    ASSERT_EQ (received.size(), 1u);
    EXPECT_EQ (received[0].getControllerNumber(), 103);
    EXPECT_EQ (received[0].getControllerValue(), 90);
    EXPECT_EQ (rig.preset().volume, 90);

    // Names are trimmed and upper-cased before being stored and sent: the two leading spaces and
    // the one trailing space drop away.
    rig.nameDisplay().setText ("  soft lead ", juce::sendNotificationSync);
    EXPECT_EQ (rig.nameDisplay().getText(), "SOFT LEAD");
    EXPECT_EQ (rig.preset().name, "SOFT LEAD");
    EXPECT_EQ (EditorTestRig::nameSentIn (rig.takeReceived()), "SOFT LEAD");

    // Past thirteen characters the name is cut, here after A NAME LONGER, and that cut name is the
    // one that goes out.
    rig.nameDisplay().setText ("a name longer than thirteen", juce::sendNotificationSync);
    EXPECT_EQ (rig.preset().name, "A NAME LONGER");
    EXPECT_EQ (EditorTestRig::nameSentIn (rig.takeReceived()), "A NAME LONGER");

    // A name of spaces only trims to nothing: the display goes back to the previous name and no
    // message goes out.
    rig.nameDisplay().setText ("   ", juce::sendNotificationSync);
    EXPECT_EQ (rig.nameDisplay().getText(), "A NAME LONGER");
    EXPECT_TRUE (rig.takeReceived().empty());
}

TEST (MainComponent, CommandButtonsRunOnlyWhenClickedWithThePointer)
{
    EditorTestRig rig;
    auto& main = *rig.main;

    // A keyboard click shows the button as down: nothing happens.
    rig.button ("Sync").setState (juce::Button::buttonDown);
    rig.button ("Sync").clicked();
    EXPECT_EQ (rig.session->getLink().getSyncState(), DeviceLink::SyncState::idle);

    rig.button ("Sync").setState (juce::Button::buttonOver);
    rig.button ("Sync").clicked();
    // The instrument answers on its own thread, which never waits for the
    // window: the run may be further on already, but it is not over until
    // the window has taken the bank.
    EXPECT_TRUE (rig.session->getLink().isSyncing());
    EXPECT_FALSE (rig.button ("Sync").isVisible());
    ASSERT_TRUE (rig.waitForSyncToFinish());
    EXPECT_TRUE (rig.button ("Sync").isVisible());
    EXPECT_EQ (rig.deviceList().getModel()->getNumRows(), 32);
    EXPECT_EQ (rig.session->getLink().deviceLibrary.presets[0].name, rig.instrument.getBank()[0].name);

    int opened = 0;
    main.onOpenLibraryManager() = [&]
    { ++opened; };
    rig.button ("Folder").setState (juce::Button::buttonOver);
    rig.button ("Folder").clicked();
    EXPECT_EQ (opened, 1);

    // The framework shows a quick mouse click as "down" for a moment; a
    // keyboard click flashes "down" with the pointer elsewhere.
    EXPECT_TRUE (CommandButton::clickCounts (juce::Button::buttonOver, false));
    EXPECT_TRUE (CommandButton::clickCounts (juce::Button::buttonDown, true));
    EXPECT_FALSE (CommandButton::clickCounts (juce::Button::buttonDown, false));
    EXPECT_FALSE (CommandButton::clickCounts (juce::Button::buttonNormal, true));

    rig.button ("Folder").setState (juce::Button::buttonNormal);
    // triggerClick posts the click to the message loop, so the loop is pumped with a condition
    // that never holds for the whole 50; the count staying at 1 shows that a click from the normal
    // state does not run the command.
    rig.button ("Folder").triggerClick();
    pumpUntil ([]
               { return false; },
               50);
    EXPECT_EQ (opened, 1);
}

TEST (MainComponent, ListRowsAreNumberedToTheListsLength)
{
    // Row numbers are padded to the digit count of the list's length with at least two digits: 9
    // presets give 01, 100 give 001 and 1000 give 0001.
    for (const auto& [count, first, last] : { std::tuple { 9, "01 P1", "09 P9" }, std::tuple { 100, "001 P1", "100 P100" }, std::tuple { 1000, "0001 P1", "1000 P1000" } })
    {
        BXVandoriumLibrary library;
        library.presets = EditorTestRig::presetsNamed ("P", count);
        PresetListBoxModel model (nullptr, &library, 100, DesignContext::mainWindow().lcd (17.0f));
        EXPECT_EQ (model.rowText (0), first);
        EXPECT_EQ (model.rowText (count - 1), last);
    }

    std::vector<BXVandoriumLibrary> libraries (3);
    libraries[1].name = "Editor Factory";
    libraries[2].name = "mine";
    LibraryListBoxModel libraryModel (nullptr, &libraries, 100, DesignContext::mainWindow().lcd (17.0f));
    // The first library row reads ALL; the others are upper-cased names after a leading space.
    EXPECT_EQ (libraryModel.rowText (0), "ALL");
    EXPECT_EQ (libraryModel.rowText (1), " EDITOR FACTORY");
    EXPECT_EQ (libraryModel.rowText (2), " MINE");

    juce::SparseSet<int> rows;
    // A drag carries a row number only when exactly one row is selected; none or two give a void
    // description, and a void description starts no drag.
    EXPECT_TRUE (singleRowDragDescription (rows).isVoid());
    rows.addRange ({ 4, 5 });
    EXPECT_EQ ((int) singleRowDragDescription (rows), 4);
    rows.addRange ({ 7, 8 });
    EXPECT_TRUE (singleRowDragDescription (rows).isVoid());

    // Selection reports: a row once, a cleared selection never.
    struct Counter : PresetListBoxModelListener
    {
        void presetSelected (BXVandoriumLibrary*, int row) override { rowsReported.push_back (row); }
        std::vector<int> rowsReported;
    } counter;

    BXVandoriumLibrary library;
    library.presets = EditorTestRig::presetsNamed ("P", 3);
    PresetListBoxModel model (&counter, &library, 100, DesignContext::mainWindow().lcd (17.0f));
    // A row of -1 is a cleared selection, which is not reported, so only row 2 reaches the
    // listener.
    model.selectedRowsChanged (2);
    model.selectedRowsChanged (-1);
    EXPECT_EQ (counter.rowsReported, std::vector<int> { 2 });
}

TEST (MainComponent, EveryRowShowsAThirteenCharacterNameWhole)
{
    // The widest rows each list can show: a 13-character name after its
    // number, and the longest factory library's name.
    struct ListCase
    {
        juce::Rectangle<int> designBounds;
        juce::String widestRow;
    };

    const auto thirteen = juce::String ("MWMWMWMWMWMWM");
    const ListCase lists[] = {
        { DesignLayout::boundsOf (DesignLayout::Main::children, "Library Presets"), "999 " + thirteen },
        { DesignLayout::boundsOf (DesignLayout::Main::children, "Vandorium Presets"), "32 " + thirteen },
        { DesignLayout::boundsOf (DesignLayout::LibraryManager::children, "Presets"), "9999 " + thirteen },
        { DesignLayout::boundsOf (DesignLayout::LibraryManager::children, "Libraries"), " VANDORIUM FACTORY" },
    };

    for (const auto scale : { 1.0f, 0.86328125f })
    {
        for (const auto& list : lists)
        {
            SCOPED_TRACE (list.widestRow + " at " + juce::String (scale));
            // The row width is the scaled list width less 28, and the widest row must fit 8 pixels
            // inside that while its letters are squeezed no narrower than minimumRowTextScale
            // allows.
            const auto rowWidth = DesignLayout::scaled (list.designBounds, scale).getWidth() - 28;
            // The resource font is set to the 17 pixel design height times the scale, as the list
            // draws it at that scale.
            const auto listFont = getResourceFont ("LCDFont", 17.0f).withHeight (17.0f * scale);
            const auto font = lcdRowFont (list.widestRow, rowWidth, listFont);

            EXPECT_LE (font.getStringWidthFloat (list.widestRow), (float) (rowWidth - 8));
            EXPECT_GE (font.getHorizontalScale(), minimumRowTextScale);
        }
    }

    // A short row keeps the list's own letters.
    EXPECT_EQ (lcdRowFont ("01 PAD", 150, getResourceFont ("LCDFont", 17.0f)).getHorizontalScale(), 1.0f);
}

TEST (MainComponent, TheNameDisplayTakesThirteenCharactersAndShowsWhenItIsFull)
{
    EditorTestRig rig;
    auto& name = rig.nameDisplay();
    name.showEditor();
    auto* editor = name.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);

    // Typed as keys arrive: the field takes no more than a preset holds.
    editor->selectAll();
    // insertTextAtCaret puts in all twenty-two characters; the cut to thirteen happens in the
    // onTextChange handler, which is why the test calls it by hand next.
    editor->insertTextAtCaret ("a name of twenty chars");
    ASSERT_NE (editor->onTextChange, nullptr);
    editor->onTextChange(); // as the field reports its change (no message loop here: off screen, the field would lose the keyboard and close)
    EXPECT_EQ (editor->getText(), "a name of twe");
    EXPECT_EQ (editor->findColour (juce::TextEditor::textColourId), ProductPalette::accent);

    editor->deleteBackwards (false);
    editor->onTextChange();
    EXPECT_EQ (editor->findColour (juce::TextEditor::textColourId), juce::Colour (VandoriumLookAndFeel::darkColour));

    // Return keeps what was typed, upper case as the instrument shows it.
    name.hideEditor (false);
    EXPECT_EQ (name.getText(), "A NAME OF TW");
    EXPECT_EQ (rig.preset().name, "A NAME OF TW");
}

TEST (MainComponent, ABankNeverReadIsShownAsSuchUntilASync)
{
    // Built with false, the rig's device bank has not been read, which the list shows as a note
    // instead of treating its rows as the instrument's.
    EditorTestRig rig (false);
    auto* model = dynamic_cast<PresetListBoxModel*> (rig.deviceList().getModel());
    ASSERT_NE (model, nullptr);
    EXPECT_EQ (rig.deviceList().getNoteText(), "NOT SYNCHRONISED PRESS SYNC TO READ IT");

    // Its rows are neither selected nor dragged as if they were the instrument's.
    rig.takeReceived();
    rig.deviceList().selectRow (3);
    EXPECT_TRUE (rig.takeReceived().empty());
    // The session ignores the row selection and keeps -1, and nothing is sent, so no program
    // change reaches the instrument.
    EXPECT_EQ (rig.session->getSelectedRow (EditorSession::PresetList::device), -1);
    juce::SparseSet<int> dragged;
    dragged.addRange ({ 3, 4 });
    EXPECT_TRUE (model->getDragSourceDescription (dragged).isVoid());

    // Nor is a library preset dropped onto them.
    rig.useLibrary ("MINE", EditorTestRig::presetsNamed ("MINE ", 1));
    rig.session->presetDropped (EditorSession::PresetList::library, 0, EditorSession::PresetList::device, 3);
    ASSERT_EQ (rig.dialogs.boxes.size(), 1u);
    EXPECT_EQ (rig.dialogs.boxes[0].message, SessionTexts::unknownBank);

    // After a Sync the rows are the instrument's.
    rig.session->advanceSync();
    ASSERT_TRUE (rig.waitForSyncToFinish());
    model = dynamic_cast<PresetListBoxModel*> (rig.deviceList().getModel());
    EXPECT_EQ (rig.deviceList().getNoteText(), "");
    EXPECT_EQ (model->rowText (0), "01 FACTORY 1");
    rig.deviceList().selectRow (3);
    EXPECT_EQ (rig.session->getSelectedRow (EditorSession::PresetList::device), 3);
    EXPECT_TRUE (model->getDragSourceDescription (dragged).isInt());

    // The next start shows that bank, saying when it was read.
    EditorSession later ({ rig.ports, rig.settings, rig.dialogs, rig.scheduler });
    MainComponent laterWindow (later);
    EXPECT_EQ (later.getBankOrigin(), DeviceLink::BankOrigin::remembered);
    EXPECT_EQ (later.getBank().presets[0].name, "FACTORY 1");
    const auto note = findComponent<BXListBox> (laterWindow, "Vandorium Presets")->getNoteText();
    // The note starts with READ followed by today's day, short month name and year in upper case.
    EXPECT_TRUE (note.startsWith ("READ " + juce::Time::getCurrentTime().formatted ("%d %b %Y").toUpperCase())) << note;
}

TEST (MainComponent, TheCurrentLibrarysNameShowsAboveItsListWhichStartsAtItsTop)
{
    EditorTestRig rig;
    rig.main->setBounds (rig.main->getBounds()); // laid out as on screen
    rig.useLibrary ("LONG ONE", EditorTestRig::presetsNamed ("L ", 60));
    EXPECT_EQ (rig.label ("Library Name").getText(), "LONG ONE");

    // Scrolling to the last of 60 rows moves the list down, so the check after the switch can show
    // the position was reset to the top.
    rig.libraryList().scrollToEnsureRowIsOnscreen (59);
    ASSERT_GT (rig.libraryList().getVerticalPosition(), 0.0);

    rig.useLibrary ("SHORT", EditorTestRig::presetsNamed ("S ", 40));
    EXPECT_EQ (rig.label ("Library Name").getText(), "SHORT");
    EXPECT_EQ (rig.libraryList().getVerticalPosition(), 0.0);
}

TEST (MainComponent, ARightClickOnAPresetOffersWhatAppliesToIt)
{
    EditorTestRig rig;
    rig.useLibrary ("MINE", EditorTestRig::presetsNamed ("SOUND ", 3));
    // items lists each entry's text joined by bars, marking disabled entries with (off); run steps
    // the iterator item + 1 times to reach that entry and calls its action.
    const auto items = [] (const juce::PopupMenu& menu)
    {
        juce::StringArray texts;

        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            texts.add (it.getItem().text + (it.getItem().isEnabled ? "" : " (off)"));

        return texts.joinIntoString ("|");
    };
    const auto run = [] (const juce::PopupMenu& menu, int item)
    {
        juce::PopupMenu::MenuItemIterator it (menu);

        for (int i = 0; i <= item; ++i)
            it.next();

        it.getItem().action();
    };

    using List = EditorSession::PresetList;
    rig.libraryList().selectRow (1);
    EXPECT_EQ (items (rig.main->presetMenu (List::library, 1)), "Delete SOUND 2...|Store in the Selected Slot... (off)");

    // The library row is selected again after the slot because selecting a device row clears the
    // library selection, as another test here shows.
    rig.deviceList().selectRow (3);
    rig.libraryList().selectRow (1);
    // Device row 3 is named Slot 04, counting slots from one with two digits.
    EXPECT_EQ (items (rig.main->presetMenu (List::library, 1)), "Delete SOUND 2...|Store SOUND 2 in Slot 04...");
    // The queued true answers the delete confirmation, so SOUND 2 goes and SOUND 3 moves up to
    // index 1.
    rig.dialogs.confirmations = { true };
    run (rig.main->presetMenu (List::library, 1), 0);
    EXPECT_EQ (rig.session->getLibrary().presets.size(), 2u);
    EXPECT_EQ (rig.session->getLibrary().presets[1].name, "SOUND 3");

    EXPECT_EQ (items (rig.main->presetMenu (List::device, 3)), "Save PRESET 4 into MINE...|Sync");
    // The queued text answers the Save name prompt, so the slot's preset is appended to MINE as
    // FROM SLOT at index 2.
    rig.dialogs.texts = { juce::String ("FROM SLOT") };
    run (rig.main->presetMenu (List::device, 3), 0);
    ASSERT_EQ (rig.session->getLibrary().presets.size(), 3u);
    EXPECT_EQ (rig.session->getLibrary().presets[2].name, "FROM SLOT");
}

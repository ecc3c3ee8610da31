// The preset commands as the window's lists and name display show them, and
// the drops between the lists.

#include "support/EditorTestRig.h"
#include "support/PresetCommandsRig.h"

#include <gtest/gtest.h>

namespace
{
using CommandsRig = PresetCommandsRig<EditorTestRig>;
} // namespace

TEST (PresetCommands, SaveProposesTheNextNumberAndAppends)
{
    // Starts with a library of 12 presets, so the next free number is 13.
    CommandsRig rig (12);
    // Queued answers feed the prompts in order; a nullopt answers as Cancel.
    rig.dialogs.texts.push_back (juce::String ("13 LEAD"));
    rig.session->savePreset();

    const auto prompt = rig.dialogs.ofKind ("prompt");
    ASSERT_EQ (prompt.size(), 1u);
    EXPECT_EQ (prompt[0].title, "Save a preset");
    EXPECT_EQ (prompt[0].message, "Preset name");
    // The proposal is the next number joined to the current sound's name; an empty library pads
    // the number to 01.
    EXPECT_EQ (prompt[0].initialText, "13 LEAD");
    // Appending needs no confirmation.
    EXPECT_TRUE (rig.dialogs.ofKind ("confirm").empty());

    ASSERT_EQ (rig.library().presets.size(), 13u);
    EXPECT_EQ (rig.libraryOnDisk().presets.size(), 13u);
    EXPECT_EQ (rig.libraryList().getSelectedRow(), 12);
    EXPECT_EQ (rig.nameDisplay().getText(), "LEAD");
    // The leading number only chooses the place: the preset is stored, shown and sent as "LEAD".
    EXPECT_EQ (EditorTestRig::nameSentIn (rig.takeReceived()), "LEAD");

    // Past the end, or 0: appended under the typed name.
    for (const auto* typed : { "40 far away", "0 zero", " 5 spaced" })
    {
        // 40 lies past the end and 0 names no preset, so both append. A leading space keeps the
        // text from being read as a number, so " 5 spaced" appends as "5 SPACED".
        rig.dialogs.texts.push_back (juce::String (typed));
        rig.session->savePreset();
    }

    ASSERT_EQ (rig.library().presets.size(), 16u);
    EXPECT_EQ (rig.library().presets[13].name, "FAR AWAY");
    EXPECT_EQ (rig.library().presets[14].name, "ZERO");
    EXPECT_EQ (rig.library().presets[15].name, "5 SPACED");

    // Cancel changes nothing.
    rig.dialogs.texts.push_back (std::nullopt);
    rig.session->savePreset();
    // A cancelled prompt leaves the library at 16.
    EXPECT_EQ (rig.library().presets.size(), 16u);

    // An empty library proposes 01.
    CommandsRig empty (0);
    empty.dialogs.texts.push_back (std::nullopt);
    empty.session->savePreset();
    EXPECT_EQ (empty.dialogs.ofKind ("prompt")[0].initialText, "01 LEAD");
}

TEST (PresetCommands, SaveOverANumberAsksFirst)
{
    // A number runs to its first non-digit, so "5warm pad" also names preset 5, row 4.
    for (const auto* typed : { "5 warm pad", "5warm pad" })
    {
        CommandsRig rig (12);
        // Changing the sound first shows, through the file on disk, that the saved preset carries
        // the current edit.
        rig.session->setParameter ("Scan Rate", 4321);

        rig.dialogs.texts.push_back (juce::String (typed));
        // NO leaves preset 5 as it was.
        rig.dialogs.confirmations.push_back (false);
        rig.session->savePreset();
        ASSERT_EQ (rig.dialogs.ofKind ("confirm").size(), 1u);
        EXPECT_EQ (rig.dialogs.ofKind ("confirm")[0].message, "Are you sure to replace the preset\n'SOUND 5'\nwith the preset\n'WARM PAD");
        EXPECT_EQ (rig.library().presets[4].name, "SOUND 5");

        rig.dialogs.texts.push_back (juce::String (typed));
        rig.dialogs.confirmations.push_back (true);
        rig.session->savePreset();
        // Replacing keeps the count at 12 and selects the replaced row.
        EXPECT_EQ (rig.library().presets.size(), 12u);
        EXPECT_EQ (rig.library().presets[4].name, "WARM PAD");
        EXPECT_EQ (rig.libraryOnDisk().presets[4].scanRate, 4321);
        EXPECT_EQ (rig.libraryList().getSelectedRow(), 4);
        EXPECT_EQ (rig.nameDisplay().getText(), "WARM PAD");
    }

    // Replacing the row already selected still shows the new name.
    CommandsRig rig (6);
    // Row 2 is preset number 3, so "3 renamed" replaces the row already selected.
    rig.libraryList().selectRow (2);
    rig.takeReceived();
    rig.dialogs.texts.push_back (juce::String ("3 renamed"));
    rig.dialogs.confirmations.push_back (true);
    rig.session->savePreset();
    EXPECT_EQ (rig.nameDisplay().getText(), "RENAMED");
    EXPECT_EQ (EditorTestRig::nameSentIn (rig.takeReceived()), "RENAMED");
}

TEST (PresetCommands, DeleteAsksAndRefuses)
{
    // With 120 presets and none selected, delete gives an error notice and asks nothing.
    CommandsRig rig (120);
    rig.session->deleteSelectedPreset();
    ASSERT_EQ (rig.dialogs.ofKind ("notice").size(), 1u);
    EXPECT_EQ (rig.dialogs.ofKind ("notice")[0].title, "Error");
    EXPECT_EQ (rig.dialogs.ofKind ("notice")[0].message, "You must select a library preset first");

    rig.libraryList().selectRow (6);
    // Two answers queued: the first delete is refused, the second accepted.
    rig.dialogs.confirmations = { false, true };
    rig.session->deleteSelectedPreset();
    // With 120 presets the number in the question is padded to three digits: row 6 is "007".
    EXPECT_EQ (rig.dialogs.ofKind ("confirm")[0].message, "Are you sure to delete the preset\n'007 SOUND 7' ?");
    EXPECT_EQ (rig.library().presets.size(), 120u);

    const auto current = rig.preset();
    rig.takeReceived();
    rig.session->deleteSelectedPreset();
    EXPECT_EQ (rig.library().presets.size(), 119u);
    EXPECT_EQ (rig.libraryOnDisk().presets.size(), 119u);
    // Later presets move up one. The selection is cleared, while the current sound stays as it was
    // and nothing is sent.
    EXPECT_EQ (rig.library().presets[6].name, "SOUND 8");
    EXPECT_EQ (rig.libraryList().getSelectedRow(), -1);
    EXPECT_EQ (rig.preset(), current);
    EXPECT_TRUE (rig.takeReceived().empty());

    // An empty library gives an information notice, not an error.
    CommandsRig empty (0);
    empty.session->deleteSelectedPreset();
    EXPECT_EQ (empty.dialogs.ofKind ("notice")[0].title, "Information");
    EXPECT_EQ (empty.dialogs.ofKind ("notice")[0].message, "Nothing to delete...");
}

TEST (PresetCommands, FactoryLibrariesAreNeverChanged)
{
    CommandsRig rig (0);
    const auto path = rig.temp.resources().getChildFile ("EDITOR FACTORY.vandorium").getFullPathName();
    // Written first as a plain library, then reopened with the second argument true as a factory
    // one.
    BXVandoriumLibrary written (path, false);
    written.presets = EditorTestRig::presetsNamed ("FACTORY ", 3);
    ASSERT_TRUE (written.save());
    BXVandoriumLibrary factory (path, true);
    EXPECT_FALSE (factory.save()); // the library object itself refuses
    const auto before = juce::File (factory.getFilePath()).loadFileAsString();
    rig.session->setCurrentLibrary (factory);

    // Save and delete are both refused with a notice before any prompt or question, and the file
    // stays byte for byte the same.
    rig.session->savePreset();
    rig.libraryList().selectRow (1);
    rig.session->deleteSelectedPreset();

    const auto notices = rig.dialogs.ofKind ("notice");
    ASSERT_EQ (notices.size(), 2u);
    EXPECT_EQ (notices[0].message, "You can't save a preset to a factory library");
    EXPECT_EQ (notices[1].message, "You can't delete a preset from a factory library");
    EXPECT_TRUE (rig.dialogs.ofKind ("confirm").empty());
    EXPECT_EQ (rig.session->getLibrary().presets.size(), 3u);
    EXPECT_EQ (juce::File (factory.getFilePath()).loadFileAsString(), before);
}

TEST (PresetCommands, QuickSaveStoresIntoTheSelectedSlot)
{
    CommandsRig rig (1);
    // With no device slot selected, quick save only shows a notice.
    rig.session->quickSavePreset();
    EXPECT_EQ (rig.dialogs.ofKind ("notice")[0].message, "You must select a Vandorium preset first");

    rig.deviceList().selectRow (0);
    rig.nameDisplay().setText ("my sound", juce::sendNotificationSync); // the name reaches the instrument
    rig.takeReceived();
    // NO, then YES for the next quick save.
    rig.dialogs.confirmations = { false, true };
    rig.session->quickSavePreset();
    EXPECT_EQ (rig.dialogs.ofKind ("confirm")[0].message,
               "Are you sure to replace preset\n'01 PRESET 1'\nwith the current preset\n'MY SOUND'");
    // The refused quick save sends nothing.
    EXPECT_TRUE (rig.takeReceived().empty());

    rig.session->quickSavePreset();
    const auto received = rig.takeReceived();
    ASSERT_EQ (received.size(), 1u);
    // The single message is controller 119; afterwards both the editor's bank copy and the
    // simulated instrument's bank carry the new name.
    EXPECT_EQ (received[0].getControllerNumber(), 119);
    EXPECT_EQ (rig.session->getLink().deviceLibrary.presets[0].name, "MY SOUND");
    EXPECT_EQ (rig.instrument.getBank()[0].name, "MY SOUND");
}

TEST (PresetCommands, DropsBetweenTheLists)
{
    CommandsRig rig (3);
    auto& main = *rig.main;
    auto& bank = rig.session->getLink().deviceLibrary;
    bank.presets[4].name = "BASS";
    rig.useLibrary ("MINE", { BXVandoriumPreset() });

    // Onto the same list, and below the last slot: nothing, not even a question.
    main.presetDropped (rig.deviceList(), 2, rig.deviceList(), 3);
    main.presetDropped (rig.libraryList(), 0, rig.deviceList(), -1);
    EXPECT_TRUE (rig.dialogs.boxes.empty());

    // Library preset onto slot 5: NO leaves everything as it was.
    rig.dialogs.confirmations = { false };
    // Row 4 is slot 05, which the bank holds under the name BASS.
    main.presetDropped (rig.libraryList(), 0, rig.deviceList(), 4);
    ASSERT_EQ (rig.dialogs.ofKind ("confirm").size(), 1u);
    EXPECT_EQ (rig.dialogs.ofKind ("confirm")[0].message,
               "Are you sure to replace the preset\n'05 BASS'\nwith the preset\n'NEW PRESET' ?");
    EXPECT_TRUE (rig.takeReceived().empty());
    EXPECT_EQ (bank.presets[4].name, "BASS");

    // YES: program change, pause, the preset played in, pause, store.
    rig.session->setParameter ("Preset Volume", 10);
    rig.takeReceived();
    rig.dialogs.confirmations = { true };
    main.presetDropped (rig.libraryList(), 0, rig.deviceList(), 4);
    const auto received = rig.takeReceived();
    ASSERT_GE (received.size(), 3u);
    EXPECT_TRUE (received.front().isProgramChange());
    EXPECT_EQ (received.front().getProgramChangeNumber(), 4);
    EXPECT_EQ (EditorTestRig::nameSentIn (received), "NEW PRESET");
    EXPECT_EQ (received.back().getControllerNumber(), 119);
    // Two 500 delays separate the program change, the preset being played in, and the store.
    EXPECT_EQ (rig.scheduler.delays, (std::vector<int> { 500, 500 }));
    EXPECT_EQ (bank.presets[4].name, "NEW PRESET");
    EXPECT_EQ (rig.instrument.getBank()[4].name, "NEW PRESET");
    EXPECT_EQ (rig.instrument.getBank()[4].volume, 60);

    // Instrument preset onto the library: the save command with that preset.
    rig.dialogs.texts.push_back (std::nullopt);
    // Row 7 is slot 08. Dropping it opens the save prompt with that preset, proposing 02 because
    // the library holds one preset.
    main.presetDropped (rig.deviceList(), 7, rig.libraryList(), 0);
    EXPECT_EQ (rig.dialogs.ofKind ("prompt").back().initialText, "02 PRESET 8");
}

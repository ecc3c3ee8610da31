// Quitting with work not saved, and the word the window shows after a
// command that succeeded.

#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
/** Remembers every status word the session reports. */
struct StatusWords final : EditorSession::Listener
{
    void statusReported (const juce::String& text, double progress) override { words.add (text + (progress >= 0.0 ? " ..." : "")); }
    juce::StringArray words;
};

struct QuitRig : EditorTestRig
{
    QuitRig()
    {
        useLibrary ("MINE", presetsNamed ("SOUND ", 3));
        libraryList().selectRow (0);
        session->addListener (&words);
    }

    ~QuitRig() { session->removeListener (&words); }

    /** Asks to quit; true when the editor quit. */
    bool quit()
    {
        bool quitting = false;
        session->askToQuit ([&quitting]
                            { quitting = true; });
        return quitting;
    }

    StatusWords words;
};
} // namespace

TEST (Quitting, WithEditedShowingTheUserSavesQuitsOrStays)
{
    QuitRig rig;
    EXPECT_TRUE (rig.quit()) << "nothing edited: no question";
    EXPECT_TRUE (rig.dialogs.boxes.empty());

    rig.session->setParameter ("Filter Cutoff", 12);
    ASSERT_TRUE (rig.session->isModified());

    // Cancel: nothing happens.
    rig.dialogs.choices = { 2 };
    EXPECT_FALSE (rig.quit());
    const auto asked = rig.dialogs.ofKind ("choose");
    ASSERT_EQ (asked.size(), 1u);
    EXPECT_EQ (asked[0].buttons, juce::StringArray ({ "Save...", "Quit without saving", "Cancel" }));
    EXPECT_TRUE (asked[0].message.contains ("SOUND 1"));
    EXPECT_EQ (rig.session->getLibrary().presets.size(), 3u);

    // Save..., the prompt cancelled: the editor stays.
    rig.dialogs.choices = { 0 };
    rig.dialogs.texts = { std::nullopt };
    EXPECT_FALSE (rig.quit());

    // Save..., a name typed: saved, then the editor quits.
    rig.dialogs.choices = { 0 };
    rig.dialogs.texts = { juce::String ("KEEPER") };
    EXPECT_TRUE (rig.quit());
    ASSERT_EQ (rig.session->getLibrary().presets.size(), 4u);
    EXPECT_EQ (rig.session->getLibrary().presets[3].name, "KEEPER");
    EXPECT_EQ (rig.session->getLibrary().presets[3].filterCutoff, 12);

    // Quit without saving.
    rig.session->setParameter ("Filter Cutoff", 40);
    rig.dialogs.choices = { 1 };
    EXPECT_TRUE (rig.quit());
    EXPECT_EQ (rig.session->getLibrary().presets.size(), 4u);
}

TEST (Quitting, ASaveIntoAFactoryLibraryTellsWhyAndStays)
{
    QuitRig rig;
    rig.session->setParameter ("Filter Cutoff", 12);
    const auto path = rig.temp.resources().getChildFile ("EDITOR FACTORY.vandorium").getFullPathName();
    BXVandoriumLibrary written (path, false);
    written.presets = EditorTestRig::presetsNamed ("F", 2);
    ASSERT_TRUE (written.save());
    rig.session->setCurrentLibrary (BXVandoriumLibrary (path, true));

    rig.dialogs.choices = { 0 };
    EXPECT_FALSE (rig.quit());
    EXPECT_EQ (rig.dialogs.ofKind ("notice").back().message, "You can't save a preset to a factory library");
}

TEST (StatusLine, EachCommandThatSucceedsSaysSoAndAFailureSaysNothing)
{
    QuitRig rig;
    rig.session->setParameter ("Filter Cutoff", 12);

    rig.dialogs.texts = { juce::String ("BRIGHT") };
    rig.session->savePreset();
    rig.dialogs.confirmations = { true };
    rig.libraryList().selectRow (1);
    rig.session->deleteSelectedPreset();

    rig.deviceList().selectRow (4);
    rig.dialogs.confirmations = { true };
    rig.session->quickSavePreset();

    rig.session->sendLibraryToDevice (rig.session->getLibrary());

    EXPECT_EQ (rig.words.words.joinIntoString ("|"), juce::StringArray ({ "Saved BRIGHT in MINE as preset 04", "Deleted SOUND 2 from MINE", "Stored PRESET 5 in slot 05 of the Vandorium",
                                                                           "Sending MINE to the Vandorium ...", "Sent MINE to the Vandorium" })
                                                          .joinIntoString ("|"));

    // Refused or cancelled: no word.
    rig.words.words.clear();
    rig.dialogs.confirmations = { false };
    rig.libraryList().selectRow (0);
    rig.session->deleteSelectedPreset();
    rig.dialogs.texts = { std::nullopt };
    rig.session->savePreset();
    EXPECT_TRUE (rig.words.words.isEmpty());

    // Shown in the window, and gone after its time.
    auto& line = rig.control<StatusLine> ("Status");
    rig.session->reportStatus ("Read the Vandorium's 32 presets");
    EXPECT_TRUE (line.isVisible());
    EXPECT_EQ (line.getText(), "Read the Vandorium's 32 presets");
    EXPECT_TRUE (line.isFadeDue());
    line.timerCallback();
    EXPECT_FALSE (line.isVisible());
}

TEST (StatusLine, ASyncEndsWithAWord)
{
    QuitRig rig;
    rig.session->advanceSync();
    ASSERT_TRUE (rig.waitForSyncToFinish());
    EXPECT_TRUE (rig.words.words.contains ("Read the Vandorium's 32 presets"));
}

TEST (QuickSave, BeforeTheFirstSyncItSaysToPressSync)
{
    EditorTestRig rig (false);
    rig.session->quickSavePreset();
    ASSERT_EQ (rig.dialogs.ofKind ("notice").size(), 1u);
    EXPECT_TRUE (rig.dialogs.ofKind ("notice")[0].message.contains ("Press Sync first"));
}

// Quitting with work not saved, and the word a command that succeeded
// reports.

#include "support/SessionTestRig.h"

#include <gtest/gtest.h>

namespace
{
// Each test starts with the library MINE of three presets and its first row selected, so "SOUND 1"
// is the sound shown and the quit question names it.
struct QuitRig : SessionTestRig
{
    QuitRig()
    {
        useLibrary ("MINE", presetsNamed ("SOUND ", 3));
        session->presetSelected (EditorSession::PresetList::library, 0);
        events.clear(); // what the test's own commands report
    }

    /** Asks to quit; true when the editor quit. */
    bool quit()
    {
        // The flag is read as soon as askToQuit returns, so quit() reports true only when the
        // callback ran during that call, with the dialogs answered from the rig's queued choices.
        bool quitting = false;
        session->askToQuit ([&quitting]
                            { quitting = true; });
        return quitting;
    }
};
} // namespace

TEST (Quitting, WithEditedShowingTheUserSavesQuitsOrStays)
{
    QuitRig rig;
    EXPECT_TRUE (rig.quit()) << "nothing edited: no question";
    EXPECT_TRUE (rig.dialogs.boxes.empty());

    // One parameter change marks the sound as modified, so every quit after it asks first.
    rig.session->setParameter ("Filter Cutoff", 12);
    ASSERT_TRUE (rig.session->isModified());

    // Cancel: nothing happens.
    rig.dialogs.choices = { 2 };
    // Choice 2 is the third button, "Cancel".
    EXPECT_FALSE (rig.quit());
    const auto asked = rig.dialogs.ofKind ("choose");
    ASSERT_EQ (asked.size(), 1u);
    EXPECT_EQ (asked[0].buttons, juce::StringArray ({ "Save...", "Quit without saving", "Cancel" }));
    EXPECT_TRUE (asked[0].message.contains ("SOUND 1"));
    EXPECT_EQ (rig.session->getLibrary().presets.size(), 3u);

    // Save..., the prompt cancelled: the editor stays.
    rig.dialogs.choices = { 0 };
    // An empty text answers the name prompt as cancelled, so nothing is saved and the editor
    // stays.
    rig.dialogs.texts = { std::nullopt };
    EXPECT_FALSE (rig.quit());

    // Save..., a name typed: saved, then the editor quits.
    rig.dialogs.choices = { 0 };
    rig.dialogs.texts = { juce::String ("KEEPER") };
    EXPECT_TRUE (rig.quit());
    // The saved preset is added after the three: 3 + 1 = 4 presets, at index 3, carrying the
    // cutoff of 12.
    ASSERT_EQ (rig.session->getLibrary().presets.size(), 4u);
    EXPECT_EQ (rig.session->getLibrary().presets[3].name, "KEEPER");
    EXPECT_EQ (rig.session->getLibrary().presets[3].filterCutoff, 12);

    // Quit without saving.
    rig.session->setParameter ("Filter Cutoff", 40);
    // Choice 1 is "Quit without saving": the cutoff of 40 is dropped and the library stays at 4
    // presets.
    rig.dialogs.choices = { 1 };
    EXPECT_TRUE (rig.quit());
    EXPECT_EQ (rig.session->getLibrary().presets.size(), 4u);
}

TEST (Quitting, ASaveIntoAFactoryLibraryTellsWhyAndStays)
{
    QuitRig rig;
    rig.session->setParameter ("Filter Cutoff", 12);
    // A library file with two presets is written into the resources folder and then made current
    // with true as the second argument, so Save... is refused.
    const auto path = rig.temp.resources().getChildFile ("EDITOR FACTORY.vandorium").getFullPathName();
    BXVandoriumLibrary written (path, false);
    written.presets = SessionTestRig::presetsNamed ("F", 2);
    ASSERT_TRUE (written.save());
    rig.session->setCurrentLibrary (BXVandoriumLibrary (path, true));

    rig.dialogs.choices = { 0 };
    // The refused save keeps the editor open, and the last notice gives the reason.
    EXPECT_FALSE (rig.quit());
    EXPECT_EQ (rig.dialogs.ofKind ("notice").back().message, "You can't save a preset to a factory library");
}

TEST (StatusLine, ASyncEndsWithAWord)
{
    QuitRig rig;
    rig.session->advanceSync();
    ASSERT_TRUE (rig.waitForSyncToFinish());
    // Once the sync finishes, its status word names the count of presets read.
    EXPECT_TRUE (rig.events.words.contains ("Read the Vandorium's 32 presets"));
}

TEST (QuickSave, BeforeTheFirstSyncItSaysToPressSync)
{
    SessionTestRig rig (false);
    // The rig is built with false; a quick save then brings exactly one notice, which says to
    // press Sync.
    rig.session->quickSavePreset();
    ASSERT_EQ (rig.dialogs.ofKind ("notice").size(), 1u);
    EXPECT_TRUE (rig.dialogs.ofKind ("notice")[0].message.contains ("Press Sync first"));
}

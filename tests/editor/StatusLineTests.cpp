// The word the window shows after a command that succeeded.

#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
// The rig opens MINE, a library of three presets, and selects its first row, so each test starts
// with a library preset loaded and something to delete.
struct StatusRig : EditorTestRig
{
    StatusRig()
    {
        useLibrary ("MINE", presetsNamed ("SOUND ", 3));
        libraryList().selectRow (0);
        events.clear(); // what the test's own commands report
    }
};
} // namespace

TEST (StatusLine, EachCommandThatSucceedsSaysSoAndAFailureSaysNothing)
{
    StatusRig rig;
    rig.session->setParameter ("Filter Cutoff", 12);

    // The queued name answers savePreset's prompt; the new preset goes after MINE's three, which
    // is why its word names preset 04.
    rig.dialogs.texts = { juce::String ("BRIGHT") };
    rig.session->savePreset();
    rig.dialogs.confirmations = { true };
    // Row 1 is the preset the delete's confirmation asks about; the queued true accepts it.
    rig.libraryList().selectRow (1);
    rig.session->deleteSelectedPreset();

    rig.deviceList().selectRow (4);
    rig.dialogs.confirmations = { true };
    rig.session->quickSavePreset();

    // Sending a library reports twice, once as it starts and once when it is done, so it gives two
    // of the expected words.
    rig.session->sendLibraryToDevice (rig.session->getLibrary());

    EXPECT_EQ (rig.events.words.joinIntoString ("|"), juce::StringArray ({ "Saved BRIGHT in MINE as preset 04", "Deleted SOUND 2 from MINE", "Stored PRESET 5 in slot 05 of the Vandorium", "Sending MINE to the Vandorium ...", "Sent MINE to the Vandorium" }).joinIntoString ("|"));

    // Refused or cancelled: no word.
    rig.events.words.clear();
    // A false confirmation refuses the delete and a nullopt name cancels the save.
    rig.dialogs.confirmations = { false };
    rig.libraryList().selectRow (0);
    rig.session->deleteSelectedPreset();
    rig.dialogs.texts = { std::nullopt };
    rig.session->savePreset();
    EXPECT_TRUE (rig.events.words.isEmpty());

    // Shown in the window, and gone after its time.
    auto& line = rig.control<StatusLine> ("Status");
    rig.session->reportStatus ("Read the Vandorium's 32 presets");
    EXPECT_TRUE (line.isVisible());
    EXPECT_EQ (line.getText(), "Read the Vandorium's 32 presets");
    EXPECT_TRUE (line.isFadeDue());
    // The timer is called by hand, so the fade happens at once rather than after its time.
    line.timerCallback();
    EXPECT_FALSE (line.isVisible());
}

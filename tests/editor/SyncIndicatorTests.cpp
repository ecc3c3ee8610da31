#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
bool showing (juce::Component& window, const juce::String& name)
{
    auto* found = findComponent<juce::Component> (window, name);
    return found != nullptr && found->isVisible();
}
} // namespace

// "Sync" stands beside the connection line until a Sync runs; the progress
// ring shows only while one runs, start-up boxes or not.
TEST (SyncIndicator, SyncShowsUntilARunAndTheRingOnlyWhileItRuns)
{
    EditorTestRig rig;

    // A window whose session is still starting up (its start-up boxes are up).
    EditorSession starting ({ rig.ports, rig.settings, rig.dialogs, rig.scheduler });
    MainComponent startingWindow (starting);
    ASSERT_EQ (starting.getLink().getSyncState(), DeviceLink::SyncState::startingUp);
    EXPECT_TRUE (showing (startingWindow, "Sync"));
    EXPECT_FALSE (showing (startingWindow, "Sync Progress Bar"));

    EXPECT_TRUE (showing (*rig.main, "Sync"));
    EXPECT_FALSE (showing (*rig.main, "Sync Progress Bar"));

    // A run that waits for the instrument's answer.
    rig.instrument.setSilent (true);
    rig.session->advanceSync();
    EXPECT_TRUE (pumpUntil ([&rig]
                            { return showing (*rig.main, "Sync Progress Bar"); }));
    EXPECT_FALSE (showing (*rig.main, "Sync"));
}

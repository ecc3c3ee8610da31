/*
 * Drives ConnectionCheck against the test rig's instrument, scripted dialogs and scheduler. A
 * connected instrument ends true with no box; "Retry" reopens the ports after each 500 ms pause
 * until the instrument answers; "Use the Editor" ends false at once; a check destroyed while its
 * pause waits never calls back. Connection opens the ports through the editor's session and counts
 * each open.
 */
#include "app/ConnectionCheck.h"
#include "support/EditorTestRig.h"

#include <gtest/gtest.h>

namespace
{
struct Connection final : ConnectionCheckTarget
{
    explicit Connection (MainComponent& m)
        : main (m)
    {
    }
    void openDevicePorts() override
    {
        // Counted so a test can see how many attempts the check made: one at start, plus one after
        // each pause.
        ++opens;
        main.getSession().openDevicePorts();
    }
    bool isDeviceConnected() override { return main.getSession().isDeviceConnected(); }
    void repaintForRetry() override {}

    MainComponent& main;
    int opens = 0;
};
} // namespace

/** Runs a check to its end and gives what it ended with (nothing if it never ended). */
std::optional<bool> runCheck (Connection& connection, EditorTestRig& rig)
{
    ConnectionCheck check (connection, rig.dialogs, rig.scheduler);
    std::optional<bool> ended;
    check.start ([&ended] (bool connected)
                 { ended = connected; });
    // Read as soon as start returns, so it is set only when the check ended without waiting on the
    // scheduler.
    return ended;
}

TEST (ConnectionCheck, AConnectedInstrumentRaisesNoAlert)
{
    EditorTestRig rig;
    Connection connection (*rig.main);
    EXPECT_EQ (runCheck (connection, rig), std::optional (true));
    EXPECT_TRUE (rig.dialogs.boxes.empty());
}

TEST (ConnectionCheck, RetryUntilTheInstrumentIsThere)
{
    EditorTestRig rig;
    rig.instrument.unplug();
    Connection connection (*rig.main);

    // Retry twice; the instrument is plugged in during the second pause.
    rig.dialogs.choices = { 1, 1 };
    // Holding keeps each pause queued until runNext runs it, so the instrument can be plugged in
    // between the two retries.
    rig.scheduler.holding = true;
    ConnectionCheck check (connection, rig.dialogs, rig.scheduler);
    std::optional<bool> ended;
    check.start ([&ended] (bool connected)
                 { ended = connected; });

    // Nothing blocks: the check waits for its pause to run.
    EXPECT_FALSE (ended.has_value());
    ASSERT_TRUE (rig.scheduler.runNext());
    EXPECT_FALSE (ended.has_value());
    rig.instrument.plugIn();
    ASSERT_TRUE (rig.scheduler.runNext());

    EXPECT_EQ (ended, std::optional (true));
    const auto alerts = rig.dialogs.ofKind ("choose");
    ASSERT_EQ (alerts.size(), 2u);
    EXPECT_EQ (alerts[0].title, "ALERT !");
    EXPECT_EQ (alerts[0].buttons, (juce::StringArray { "Use the Editor", "Retry" }));
    EXPECT_TRUE (alerts[0].message.startsWith ("The Vandorium is not connected to this computer."));
    EXPECT_EQ (rig.scheduler.delays, (std::vector<int> { 500, 500 }));
    // Three opens: the first attempt, then one after each of the two pauses.
    EXPECT_EQ (connection.opens, 3);

    const auto notices = rig.dialogs.ofKind ("notice");
    ASSERT_EQ (notices.size(), 1u);
    EXPECT_EQ (notices[0].message, "The editor is now connected to the Vandorium.");
}

TEST (ConnectionCheck, UseTheEditorWithoutTheInstrument)
{
    EditorTestRig rig;
    rig.instrument.unplug();
    Connection connection (*rig.main);
    rig.dialogs.choices = { 0 };

    EXPECT_EQ (runCheck (connection, rig), std::optional (false));
    EXPECT_EQ (rig.dialogs.ofKind ("choose").size(), 1u);
    EXPECT_TRUE (rig.dialogs.ofKind ("notice").empty());
    EXPECT_TRUE (rig.scheduler.delays.empty());
}

TEST (ConnectionCheck, AnAnswerAfterTheCheckIsGoneDoesNothing)
{
    EditorTestRig rig;
    rig.instrument.unplug();
    Connection connection (*rig.main);
    rig.dialogs.choices = { 1 };
    rig.scheduler.holding = true;
    bool ended = false;

    {
        ConnectionCheck check (connection, rig.dialogs, rig.scheduler);
        check.start ([&ended] (bool)
                     { ended = true; });
    }

    // The check went out of scope with its pause still queued; running that pause reaches neither
    // the callback nor openDevicePorts, so opens stays at the first one.
    rig.scheduler.runAll();
    EXPECT_FALSE (ended);
    EXPECT_EQ (connection.opens, 1);
}

/*
 * Forks a child that exits at once, then waits for its exit with WNOWAIT so it stays a zombie.
 * isRunning must call it gone both as a zombie and after waitpid reaps it.
 */
#include "platform/ProcessIdentity.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <sys/wait.h>
#include <unistd.h>

TEST (LinuxProcessIdentity, AKilledProcessNotYetCollectedIsGone)
{
    const auto child = ::fork();
    ASSERT_GE (child, 0);

    if (child == 0)
        ::_exit (0);

    // Not collected yet: a zombie, which a kill(pid, 0) still finds.
    siginfo_t info {};
    // Returns once the child has exited, but leaves it unreaped.
    ASSERT_EQ (::waitid (P_PID, (id_t) child, &info, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE (ProcessIdentity::isRunning ((juce::uint32) child));

    ::waitpid (child, nullptr, 0);
    EXPECT_FALSE (ProcessIdentity::isRunning ((juce::uint32) child));
}

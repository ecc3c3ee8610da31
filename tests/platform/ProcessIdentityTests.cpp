#include "platform/ProcessIdentity.h"

#include <gtest/gtest.h>

TEST (ProcessIdentity, TellsARunningProcessFromOneThatIsGone)
{
    EXPECT_NE (ProcessIdentity::current(), 0u);
    EXPECT_TRUE (ProcessIdentity::isRunning (ProcessIdentity::current()));

    // Zero names no process, and no system gives out numbers this large.
    EXPECT_FALSE (ProcessIdentity::isRunning (0));
    EXPECT_FALSE (ProcessIdentity::isRunning (0x7ffffff0u));
}

#include "ProcessIdentity.h"

#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>

juce::uint32 ProcessIdentity::current()
{
    return (juce::uint32)::getpid();
}

bool ProcessIdentity::isRunning (juce::uint32 processId)
{
    if (processId == 0 || processId > (juce::uint32) std::numeric_limits<pid_t>::max())
        return false;

    return ::kill ((pid_t) processId, 0) == 0 || errno != ESRCH;
}

#include "ProcessIdentity.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

juce::uint32 ProcessIdentity::current()
{
    return (juce::uint32)::getpid();
}

bool ProcessIdentity::isRunning (juce::uint32 processId)
{
    if (processId == 0 || processId > (juce::uint32) std::numeric_limits<pid_t>::max())
        return false;

    if (::kill ((pid_t) processId, 0) != 0 && errno == ESRCH)
        return false;

    // A killed process stays a zombie until its parent collects it: it runs
    // no more. /proc/PID/stat gives the state after the name in parentheses.
    std::ifstream stat ("/proc/" + std::to_string (processId) + "/stat");
    std::string text;
    std::getline (stat, text);
    const auto nameEnd = text.rfind (')');

    return nameEnd == std::string::npos || nameEnd + 2 >= text.size() || text[nameEnd + 2] != 'Z';
}

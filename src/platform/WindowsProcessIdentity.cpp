/*
 * Reports this process's id and tells whether another process id still names a running process.
 */
#include "ProcessIdentity.h"

#include <windows.h>

juce::uint32 ProcessIdentity::current()
{
    return (juce::uint32)::GetCurrentProcessId();
}

bool ProcessIdentity::isRunning (juce::uint32 processId)
{
    if (processId == 0)
        return false;

    const auto process = ::OpenProcess (PROCESS_QUERY_LIMITED_INFORMATION, FALSE, (DWORD) processId);

    // No such process; any other refusal (access denied) means it runs.
    if (process == nullptr)
        return ::GetLastError() != ERROR_INVALID_PARAMETER;

    DWORD exitCode = 0;
    // A failed exit-code query counts as running; only an exit code other than STILL_ACTIVE counts
    // as ended.
    const auto running = ::GetExitCodeProcess (process, &exitCode) == 0 || exitCode == STILL_ACTIVE;
    ::CloseHandle (process);
    return running;
}

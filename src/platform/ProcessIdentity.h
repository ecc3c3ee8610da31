#pragma once

#include <juce_core/juce_core.h>

/** This process's number, and whether another process still runs: names
    of temporary files and folders carry the number of the process that
    made them, so that a later start can tell what a killed one left.
*/
namespace ProcessIdentity
{
juce::uint32 current();

/** False only when no process of that number runs (one that runs but that
    this process may not look at counts as running).
*/
bool isRunning (juce::uint32 processId);

/** Whether the process a file name carries as text has ended, so that what
    it left may be cleared up: text that is no process number counts as
    ended (an older name without one), this process never does.
*/
inline bool hasEnded (const juce::String& processNumberText)
{
    if (processNumberText.isEmpty() || ! processNumberText.containsOnly ("0123456789") || processNumberText.length() > 9)
        return true;

    const auto pid = (juce::uint32) processNumberText.getLargeIntValue();
    return pid != current() && ! isRunning (pid);
}
} // namespace ProcessIdentity

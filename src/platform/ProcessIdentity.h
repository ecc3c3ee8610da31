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
} // namespace ProcessIdentity

#pragma once

#include <juce_core/juce_core.h>

/** The temporary folder of a demo run: named after the process, removed at
    any exit of the process (even one the window system forces), and
    folders left by demo runs that were killed are removed at the next one.
*/
namespace DemoFolder
{
juce::File create();

/** Removes it at once (the process is about to be ended from outside). */
void removeNow();
} // namespace DemoFolder

#pragma once

#include <juce_core/juce_core.h>

/** The companion's commands; each takes the arguments after its name and
    gives the exit status.
*/
namespace Tool
{
int listCommand (const juce::StringArray& args);
int toSyxCommand (const juce::StringArray& args);
int fromSyxCommand (const juce::StringArray& args);
int checkCommand (const juce::StringArray& args);
} // namespace Tool

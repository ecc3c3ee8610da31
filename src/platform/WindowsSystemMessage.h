#pragma once

#include <juce_core/juce_core.h>

/** Windows' own words for a system error (GetLastError's number), trimmed,
    or "Windows error N" when it has none.
*/
juce::String windowsSystemMessage (unsigned long error);

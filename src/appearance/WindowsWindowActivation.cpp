#include "WindowActivation.h"

// Windows tells the framework of every change of the active window itself:
// there is nothing to correct.
void WindowActivation::refresh (juce::Component&)
{
}

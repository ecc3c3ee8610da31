#include "RepaintFallback.h"

namespace
{
constexpr int watchIntervalMs = 250;
constexpr int paintIntervalMs = 16;
} // namespace

RepaintFallback::RepaintFallback ([[maybe_unused]] juce::Component& window)
{
#if JUCE_WINDOWS
    watch = std::make_unique<juce::VBlankAttachment> (&window, [this]
                                                      { sawVBlank = true; });
    startTimer (watchIntervalMs);
#endif
}

RepaintFallback::~RepaintFallback()
{
    stopTimer();
}

void RepaintFallback::timerCallback()
{
    // Blanks came since the last look: the framework paints by itself.
    if (sawVBlank.exchange (false))
    {
        if (painting)
        {
            painting = false;
            startTimer (watchIntervalMs);
        }

        return;
    }

    if (! painting)
    {
        painting = true;
        startTimer (paintIntervalMs);
    }

    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (auto* peer = juce::ComponentPeer::getPeer (i))
            peer->performAnyPendingRepaintsNow();
}

#include "RepaintFallback.h"

namespace
{
constexpr int watchMs = 1000;
constexpr int paintIntervalMs = 16;
} // namespace

RepaintFallback::RepaintFallback (juce::Component& window)
    : watch (std::make_unique<juce::VBlankAttachment> (&window, [this]
                                                       { sawVBlank = true; }))
{
    startTimer (watchMs);
}

RepaintFallback::~RepaintFallback()
{
    stopTimer();
}

void RepaintFallback::timerCallback()
{
    if (! painting)
    {
        // Listening to every blank would wake the editor sixty times a
        // second for nothing: the watch ends after its second either way.
        watch = nullptr;

        if (sawVBlank)
        {
            stopTimer();
            return;
        }

        painting = true;
        startTimer (paintIntervalMs);
    }

    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (auto* peer = juce::ComponentPeer::getPeer (i))
            peer->performAnyPendingRepaintsNow();
}

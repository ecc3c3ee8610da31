#include "RepaintFallback.h"

namespace
{
constexpr int watchIntervalMs = 250;
constexpr int paintIntervalMs = 16;

/** Hangs on a window's top component to hear of every repaint asked for
    anywhere in the window: the framework tells a component's cached image
    of each repaint before it passes it on to the window. It caches nothing
    (a window's top component is painted by the window itself, never through
    its cached image).
*/
class ChangeWatch final : public juce::CachedComponentImage
{
public:
    explicit ChangeWatch (juce::Component& watched)
        : owner (watched)
    {
    }

    void paint (juce::Graphics& g) override { owner.paintEntireComponent (g, false); }
    bool invalidateAll() override { return noteChange(); }
    bool invalidate (const juce::Rectangle<int>&) override { return noteChange(); }
    void releaseResources() override {}

    /** Whether a repaint was asked for since the last call. */
    bool takeChange() { return std::exchange (changed, false); }

private:
    bool noteChange()
    {
        changed = true;
        return true; // the repaint goes on to the window
    }

    juce::Component& owner;
    bool changed = true; // what the window collected before the watch came is unknown

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChangeWatch)
};

bool changedSinceLastLook (juce::Component& window)
{
    auto* cached = window.getCachedComponentImage();

    if (cached == nullptr)
    {
        auto* fresh = new ChangeWatch (window);
        window.setCachedComponentImage (fresh);
        return fresh->takeChange();
    }

    // A window caching an image of its own cannot be watched: painted each time.
    if (auto* changeWatch = dynamic_cast<ChangeWatch*> (cached))
        return changeWatch->takeChange();

    return true;
}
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

int RepaintFallback::paintChangedWindows()
{
    int painted = 0;

    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
    {
        auto* peer = juce::ComponentPeer::getPeer (i);

        if (peer == nullptr || ! changedSinceLastLook (peer->getComponent()))
            continue;

        // Painting may run messages that close windows: the count is looked at anew.
        peer->performAnyPendingRepaintsNow();
        ++painted;
        i = juce::jmin (i, juce::ComponentPeer::getNumPeers());
    }

    return painted;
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

    paintChangedWindows();
}

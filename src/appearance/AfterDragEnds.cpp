#include "AfterDragEnds.h"

namespace
{
/** Looks every few milliseconds whether the drag and its fading label are
    gone; deletes itself when the work has run or its owner has gone.
*/
class DragEndWatcher final : private juce::Timer
{
public:
    DragEndWatcher (juce::Component& o, std::function<void()> w)
        : owner (&o)
        , work (std::move (w))
    {
        startTimer (intervalMs);
    }

private:
    void timerCallback() override
    {
        const auto* container = owner != nullptr ? juce::DragAndDropContainer::findParentDragContainerFor (owner.getComponent()) : nullptr;
        const auto dragging = (container != nullptr && container->isDragAndDropActive()) || juce::Desktop::getInstance().getAnimator().isAnimating();

        // A label that never stops animating must not hold the drop forever.
        if (owner != nullptr && dragging && ++ticks * intervalMs < longestWaitMs)
            return;

        stopTimer();
        const std::unique_ptr<DragEndWatcher> deleter (this);

        if (owner != nullptr && work != nullptr)
            work();
    }

    static constexpr int intervalMs = 15, longestWaitMs = 1000;
    juce::Component::SafePointer<juce::Component> owner;
    std::function<void()> work;
    int ticks = 0;
};
} // namespace

void afterDragEnds (juce::Component& owner, std::function<void()> work)
{
    new DragEndWatcher (owner, std::move (work));
}

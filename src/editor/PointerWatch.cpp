#include "PointerWatch.h"

namespace
{
constexpr int lookIntervalMs = 200;

/** Whether the component is shown within its window (a view switched away hides its knobs). */
bool visibleInWindow (const juce::Component& component)
{
    for (auto* c = &component; c->getParentComponent() != nullptr; c = c->getParentComponent())
        if (! c->isVisible())
            return false;

    return true;
}
} // namespace

PointerWatch::PointerWatch (std::function<void()> onLeft)
    : left (std::move (onLeft))
{
}

PointerWatch::~PointerWatch()
{
    stopTimer();
}

void PointerWatch::watch (juce::Component& hovered)
{
    watched = &hovered;
    startTimer (lookIntervalMs);
}

void PointerWatch::stop()
{
    watched = nullptr;
    stopTimer();
}

void PointerWatch::check()
{
    if (watched == nullptr)
    {
        stop();
        return;
    }

    // A knob being dragged keeps its value up wherever the pointer goes; the
    // end of the drag says what follows.
    if (juce::Desktop::getInstance().getMainMouseSource().isDragging())
        return;

    if (visibleInWindow (*watched) && watched->getScreenBounds().toFloat().contains (position()))
        return;

    stop();

    if (left != nullptr)
        left();
}

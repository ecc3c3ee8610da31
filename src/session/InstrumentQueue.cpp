#include "InstrumentQueue.h"

void InstrumentQueue::whenFree (std::function<void()> command)
{
    if (depth == 0)
        command();
    else
        held.push_back (std::move (command));
}

void InstrumentQueue::begin()
{
    if (++depth == 1)
        listeners.call ([] (EditorSessionListener& l)
                        { l.instrumentBusyChanged (true); });
}

void InstrumentQueue::end()
{
    if (depth == 0 || --depth > 0)
        return;

    listeners.call ([] (EditorSessionListener& l)
                    { l.instrumentBusyChanged (false); });

    // In the order the user gave them; one may start a sequence of its own.
    while (depth == 0 && ! held.empty())
    {
        auto command = std::move (held.front());
        held.pop_front();
        command();
    }
}

/*
 * Keeps a box's native X11 window above its owner's top-level window by marking it transient for
 * that window, over a display connection opened and closed here.
 */
#include "WindowStacking.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

void WindowStacking::keepAboveOwner (juce::Component& box, juce::Component& owner)
{
    auto* boxPeer = box.getPeer();
    auto* ownerPeer = owner.getTopLevelComponent()->getPeer();

    // Skipped without both native windows, or when the box already shares the owner's window.
    if (boxPeer == nullptr || ownerPeer == nullptr || boxPeer == ownerPeer)
        return;

    // A connection of our own: the framework's is not ours to use.
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return;

    XSetTransientForHint (display,
                          (Window) (juce::pointer_sized_uint) boxPeer->getNativeHandle(),
                          (Window) (juce::pointer_sized_uint) ownerPeer->getNativeHandle());
    XFlush (display);
    XCloseDisplay (display);
}

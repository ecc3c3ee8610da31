#include "WindowActivation.h"

#include <X11/Xlib.h>

namespace WindowActivation
{
namespace
{
/** Whether window is focus, or one of its ancestors (a window manager's
    frame holds the client window).
*/
bool isOrContains (Display* display, Window window, Window focus)
{
    for (auto current = focus; current != 0;)
    {
        if (current == window)
            return true;

        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;

        if (XQueryTree (display, current, &root, &parent, &children, &count) == 0)
            return false;

        if (children != nullptr)
            XFree (children);

        if (parent == root)
            return current == window;

        current = parent;
    }

    return false;
}
} // namespace

void refresh (juce::Component& component)
{
    if (juce::Process::isForegroundProcess())
        return;

    auto* peer = component.getPeer();

    if (peer == nullptr)
        return;

    const auto window = (Window) (juce::pointer_sized_uint) peer->getNativeHandle();

    // A connection of our own: the framework's is not ours to use.
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return;

    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus (display, &focus, &revertTo);

    // The focus may sit on the window itself or on a child the framework
    // gives it; either way the window has the keyboard.
    if (focus != 0 && focus != PointerRoot && (focus == window || isOrContains (display, window, focus)))
    {
        XEvent event {};
        event.xfocus.type = FocusIn;
        event.xfocus.display = display;
        event.xfocus.window = window;
        event.xfocus.mode = NotifyNormal;
        event.xfocus.detail = NotifyNonlinear;
        XSendEvent (display, window, False, FocusChangeMask, &event);
        XFlush (display);
    }

    XCloseDisplay (display);
}
} // namespace WindowActivation

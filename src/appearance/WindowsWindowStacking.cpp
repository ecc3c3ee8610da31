#include "WindowStacking.h"

#include <windows.h>

void WindowStacking::keepAboveOwner (juce::Component& box, juce::Component& owner)
{
    auto* boxPeer = box.getPeer();
    auto* ownerPeer = owner.getTopLevelComponent()->getPeer();

    if (boxPeer == nullptr || ownerPeer == nullptr || boxPeer == ownerPeer)
        return;

    // An owned window stays above its owner and goes with it.
    SetWindowLongPtr ((HWND) boxPeer->getNativeHandle(), GWLP_HWNDPARENT, (LONG_PTR) ownerPeer->getNativeHandle());
}

#pragma once

#include "appearance/DesignContext.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The three round switches BASIC, ADVANCED and GLOBAL and the views they
    show, with each view's picture of the window, decoded when its view is
    first shown.
*/
class ViewSwitch final : private juce::Button::Listener
{
public:
    /** The basic, advanced and global views, in that order; whenShown runs
        after each switch, with the index of the view shown.
    */
    ViewSwitch (const DesignContext& design, std::array<juce::Component*, 3> views, std::function<void (int index)> whenShown);
    ~ViewSwitch() override;

    juce::ToggleButton& switchOf (int index) noexcept { return *switches[(size_t) index]; }

    /** Shows the view whose switch is on; the others hide. */
    void showSelectedView();

    /** The window's picture for the view shown. */
    DesignPicture* currentPicture() noexcept { return current; }
    bool showsFirstView() const noexcept { return current == &pictures[0]; }

private:
    void buttonClicked (juce::Button*) override;

    const DesignContext design;
    std::array<juce::Component*, 3> views;
    std::array<std::unique_ptr<juce::ToggleButton>, 3> switches;
    std::array<DesignPicture, 3> pictures;
    DesignPicture* current = nullptr;
    std::function<void (int)> whenShown;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ViewSwitch)
};

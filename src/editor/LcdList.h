#pragma once

#include "appearance/WindowActivation.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A list box of the views. Before its list pops up it makes sure the
    framework knows the editor has the keyboard: otherwise the framework
    closes the list as soon as it opens, and the click seems ignored.
*/
class LcdList final : public juce::ComboBox
{
public:
    using juce::ComboBox::ComboBox;

    void showPopup() override
    {
        WindowActivation::refresh (*this);
        juce::ComboBox::showPopup();
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LcdList)
};

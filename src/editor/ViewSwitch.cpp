/*
 * Ties three radio toggle buttons to three view components. Clicking one switch turns it on, and
 * showSelectedView then shows the matching view and hides the others. It also decodes that view's
 * picture the first time the view is shown, and calls whenShown with the view's index. current
 * points into pictures, so currentPicture follows the last view shown.
 */
#include "ViewSwitch.h"

#include "appearance/Accessible.h"

namespace
{
// Each switch's name, its tooltip and the window's picture with its view.
const struct
{
    const char* switchName;
    const char* tooltip;
    const char* pictureName;
} facts[] = {
    { "Basic View", "Show the main controls of the sound: pitch, waveform, filter and effect", "Editor_BASIC" },
    { "Advanced View", "Show the further controls of the sound: how volume and pitch shape the waveform scan, the filter and the level", "Editor_ADVANCED" },
    { "Global View", "Show the instrument's own settings, the same for every preset: master volume and note range", "Editor_GLOBAL_SIMPLE" },
};
} // namespace

ViewSwitch::ViewSwitch (const DesignContext& context, std::array<juce::Component*, 3> v, std::function<void (int)> shown)
    : design (context)
    , views (v)
    , whenShown (std::move (shown))
{
    for (size_t i = 0; i < views.size(); ++i)
    {
        // facts is indexed by the same i, so views, switches and facts must be kept in the same
        // order.
        auto& button = *(switches[i] = std::make_unique<juce::ToggleButton> (facts[i].switchName));
        button.setTooltip (facts[i].tooltip);
        Accessible::describe (button, DesignLayout::captionOf (facts[i].switchName), facts[i].tooltip);
        // The name stays for the tooltip and the screen reader; the visible text is cleared.
        button.setButtonText ({});
        // Radio group 1 makes turning one switch on turn the other two off.
        button.setRadioGroupId (1);
        button.addListener (this);
    }

    // The first switch starts on without a notification, so showSelectedView is not run here.
    switches[0]->setToggleState (true, juce::dontSendNotification);

    // The first view's picture at once: the window opens on it.
    pictures[0] = design.picture (facts[0].pictureName);
    current = &pictures[0];
}

ViewSwitch::~ViewSwitch()
{
    for (auto& button : switches)
        button->removeListener (this);
}

void ViewSwitch::showSelectedView()
{
    for (size_t i = 0; i < views.size(); ++i)
    {
        if (! switches[i]->getToggleState())
            continue;

        if (! pictures[i].isValid())
            pictures[i] = design.picture (facts[i].pictureName);

        current = &pictures[i];

        // setVisible is called only on views whose visibility changes.
        for (size_t j = 0; j < views.size(); ++j)
            if (views[j]->isVisible() != (j == i))
                views[j]->setVisible (j == i);

        if (whenShown != nullptr)
            whenShown ((int) i);

        break;
    }
}

void ViewSwitch::buttonClicked (juce::Button* button)
{
    // Only a switch that is now on acts; a report from a switch that is off is ignored.
    if (button->getToggleState())
        showSelectedView();
}

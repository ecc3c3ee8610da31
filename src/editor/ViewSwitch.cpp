#include "ViewSwitch.h"


ViewSwitch::ViewSwitch (const DesignContext& context, std::array<View, 3> v, std::function<void (int)> shown)
    : design (context)
    , views (v)
    , whenShown (std::move (shown))
{
    for (size_t i = 0; i < views.size(); ++i)
    {
        auto& button = *(switches[i] = std::make_unique<juce::ToggleButton> (views[i].switchName));
        button.setTooltip (views[i].tooltip);
        button.setButtonText ({});
        button.setRadioGroupId (1);
        button.addListener (this);
    }

    switches[0]->setToggleState (true, juce::dontSendNotification);

    // The first view's picture at once: the window opens on it.
    pictures[0] = design.image (views[0].pictureName);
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
            pictures[i] = design.image (views[i].pictureName);

        current = &pictures[i];

        for (size_t j = 0; j < views.size(); ++j)
            if (views[j].view.isVisible() != (j == i))
                views[j].view.setVisible (j == i);

        if (whenShown != nullptr)
            whenShown ((int) i);

        break;
    }
}

void ViewSwitch::buttonClicked (juce::Button* button)
{
    if (button->getToggleState())
        showSelectedView();
}

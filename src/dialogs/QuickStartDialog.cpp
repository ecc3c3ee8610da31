/*
 * Builds the quick start panel over its picture and ties its one checkbox to the saved setting.
 * The switch starts from the stored value, and each click hands its new state to SettingsSwitches,
 * which saves it at once.
 */
#include "QuickStartDialog.h"

#include "appearance/Accessible.h"
#include "appearance/DesignLayout.h"
#include "appearance/FocusOutlines.h"
#include "appearance/ResourceLoader.h"

QuickStartDialog::QuickStartDialog (SettingsSwitches& s, const DesignContext& context)
    : DesignPanel (context, { DesignLayout::QuickStart::width, DesignLayout::QuickStart::height }, "Editor Quick Start")
    , switches (s)
{
    addAndMakeVisible (showAtStartSwitch);
    showAtStartSwitch.setButtonText ({});
    showAtStartSwitch.addListener (this);

    setDesignSize();

    checkboxLook.setKnobImage (design.picture ("Checkbox"), 2);
    showAtStartSwitch.setLookAndFeel (&checkboxLook);
    // dontSendNotification keeps this initial state from reaching buttonClicked, so opening the
    // guide causes no save.
    showAtStartSwitch.setToggleState (switches.getSettings().showQuickStartGuide, juce::dontSendNotification);
    FocusOutlines::enable (*this);

    // A screen reader reads the switch by the caption the picture prints for it.
    Accessible::titleChildren (*this, DesignLayout::QuickStart::children);
}

QuickStartDialog::~QuickStartDialog()
{
    // Detaches the switch from checkboxLook, so it no longer refers to that look.
    showAtStartSwitch.setLookAndFeel (nullptr);
}

void QuickStartDialog::resized()
{
    placeChildren (DesignLayout::QuickStart::children);
}

void QuickStartDialog::buttonClicked (juce::Button* button)
{
    // The state is read after the click has toggled it, so it is the value to keep.
    if (button == &showAtStartSwitch)
        switches.setShowQuickStartGuide (showAtStartSwitch.getToggleState());
}

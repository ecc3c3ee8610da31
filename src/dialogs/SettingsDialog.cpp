/*
 * Builds the settings panel over its picture: three round image buttons that end the dialog with a
 * Result code, two checkboxes bound to SettingsSwitches, and a version label. Every click reaches
 * buttonClicked. It either passes a Result to onCommand or stores the toggled switch through
 * SettingsSwitches, which saves at once. By default onCommand ends the modal state of the
 * DialogWindow holding the panel. The looks are set up after setDesignSize, and the destructor
 * takes them off every child again.
 */
#include "SettingsDialog.h"

#include "ModalDialogRunner.h"
#include "appearance/Accessible.h"
#include "appearance/ButtonKeys.h"
#include "appearance/DesignLayout.h"
#include "appearance/FocusOutlines.h"
#include "appearance/ResourceLoader.h"

SettingsDialog::SettingsDialog (SettingsSwitches& s, const juce::String& firmwareVersion, const DesignContext& context)
    : DesignPanel (context, { DesignLayout::Settings::width, DesignLayout::Settings::height }, "SETTINGS BACKGROUND")
    , switches (s)
{
    const auto roundButtonImage = design.image ("Round Button HD");

    // The same three buttons are walked again below to give them roundButtonLook, so the lists
    // must stay in step.
    for (auto* button : { &instrumentManualButton, &quickStartButton, &editorManualButton })
    {
        addAndMakeVisible (button);
        button->addListener (this);
        // One picture for every state: the look draws the pressed frame.
        button->setImages (false, true, true, roundButtonImage, 1.0f, juce::Colour (0x00000000), {}, 1.0f, juce::Colour (0x00000000), {}, 1.0f, juce::Colour (0x00000000));
        DesignPicture::attachTo (*button, design.picture ("Round Button HD"));
    }

    for (auto* toggle : { &quickStartSwitch, &tooltipsSwitch })
    {
        addAndMakeVisible (toggle);
        toggle->setButtonText ({});
        toggle->addListener (this);
    }

    addKeyListener (&ButtonKeys::shared());

    addAndMakeVisible (versionLabel);
    versionLabel.setJustificationType (juce::Justification::centredLeft);
    versionLabel.setEditable (false, false, false);
    versionLabel.setColour (juce::Label::textColourId, juce::Colour (0xffffffff));
    // These colours apply to the label's text editor, which setEditable (false, false, false)
    // keeps from ever opening.
    versionLabel.setColour (juce::TextEditor::textColourId, juce::Colour (0xff000000));
    versionLabel.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));

    setDesignSize();

    roundButtonLook.setKnobImage (design.picture ("Round Button HD"), 2);
    checkboxLook.setKnobImage (design.picture ("Checkbox"), 2);

    for (auto* button : { &instrumentManualButton, &quickStartButton, &editorManualButton })
        button->setLookAndFeel (&roundButtonLook);

    for (auto* toggle : { &quickStartSwitch, &tooltipsSwitch })
        toggle->setLookAndFeel (&checkboxLook);

    const auto& settings = switches.getSettings();
    // dontSendNotification keeps these initial states from reaching buttonClicked, so opening the
    // dialog saves nothing.
    quickStartSwitch.setToggleState (settings.showQuickStartGuide, juce::dontSendNotification);
    tooltipsSwitch.setToggleState (settings.showTooltips, juce::dontSendNotification);

    versionLabel.setFont (design.futura (15.0f));
    versionLabel.setText (versionText (firmwareVersion), juce::dontSendNotification);

    // closeDialogHolding returns false when the panel sits in no DialogWindow, so a click then
    // simply does nothing.
    onCommand = [this] (int result)
    { DialogWindowRunner::closeDialogHolding (*this, result); };

    FocusOutlines::enable (*this);

    // A screen reader reads each control by the caption the picture prints for it.
    Accessible::titleChildren (*this, DesignLayout::Settings::children);
}

SettingsDialog::~SettingsDialog()
{
    // Clears the look of every child, so no button or switch still points at roundButtonLook or
    // checkboxLook once this panel is gone.
    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

juce::String SettingsDialog::versionText (const juce::String& firmwareVersion)
{
    // With BuildInfo::version "1.0.0" this gives "v1.0.0"; with firmware "2.1" it becomes "v1.0.0
    // (Vandorium FW 2.1)".
    auto text = "v" + juce::String (BuildInfo::version);

    // An empty firmware version leaves out the part in brackets.
    if (firmwareVersion.isNotEmpty())
        text << "  (Vandorium FW " << firmwareVersion << ")";

    return text;
}

void SettingsDialog::resized()
{
    placeChildren (DesignLayout::Settings::children);

    // Runs after placeChildren, once the children have their new bounds.
    FocusOutlines::orderByRows (*this);
}

void SettingsDialog::buttonClicked (juce::Button* button)
{
    if (button == &instrumentManualButton || button == &editorManualButton || button == &quickStartButton)
    {
        // The codes 1000 to 1002 stay clear of 0, the result of the close button and Escape, so a
        // caller can tell a command from a plain close.
        const auto result = button == &instrumentManualButton ? openInstrumentManual
                            : button == &editorManualButton   ? openEditorManual
                                                              : showQuickStartGuide;

        // A caller may set onCommand to null, and the click is then ignored.
        if (onCommand != nullptr)
            onCommand (result);
    }
    else if (button == &quickStartSwitch)
    {
        switches.setShowQuickStartGuide (quickStartSwitch.getToggleState());
    }
    else if (button == &tooltipsSwitch)
    {
        switches.setShowTooltips (tooltipsSwitch.getToggleState());
    }
}

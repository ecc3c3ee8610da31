#include "HeaderComponent.h"
#include "EditorCommands.h"
#include "appearance/FocusOutlines.h"

#include "appearance/DesignLayout.h"
#include "appearance/ProductPalette.h"
#include "appearance/ResourceLoader.h"
#include "appearance/UiScale.h"

namespace
{
constexpr const char* headerChildren[] = { "Preset Volume", "Save Preset", "Delete Preset", "Brax Logo", "Quick Save Preset", "Folder", "Sync", "Preset Name", "Vandorium Logo", "Sync Progress Bar", "Connection Status", "Preset State" };

// A name has at most 13 characters; each must show whole, never cut with "...".
constexpr int longestName = 13;

// The least horizontal squeeze the framework applies before it cuts a text.
constexpr float fittingSqueeze = 0.7f;

// What a screen reader calls each button: the word its picture shows, or
// the command of a logo.
juce::String accessibleTitleOf (juce::CommandID command)
{
    switch (command)
    {
        case EditorCommands::savePreset:
            return "SAVE";
        case EditorCommands::deletePreset:
            return "DELETE";
        case EditorCommands::quickSavePreset:
            return "QUICK SAVE";
        case EditorCommands::openLibraryManager:
            return "LIBRARY MANAGER";
        case EditorCommands::syncBank:
            return "Sync";
        default:
            break;
    }

    const auto* entry = EditorCommands::find (command);
    return entry != nullptr ? juce::String (entry->name) : juce::String();
}
} // namespace

HeaderComponent::HeaderComponent (EditorSession& s, const DesignContext& context, VandoriumLookAndFeel& bigKnobLook, juce::ApplicationCommandManager& c)
    : DesignPanel (context, designBounds().getBottomRight(), {}, FocusFrames::byWindow)
    , session (s)
    , commands (c)
    , syncProgressBar (s.getSyncProgress())
{
    setName ("Header");

    // Transparent where it has no control: clicks there reach the window.
    setInterceptsMouseClicks (false, true);

    panel.addKnob (presetVolumeSlider, *this);
    presetVolumeSlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 80, 20);

    setUpCommandButton (saveButton, "SAVE Button HD", EditorCommands::savePreset);
    setUpCommandButton (deleteButton, "DELETE Button HD", EditorCommands::deletePreset);
    setUpCommandButton (brandLogoButton, {}, EditorCommands::openWebsite);
    setUpCommandButton (quickSaveButton, "QUICK SAVE Button HD", EditorCommands::quickSavePreset);
    setUpCommandButton (folderButton, "Folder Button HD", EditorCommands::openLibraryManager);
    setUpCommandButton (syncButton, "Sync Button HD", EditorCommands::syncBank);

    presetNameLabel.setFont (design.lcd (36.0f));
    presetNameLabel.setJustificationType (juce::Justification::centred);
    presetNameLabel.setEditable (true, true, false);
    presetNameLabel.setColour (juce::Label::textColourId, juce::Colour (VandoriumLookAndFeel::darkColour));
    presetNameLabel.setColour (juce::Label::textWhenEditingColourId, juce::Colour (VandoriumLookAndFeel::darkColour));
    presetNameLabel.setColour (juce::Label::outlineColourId, juce::Colour (0x00000000));
    presetNameLabel.setColour (juce::Label::outlineWhenEditingColourId, juce::Colour (0x00000000));
    presetNameLabel.setColour (juce::TextEditor::textColourId, juce::Colours::black);
    presetNameLabel.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    presetNameLabel.addListener (this);
    addAndMakeVisible (presetNameLabel);

    setUpCommandButton (productLogoButton, {}, EditorCommands::showSettings);

    // The sound's state above the name display, in the captions' letters.
    stateLabel.setFont (design.futura (11.0f, true));
    stateLabel.setJustificationType (juce::Justification::centredRight);
    stateLabel.setColour (juce::Label::textColourId, ProductPalette::focusFrame);
    stateLabel.setBorderSize ({});
    stateLabel.setMinimumHorizontalScale (0.7f);
    stateLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (stateLabel);

    syncProgressBar.setName ("Sync Progress Bar");
    addAndMakeVisible (syncProgressBar);
    syncProgressBar.setColour (juce::ProgressBar::backgroundColourId, juce::Colour (0x00000000));
    syncProgressBar.setColour (juce::ProgressBar::foregroundColourId, juce::Colours::white);
    syncProgressBar.setVisible (false);
    addAndMakeVisible (connectionStatus);

    presetVolumeSlider.setLookAndFeel (&bigKnobLook);
    presetNameLabel.setLookAndFeel (&bigKnobLook);
    syncProgressBar.setLookAndFeel (&bigKnobLook);

    for (auto* button : { &saveButton, &deleteButton, &quickSaveButton, &folderButton, &syncButton })
    {
        button->setLookAndFeel (&bigKnobLook);
        button->getProperties().set ("invert", true);
    }

    presetNameLabel.setText ("NEW PRESET", juce::dontSendNotification);

    // A screen reader reads the header as one group, each control by the
    // caption the window prints for it.
    Accessible::makeGroup (*this, "PRESET");
    Accessible::titleChildren (*this, DesignLayout::Main::children);
    syncProgressBar.setTitle ("SYNC PROGRESS");

    // From now on the header follows the session.
    showConnection (session.isDeviceConnected());
    showSyncState (session.getSyncState());
    showSound (CurrentSound::all());
    session.addListener (this);
}

HeaderComponent::~HeaderComponent()
{
    session.removeListener (this);

    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

void HeaderComponent::setUpCommandButton (CommandButton& button, const juce::String& imageName, juce::CommandID command)
{
    const auto* entry = EditorCommands::find (command);
    jassert (entry != nullptr);
    const auto tooltip = juce::String (entry != nullptr ? entry->description : "");
    const auto image = imageName.isNotEmpty() ? design.image (imageName) : juce::Image();
    const auto none = juce::Colour (0x00000000);

    button.setImages (false, true, true, image, 1.0f, none, {}, 1.0f, none, {}, 1.0f, none, 0.0f);

    if (imageName.isNotEmpty())
        DesignPicture::attachTo (button, design.picture (imageName));
    button.setTooltip (tooltip);
    Accessible::describe (button, accessibleTitleOf (command), tooltip);
    // The logos' commands are in the menu too; Tab passes them by.
    button.setWantsKeyboardFocus (imageName.isNotEmpty());
    button.onCommand = [this, command]
    { commands.invokeDirectly (command, false); };
    addAndMakeVisible (button);
}

juce::Rectangle<int> HeaderComponent::designBounds()
{
    juce::Rectangle<int> area;

    for (auto* name : headerChildren)
    {
        const auto bounds = DesignLayout::boundsOf (DesignLayout::Main::children, name);
        area = area.isEmpty() ? bounds : area.getUnion (bounds);
    }

    return area;
}

void HeaderComponent::resized()
{
    // Children keep the main window's scaled rectangles exactly, whatever
    // the header's own rounding.
    placeChildren (DesignLayout::Main::children, getPosition());

    fitNameFont();
    FocusOutlines::orderByRows (*this);
}

void HeaderComponent::fitNameFont()
{
    // The LCD face at its design size, made smaller when thirteen of its
    // widest characters would not fit the display even squeezed.
    auto font = design.lcd (36.0f);
    const auto border = presetNameLabel.getBorderSize();
    const auto available = (float) (presetNameLabel.getWidth() - border.getLeftAndRight()) - 1.0f;
    const auto widest = font.getStringWidthFloat (juce::String::repeatedString ("W", longestName)) * fittingSqueeze;

    if (available > 0.0f && widest > available)
        font.setHeight (font.getHeight() * available / widest);

    presetNameLabel.setMinimumHorizontalScale (fittingSqueeze);
    presetNameLabel.setFont (font);
}

//==============================================================================
void HeaderComponent::presetLoaded (juce::NotificationType)
{
    showSound (CurrentSound::all());
    historyChanged();
}

void HeaderComponent::soundChanged (const CurrentSound::Changes& changes)
{
    showSound (changes);
    historyChanged();
}

void HeaderComponent::showSound (const CurrentSound::Changes& changes)
{
    const auto& sound = session.getSound();

    if (transientText.isEmpty() && ! presetNameLabel.isBeingEdited())
        presetNameLabel.setText (sound.getPreset().name, juce::dontSendNotification);

    panel.show (changes);
}

void HeaderComponent::showStoredState (bool modified, bool comparing)
{
    storedStateModified = modified;
    storedStateComparing = comparing;

    if (transientText.isEmpty())
        stateLabel.setText (comparing ? "COMPARING: THE STORED SOUND" : modified ? "EDITED"
                                                                                 : "",
                            juce::dontSendNotification);

    const juce::String tooltip (comparing  ? "The stored version of the sound: Compare again to go back to your edit"
                                : modified ? "The sound differs from the preset it was loaded from; click to rename it"
                                           : "The preset's name; click to rename it");

    if (presetNameLabel.getTooltip() != tooltip)
        presetNameLabel.setTooltip (tooltip);
}

void HeaderComponent::showInDisplay (const juce::String& caption, const juce::String& text, int milliseconds)
{
    stopTimer();
    transientText = text;
    transientCaption = caption;

    if (text.isEmpty())
    {
        presetNameLabel.setText (session.getSound().getPreset().name, juce::dontSendNotification);
        showStoredState (storedStateModified, storedStateComparing);
        return;
    }

    // Not while the user types a name into it.
    if (presetNameLabel.isBeingEdited())
        return;

    presetNameLabel.setText (text, juce::dontSendNotification);
    stateLabel.setText (caption, juce::dontSendNotification);

    if (milliseconds > 0)
        startTimer (milliseconds);
}

void HeaderComponent::showSyncState (DeviceLink::SyncState state)
{
    // The ring only while a run goes on (it turns with it); before the first
    // run, start-up included, "Sync" stands there.
    const auto running = state >= DeviceLink::SyncState::identityRequested;
    syncButton.setVisible (! running);
    syncProgressBar.setVisible (running);
    syncState = state;
    updateConnectionStatus();
}

void HeaderComponent::showConnection (bool isConnected)
{
    connected = isConnected;
    updateConnectionStatus();
}

void HeaderComponent::updateConnectionStatus()
{
    using State = ConnectionStatus::State;
    const auto syncing = syncState >= DeviceLink::SyncState::identityRequested;
    connectionStatus.setState (syncing ? State::synchronising : connected ? State::connected
                                                                          : State::notConnected);
}

void HeaderComponent::editorShown (juce::Label*, juce::TextEditor& editor)
{
    // The name is edited, not a value shown in its place.
    if (transientText.isNotEmpty())
    {
        stopTimer();
        transientText.clear();
        editor.setText (session.getSound().getPreset().name, false);
        editor.selectAll();
    }

    // The display squeezes a long name as it draws it; the field does not,
    // so its letters are narrowed as far as 13 of the widest need to fit:
    // otherwise the first ones scroll out of view as the last are typed.
    auto font = presetNameLabel.getFont();
    const auto room = (float) (editor.getWidth() - editor.getBorder().getLeftAndRight() - 2 * editor.getLeftIndent()) - 2.0f;
    const auto widest = font.getStringWidthFloat (juce::String::repeatedString ("W", longestName));

    if (room > 0.0f && widest > room)
    {
        font.setHorizontalScale (font.getHorizontalScale() * room / widest);
        editor.applyFontToAllText (font);
    }

    // A preset holds 13 characters: the field takes no more, and its text
    // turns the accent colour once it is full, so nothing is cut silently.
    editor.setInputRestrictions (BXVandoriumPreset::maxNameLength);

    const auto showFullness = [&editor]
    {
        const auto full = editor.getTotalNumChars() >= BXVandoriumPreset::maxNameLength;
        const auto colour = full ? ProductPalette::accent : juce::Colour (VandoriumLookAndFeel::darkColour);
        editor.applyColourToAllText (colour);
        editor.setColour (juce::TextEditor::textColourId, colour);
    };

    editor.onTextChange = showFullness;
    showFullness();
}

void HeaderComponent::labelTextChanged (juce::Label* label)
{
    if (transientText.isNotEmpty())
        return;

    label->setText (session.renamePreset (label->getText()), juce::dontSendNotification);
}

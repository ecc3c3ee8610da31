#include "MainComponent.h"
#include "ParameterControls.h"

#include "appearance/ButtonKeys.h"
#include "appearance/DesignLayout.h"
#include "appearance/FocusOutlines.h"
#include "appearance/ProductPalette.h"
#include "appearance/ResourceLoader.h"
#include "appearance/UiScale.h"

MainComponent::MainComponent (EditorSession& s)
    : session (s)
    , basicView (s)
    , advancedView (s)
    , globalView (s)
    , header (s, bigKnobLook, commandManager)
{
    commandManager.registerAllCommandsForTarget (this);
    commandManager.setFirstCommandTarget (this);

    // The shortcuts work wherever the keyboard is in the window; a text
    // field keeps its own (Ctrl+Z there undoes typing).
    addKeyListener (commandManager.getKeyMappings());
    addKeyListener (&ButtonKeys::shared());

    // Every knob and list reports its mouse here: gestures for the history,
    // and the value under the mouse for the name display.
    addMouseListener (this, true);

    const auto scale = getUiScale();

    basicView.setName ("Basic View Panel");
    advancedView.setName ("Advanced View Panel");
    globalView.setName ("Global View Panel");
    addAndMakeVisible (basicView);
    addAndMakeVisible (header);

    basicViewButton.setTooltip ("Show the main controls of the sound: pitch, waveform, filter and effect");
    advancedViewButton.setTooltip ("Show the further controls of the sound: how volume and pitch shape the waveform scan, the filter and the level");
    globalViewButton.setTooltip ("Show the instrument's own settings, the same for every preset: master volume and note range");
    libraryList.setTooltip ("The presets of the current library: click one to play it, drag it onto the Vandorium list to store it there");

    for (auto* viewButton : { &basicViewButton, &advancedViewButton, &globalViewButton })
    {
        viewButton->setButtonText ({});
        viewButton->setRadioGroupId (1);
        viewButton->addListener (this);
        addAndMakeVisible (viewButton);
    }

    addAndMakeVisible (advancedView);
    addAndMakeVisible (globalView);
    libraryList.setName ("Library Presets");
    deviceList.setName ("Vandorium Presets");
    addAndMakeVisible (libraryList);
    addAndMakeVisible (deviceList);

    // Which library the list shows, in the captions' lettering.
    libraryName.setFont (getFuturaFont (11.0f * scale, true));
    libraryName.setColour (juce::Label::textColourId, ProductPalette::dimCaption);
    libraryName.setJustificationType (juce::Justification::centredLeft);
    libraryName.setMinimumHorizontalScale (0.7f);
    libraryName.setBorderSize ({});
    libraryName.setInterceptsMouseClicks (true, false); // for its tooltip
    addAndMakeVisible (libraryName);
    addChildComponent (statusLine);

    // The basic view's picture, decoded once for both layers; the other
    // views' pictures wait until their view is first shown.
    basicBackground = getResourceImage ("Editor_BASIC", "png");
    backgroundDrawable = std::make_unique<juce::DrawableImage> (basicBackground);
    currentBackground = &basicBackground;

    setSize ((int) (DesignLayout::Main::width * scale), (int) (DesignLayout::Main::height * scale));
    basicViewButton.setToggleState (true, juce::dontSendNotification);

    // The small knobs live in the advanced and global views: loaded with them.
    bigKnobLook.setKnobImage (getResourceImage ("Knob Big", "png"), 128);
    bigKnobLook.setBipolarKnobImage (getResourceImage ("Knob Big Bipolar", "png"));
    roundButtonLook.setKnobImage (getResourceImage ("Round Button HD", "png"), 2);
    scrollbarLook.setKnobImage (getResourceImage ("Scrollbar Knob HD", "png"), 1);

    basicView.applyLookAndFeel (bigKnobLook);
    advancedView.applyLookAndFeel (bigKnobLook, knobLook);
    globalView.applyLookAndFeel (bigKnobLook, knobLook);

    applyTooltipSetting();

    for (auto* viewButton : { &basicViewButton, &advancedViewButton, &globalViewButton })
        viewButton->setLookAndFeel (&roundButtonLook);

    showSelectedView();

    for (auto* list : { &libraryList, &deviceList })
    {
        list->setRowHeight (std::max (1, (int) (20.0f * scale)));
        list->setColour (juce::ListBox::backgroundColourId, juce::Colour (0x00000000));
        list->getVerticalScrollBar().setLookAndFeel (&scrollbarLook);
        list->getVerticalScrollBar().setAutoHide (false);
    }

    session.addListener (this);

    installListModel (deviceList);
    installListModel (libraryList);
    showBankOrigin();
    showLibraryName();
    header.showConnection (session.isDeviceConnected());
    header.showSyncState (session.getSyncState());
    showSound (CurrentSound::all());

    // Tab reads the window as its columns: the preset and its lists on the
    // left, then the view switch and the view on the right.
    juce::Component* const tabOrder[] = { &header, &libraryList, &deviceList, &basicViewButton, &advancedViewButton, &globalViewButton, &basicView, &advancedView, &globalView };

    for (size_t i = 0; i < std::size (tabOrder); ++i)
        tabOrder[i]->setExplicitFocusOrder ((int) i + 1);

    FocusOutlines::enable (*this);
}

MainComponent::~MainComponent()
{
    removeMouseListener (this);
    removeKeyListener (commandManager.getKeyMappings());
    removeKeyListener (&ButtonKeys::shared());
    commandManager.setFirstCommandTarget (nullptr);
    session.removeListener (this);
    session.closeDevicePorts();
    ResourceLoader::getInstance().releaseTypefaces();

    libraryList.setModel (nullptr);
    deviceList.setModel (nullptr);
    tooltipWindow = nullptr;

    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);

    for (auto* list : { &libraryList, &deviceList })
        list->getVerticalScrollBar().setLookAndFeel (nullptr);
}

void MainComponent::applyTooltipSetting()
{
    if (session.getSettings().showTooltips && tooltipWindow == nullptr)
    {
        tooltipWindow = std::make_unique<juce::TooltipWindow> (this, 0);
        tooltipWindow->setLookAndFeel (&knobLook);
    }
    else if (! session.getSettings().showTooltips && tooltipWindow != nullptr)
    {
        tooltipWindow = nullptr;
    }
}

void MainComponent::showSettingsDialog()
{
    if (help != nullptr)
        help->showSettingsDialog (this, [this]
                                  { applyTooltipSetting(); });
}

void MainComponent::openMakerWebsite()
{
    if (help != nullptr)
        help->openMakerWebsite();
}

//==============================================================================
void MainComponent::paintOverChildren (juce::Graphics& g)
{
    FocusOutlines::paint (g, *this);
}

void MainComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colours::black);

    // Both pictures fill the scaled design area only: a window that gives the
    // component a little more room shows black there, not a stray unscaled copy.
    const auto scale = getUiScale();
    const auto area = juce::Rectangle<int> (0, 0, (int) (DesignLayout::Main::width * scale), (int) (DesignLayout::Main::height * scale)).toFloat();

    if (backgroundDrawable != nullptr)
        backgroundDrawable->drawWithin (g, area, juce::RectanglePlacement::stretchToFit, 1.0f);

    if (currentBackground != nullptr && currentBackground->isValid())
        g.drawImage (*currentBackground, area, juce::RectanglePlacement::centred);
}

void MainComponent::resized()
{
    using namespace DesignLayout;
    const auto scale = getUiScale();
    const auto place = [&] (juce::Component& child, const char* name)
    { child.setBounds (scaled (boundsOf (Main::children, name), scale)); };

    place (basicView, "Basic View Panel");
    place (basicViewButton, "Basic View");
    place (advancedViewButton, "Advanced View");
    place (globalViewButton, "Global View");
    place (advancedView, "Advanced View Panel");
    place (globalView, "Global View Panel");
    place (libraryList, "Library Presets");
    place (deviceList, "Vandorium Presets");
    place (libraryName, "Library Name");
    header.setBounds (scaled (HeaderComponent::designBounds(), scale));

    // Over the hint at the foot of the lists, which comes back as it fades.
    const auto statusArea = scaled ({ 12, 724, 412, 26 }, scale);
    statusLine.setBounds (statusArea);
}

void MainComponent::showSelectedView()
{
    const auto show = [] (juce::Component& view, bool visible)
    {
        if (view.isVisible() != visible)
            view.setVisible (visible);
    };

    const struct
    {
        juce::ToggleButton& button;
        juce::Component& view;
        juce::Image& background;
        const char* pictureName;
    } views[] = { { basicViewButton, basicView, basicBackground, "Editor_BASIC" },
                  { advancedViewButton, advancedView, advancedBackground, "Editor_ADVANCED" },
                  { globalViewButton, globalView, globalBackground, "Editor_GLOBAL_SIMPLE" } };

    for (const auto& selected : views)
    {
        if (! selected.button.getToggleState())
            continue;

        if (! selected.background.isValid())
            selected.background = getResourceImage (selected.pictureName, "png");

        if (&selected.view != &basicView && ! knobLook.getKnobImage().isValid())
        {
            knobLook.setKnobImage (getResourceImage ("Knob", "png"), 128);
            knobLook.setBipolarKnobImage (getResourceImage ("Knob Bipolar", "png"));
        }

        currentBackground = &selected.background;

        for (const auto& v : views)
            show (v.view, &v.view == &selected.view);

        break;
    }

    repaint();
}

void MainComponent::buttonClicked (juce::Button* button)
{
    if (button->getToggleState())
        showSelectedView();
}

//==============================================================================
void MainComponent::presetLoaded (juce::NotificationType)
{
    if (tooltipWindow != nullptr)
        tooltipWindow->hideTip();

    showSound (CurrentSound::all());
    historyChanged();
}

void MainComponent::soundChanged (const CurrentSound::Changes& changes)
{
    showSound (changes);
    historyChanged();

    // The value of the knob being turned (by mouse, wheel or keys) shows in
    // the name display, tooltips or not; a list shows its own.
    for (auto* component : { juce::Component::getCurrentlyFocusedComponent(), juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse() })
    {
        auto* knob = knobOf (component);

        if (knob != nullptr && changes.test ((size_t) CurrentSound::indexOf (*ParameterTable::find (knob->getName()))))
        {
            showValueOf (*knob, knob->isMouseOverOrDragging (true) ? 0 : 1500);
            break;
        }
    }
}

void MainComponent::showSound (const CurrentSound::Changes& changes)
{
    header.showSound (changes);
    basicView.showSound (changes);
    advancedView.showSound (changes);
    globalView.showSound (changes);
}

void MainComponent::syncStateChanged (DeviceLink::SyncState state)
{
    header.showSyncState (state);
}

void MainComponent::connectionChanged (bool connected)
{
    header.showConnection (connected);
}

void MainComponent::historyChanged()
{
    // The menus read each command's name and state as they open, and a key
    // asks as it is pressed: nothing else needs telling.
    header.showStoredState (session.isModified(), session.isComparing());
}

void MainComponent::statusReported (const juce::String& text, double progress)
{
    statusLine.show (text, progress);
}

void MainComponent::editRefusedWhileComparing()
{
    header.showInDisplay ("COMPARE", "EDIT IS OFF", 1200);
}

//==============================================================================
void MainComponent::instrumentBusyChanged (bool busy)
{
    // The window keeps answering; what the user does to the instrument
    // meanwhile waits for the store to end.
    setMouseCursor (busy ? juce::MouseCursor::WaitCursor : juce::MouseCursor::NormalCursor);
}

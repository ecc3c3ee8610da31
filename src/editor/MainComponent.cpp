#include "MainComponent.h"
#include "ParameterControls.h"

#include "appearance/Accessible.h"
#include "appearance/ButtonKeys.h"
#include "appearance/DesignLayout.h"
#include "appearance/FocusOutlines.h"

MainComponent::MainComponent (EditorSession& s, const DesignContext& context)
    : DesignPanel (context, { DesignLayout::Main::width, DesignLayout::Main::height })
    , session (s)
    , basicView (s, design)
    , advancedView (s, design)
    , globalView (s, design)
    , header (s, design, bigKnobLook, commands.getManager())
    , viewSwitch (design, { &basicView, &advancedView, &globalView }, [this] (int)
                  { viewShown(); })
    , lists (s, design)
{
    auto& actions = commands.actions();
    actions.showSettings = [this]
    { showSettingsDialog(); };
    actions.openWebsite = [this]
    { openMakerWebsite(); };
    actions.showQuickStartGuide = [this]
    {
        if (help != nullptr)
            help->showQuickStartGuide (this);
    };
    actions.showAbout = [this] (const juce::String& title)
    {
        if (help != nullptr)
            help->showAbout (title);
    };

    // The shortcuts work wherever the keyboard is in the window; a text
    // field keeps its own (Ctrl+Z there undoes typing).
    addKeyListener (getCommandManager().getKeyMappings());
    addKeyListener (&ButtonKeys::shared());

    basicView.setName ("Basic View Panel");
    advancedView.setName ("Advanced View Panel");
    globalView.setName ("Global View Panel");
    Accessible::makeGroup (basicView, "BASIC VIEW");
    Accessible::makeGroup (advancedView, "ADVANCED VIEW");
    Accessible::makeGroup (globalView, "GLOBAL VIEW");
    addAndMakeVisible (basicView);
    addAndMakeVisible (header);

    for (int i = 0; i < 3; ++i)
        addAndMakeVisible (viewSwitch.switchOf (i));

    addAndMakeVisible (advancedView);
    addAndMakeVisible (globalView);
    addAndMakeVisible (lists);
    addChildComponent (statusLine);

    // The basic view's picture lies under every view's; the other views'
    // pictures wait until their view is first shown.
    basicPicture = *viewSwitch.currentPicture();

    setDesignSize();

    bigKnobLook.setKnobSize (KnobPainter::Size::big);
    knobLook.setKnobSize (KnobPainter::Size::small);
    roundButtonLook.setKnobImage (design.picture ("Round Button HD"), 2);

    basicView.applyLookAndFeel (bigKnobLook);
    advancedView.applyLookAndFeel (bigKnobLook, knobLook);
    globalView.applyLookAndFeel (bigKnobLook, knobLook);

    applyTooltipSetting();

    for (int i = 0; i < 3; ++i)
        viewSwitch.switchOf (i).setLookAndFeel (&roundButtonLook);

    showSelectedView();
    session.addListener (this);

    listenToKnobs (true);

    // Tab reads the window as its columns: the preset and its lists on the
    // left, then the view switch and the view on the right.
    juce::Component* const tabOrder[] = { &header, &lists, &viewSwitch.switchOf (0), &viewSwitch.switchOf (1), &viewSwitch.switchOf (2), &basicView, &advancedView, &globalView };

    for (size_t i = 0; i < std::size (tabOrder); ++i)
        tabOrder[i]->setExplicitFocusOrder ((int) i + 1);

    FocusOutlines::enable (*this);
}

MainComponent::~MainComponent()
{
    listenToKnobs (false);
    removeKeyListener (getCommandManager().getKeyMappings());
    removeKeyListener (&ButtonKeys::shared());
    session.removeListener (this);

    tooltipWindow = nullptr;

    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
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
void MainComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colours::black);

    // Both pictures fill the scaled design area only: a window that gives the
    // component a little more room shows black there, not a stray unscaled copy.
    const auto area = designArea();

    basicPicture.draw (g, area);

    if (auto* picture = viewSwitch.currentPicture(); picture != nullptr && ! viewSwitch.showsFirstView())
        picture->draw (g, area);
}

void MainComponent::resized()
{
    placeChildren (DesignLayout::Main::children, {}, { &header, &lists, &statusLine });
    lists.setBounds (lists.designBounds());
    header.setBounds (design.scaled (HeaderComponent::designBounds()));

    // Over the hint at the foot of the lists, which comes back as it fades.
    statusLine.setBounds (design.scaled ({ 12, 724, 412, 26 }));
}

void MainComponent::viewShown()
{
    repaint();
}

//==============================================================================
void MainComponent::presetLoaded (juce::NotificationType)
{
    // The header and the views show the new sound themselves.
    if (tooltipWindow != nullptr)
        tooltipWindow->hideTip();
}

void MainComponent::soundChanged (const CurrentSound::Changes& changes)
{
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

void MainComponent::statusReported (const juce::String& text, double progress)
{
    statusLine.show (text, progress);
}

//==============================================================================
void MainComponent::instrumentBusyChanged (bool busy)
{
    // The window keeps answering; what the user does to the instrument
    // meanwhile waits for the store to end.
    setMouseCursor (busy ? juce::MouseCursor::WaitCursor : juce::MouseCursor::NormalCursor);
}

#pragma once

#include "AdvancedViewComponent.h"
#include "BasicViewComponent.h"
#include "EditorCommands.h"
#include "GlobalViewComponent.h"
#include "HeaderComponent.h"
#include "MainCommands.h"
#include "PointerWatch.h"
#include "PresetListsPanel.h"
#include "StatusLine.h"
#include "ViewSwitch.h"
#include "appearance/DesignPanel.h"
#include "appearance/VandoriumLookAndFeel.h"
#include "dialogs/HelpCommands.h"
#include "session/EditorSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The content of the main window: the header, the two preset lists, the
    three parameter views with their switch, the status line and the tooltip
    window, laid out on the view's picture. It shows an editor session; the
    data lives in the session, the commands in MainCommands.
*/
class MainComponent final : public DesignPanel,
                            public juce::DragAndDropContainer,
                            private EditorSession::Listener
{
public:
    /** design: the window's scale and the product's pictures, which every panel of it draws with. */
    explicit MainComponent (EditorSession& session, const DesignContext& design = DesignContext::mainWindow());
    ~MainComponent() override;

    //==============================================================================
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Shows the view whose switch is on. */
    void showSelectedView() { viewSwitch.showSelectedView(); }

    /** Creates or removes the tooltip window to match the settings. */
    void applyTooltipSetting();

    /** What "Library Manager" (the "Folder" button) opens. */
    std::function<void()>& onOpenLibraryManager() noexcept { return commands.actions().openLibraryManager; }

    /** What "Quit" runs: the window asks what to do with unsaved work first. */
    std::function<void()>& onQuit() noexcept { return commands.actions().quit; }

    /** The window's commands: the menu, the buttons and the logos run them. */
    juce::ApplicationCommandManager& getCommandManager() noexcept { return commands.getManager(); }
    MainCommands& getCommands() noexcept { return commands; }

    /** The settings dialog, the manuals and the website ("Vandorium Logo",
        "Brax Logo" and the menu); without them those commands do nothing.
    */
    void setHelpCommands (HelpCommands* helpCommands) noexcept { help = helpCommands; }

    /** Shows the settings dialog modally, carries out the command that closed
        it, then matches the tooltip window to the tooltip switch.
    */
    void showSettingsDialog();
    void openMakerWebsite();

    EditorSession& getSession() noexcept { return session; }

    /** What a right-click on a preset offers: what applies to it. */
    juce::PopupMenu presetMenu (EditorSession::PresetList list, int index) { return lists.presetMenu (list, index); }

    /** A row of one list dropped on a row of the other, as a drag ends. */
    void presetDropped (const BXListBox& source, int sourceRow, const BXListBox& target, int targetRow) { lists.presetDropped (source, sourceRow, target, targetRow); }
    juce::TooltipWindow* getTooltipWindow() noexcept { return tooltipWindow.get(); }

    /** Gives the name display back once the pointer has left the knob whose
        value it shows, though no word of the leaving came.
    */
    PointerWatch& getKnobPointerWatch() noexcept { return knobPointerWatch; }

    /** Shows a knob's value with its caption in the name display, as while it
        is under the mouse or turning (for milliseconds; 0: until cleared).
    */
    void showValueOf (juce::Slider& knob, int milliseconds = 0);

private:
    //==============================================================================
    // EditorSession::Listener
    void presetLoaded (juce::NotificationType) override;
    void soundChanged (const CurrentSound::Changes&) override;
    void instrumentBusyChanged (bool busy) override;
    void statusReported (const juce::String& text, double progress) override;

    // The knobs' mouse: the value in the name display.
    void listenToKnobs (bool shouldListen);
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    juce::Slider* knobOf (juce::Component* component) const;

    void viewShown();

    EditorSession& session;
    HelpCommands* help = nullptr;
    MainCommands commands { session }; // before the header, whose buttons run it

    // Declared before the children: the looks outlive every child.
    VandoriumLookAndFeel knobLook, bigKnobLook, roundButtonLook;
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;
    DesignPicture basicPicture;

    // Children, in the order of creation and stacking.
    BasicViewComponent basicView;
    AdvancedViewComponent advancedView;
    GlobalViewComponent globalView;
    HeaderComponent header;
    ViewSwitch viewSwitch;
    PresetListsPanel lists;
    StatusLine statusLine { design };

    // Gives the name display back once the pointer is off the knob it shows.
    PointerWatch knobPointerWatch { [this]
                                    { header.clearDisplay(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};

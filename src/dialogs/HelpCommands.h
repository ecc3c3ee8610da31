#pragma once

#include "ModalDialogRunner.h"
#include "SettingsSwitches.h"
#include "appearance/DesignContext.h"
#include "platform/DocumentOpener.h"
#include "session/CallbackGuard.h"

/** The settings dialog and what it leads to: the two manuals, the quick
    start guide, and the maker's website. A manual that is missing, or a
    document or address the desktop cannot show, gets an "Error" box that
    names it.
*/
class HelpCommands final
{
public:
    struct Services
    {
        EditorSettings& settings;
        UserDialogs& dialogs;
        ModalDialogRunner& runner;
        DocumentOpener& opener;
        juce::File resourceFolder;
        std::function<juce::String()> firmwareVersion; // for the settings dialog
        DesignContext design = DesignContext::dialogs(); // the dialogs' scale and pictures
    };

    static constexpr const char* instrumentManual = "Vandorium_Manual_6_25.pdf";
    static constexpr const char* editorManual = "Vandorium_Editor_Manual.pdf";

    /** The maker's website. The maker is invented, so this is an address
        reserved for examples, which harms no one.
    */
    static constexpr const char* makerWebsite = "https://www.example.com/";

    explicit HelpCommands (Services services);

    /** Shows the settings dialog (modal to the user; the call returns at
        once) and carries out the command that closed it; afterClosing runs
        once the command is done (the guide it opened closed), while the
        dialog still counts as open. Returns false, doing nothing, when a
        settings dialog is open already.
    */
    bool showSettingsDialog (juce::Component* centreAround, std::function<void()> afterClosing = {});

    /** Shows the quick start guide; onClosed runs when it has closed. */
    void showQuickStartGuide (juce::Component* centreAround, std::function<void()> onClosed = {});

    void openMakerWebsite();

    /** A box with the editor's name and version, and the instrument's
        firmware version once a Sync has read it.
    */
    void showAbout (const juce::String& title);
    juce::String aboutText() const;

    /** Opens a manual from the resource folder with the desktop's viewer. */
    void openManual (const juce::String& fileName);

    bool isSettingsDialogOpen() const noexcept { return settingsDialogOpen; }

private:
    void open (const juce::String& fileOrAddress, const juce::String& what);

    Services services;
    SettingsSwitches switches;
    bool settingsDialogOpen = false;
    CallbackGuard guard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpCommands)
};

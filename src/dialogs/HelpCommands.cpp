/*
 * Carries out the help commands: the settings dialog and what it leads to, the quick start guide,
 * the manuals, the maker's website and the about box. Each dialog is shown through the runner,
 * which returns at once, and its answer comes back later in a callback wrapped by guard. The
 * settingsDialogOpen flag is shared between showSettingsDialog and that callback. It is cleared
 * only after afterClosing has run, so a guide opened from the settings still blocks a second
 * settings dialog. Anything that cannot be opened is reported as an "Error" notice.
 */
#include "HelpCommands.h"

#include "QuickStartDialog.h"
#include "model/BuildInfo.h"
#include "SettingsDialog.h"

// Members are initialised in declaration order, and services comes before switches, so
// services.settings and services.dialogs are already set when switches is built.
HelpCommands::HelpCommands (Services s)
    : services (std::move (s))
    , switches (services.settings, services.dialogs)
{
}

bool HelpCommands::showSettingsDialog (juce::Component* centreAround, std::function<void()> afterClosing)
{
    // The dialog is modal: a second request means the first is still open.
    if (settingsDialogOpen)
        return false;

    // Set before the dialog is shown, so a request that arrives while it is up returns false.
    settingsDialogOpen = true;
    auto dialog = std::make_unique<SettingsDialog> (switches, services.firmwareVersion != nullptr ? services.firmwareVersion() : juce::String(), services.design);

    // over is a SafePointer, so if centreAround is deleted while the dialog is open, the guide is
    // centred on nothing rather than on a dangling pointer.
    const auto closed = [this, over = juce::Component::SafePointer<juce::Component> (centreAround), afterClosing = std::move (afterClosing)] (int result)
    {
        // afterClosing runs before the flag is cleared, so isSettingsDialogOpen() still reports
        // true while afterClosing runs.
        const auto done = [this, afterClosing]
        {
            if (afterClosing != nullptr)
                afterClosing();

            settingsDialogOpen = false;
        };

        switch (result)
        {
            case SettingsDialog::openInstrumentManual:
                openManual (instrumentManual);
                break;
            case SettingsDialog::openEditorManual:
                openManual (editorManual);
                break;
            case SettingsDialog::showQuickStartGuide:
                // The settings count as open until the guide they opened closes.
                showQuickStartGuide (over.getComponent(), done);
                // Skips done() here; the guide's onClosed calls it once the guide has closed.
                return;
            default:
                break;
        }

        done();
    };

    services.runner.show (std::move (dialog), "Settings", centreAround, guard (closed));
    return true;
}

void HelpCommands::showQuickStartGuide (juce::Component* centreAround, std::function<void()> onClosed)
{
    services.runner.show (std::make_unique<QuickStartDialog> (switches, services.design), "Quick Start Guide", centreAround, guard ([onClosed = std::move (onClosed)] (int)
                                                                                                                   {
                                                                                                                     if (onClosed != nullptr)
                                                                                                                         onClosed(); }));
}

void HelpCommands::openMakerWebsite()
{
    open (makerWebsite, "the maker's website");
}

juce::String HelpCommands::aboutText() const
{
    // Without a firmwareVersion callback, or before it has a value, the text says the version
    // appears after a Sync.
    const auto firmware = services.firmwareVersion != nullptr ? services.firmwareVersion() : juce::String();
    return juce::String (BuildInfo::productName) + " " + BuildInfo::version + "\n"
           + "The editor and librarian of the Brax Vandorium.\n\n"
           + (firmware.isNotEmpty() ? "Vandorium firmware: " + firmware : juce::String ("The Vandorium's firmware version shows here after a Sync.")) + "\n"
           + "Presets: " + services.settings.libraryFolder;
}

void HelpCommands::showAbout (const juce::String& title)
{
    services.dialogs.showNotice (title, aboutText());
}

void HelpCommands::openManual (const juce::String& fileName)
{
    const auto file = services.resourceFolder.getChildFile (fileName);

    // Checked here so that a missing manual is reported with the resource folder's path, rather
    // than reaching the opener.
    if (! file.existsAsFile())
    {
        services.dialogs.showNotice ("Error", "The manual \"" + fileName + "\" is missing from the editor's resource folder:\n" + services.resourceFolder.getFullPathName() + "\n\nInstalling the editor again restores it.");
        return;
    }

    open (file.getFullPathName(), "the manual \"" + fileName + "\"");
}

void HelpCommands::open (const juce::String& fileOrAddress, const juce::String& what)
{
    auto& dialogs = services.dialogs;

    // Copies of the strings, so the error message names the same file or address the opener was
    // given.
    services.opener.open (fileOrAddress, [&dialogs, fileOrAddress, what] (const juce::String& reason)
                          { dialogs.showNotice ("Error", "The system could not open " + what + ":\n" + fileOrAddress + "\n\n" + reason + "."); });
}

/*
 * Applies each switch change to EditorSettings at once and saves it. failureReported limits a run
 * of failing saves to one notice, and any save that works clears it, so a later failure is
 * reported again.
 */
#include "SettingsSwitches.h"
#include "model/SafeFileWriter.h"

SettingsSwitches::SettingsSwitches (EditorSettings& s, UserDialogs& d)
    : settings (s)
    , dialogs (d)
{
}

void SettingsSwitches::setShowQuickStartGuide (bool shouldShow)
{
    settings.showQuickStartGuide = shouldShow;
    save();
}

void SettingsSwitches::setShowTooltips (bool shouldShow)
{
    settings.showTooltips = shouldShow;
    save();
}

void SettingsSwitches::save()
{
    if (settings.save())
    {
        failureReported = false;
        return;
    }

    if (failureReported)
        return;

    // Set before the notice, so another failing save made while the notice is up shows no second
    // one.
    failureReported = true;
    dialogs.showNotice ("Error", "The settings could not be written:\n" + settings.getSettingsFile().getFullPathName() + writeFailureLine() + "\n\nYour choice applies until the editor closes.");
}

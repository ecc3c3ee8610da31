/*
 * Produces what the session tells the user outside any command: the notices gathered at start-up,
 * shown once and then dropped, and the status line. It also runs the quit flow, which checks in
 * order for a preset whose save failed and is still the current sound, then for unsaved changes,
 * and quits at once when neither applies. With unsaved changes the user picks from the quit
 * buttons; saving first ends Compare and then hands quitNow to the preset commands.
 */
#include "EditorSession.h"

// What the session tells the user outside any command: the start's
// notices, the question before quitting, and the status line's words.

void EditorSession::showStartUpNotices()
{
    // The newest box opens on top: the last first, so they read in order.
    for (auto notice = startUpNotices.rbegin(); notice != startUpNotices.rend(); ++notice)
        services.dialogs.showNotice (notice->title, notice->text);

    // Cleared so that a second call shows nothing.
    startUpNotices.clear();
}

juce::String EditorSession::quitQuestion() const
{
    const auto& unsaved = commands.getUnsavedPreset();

    if (! unsaved.has_value())
        return {};

    // Saved under the name typed for it: the sound is the same otherwise.
    auto asEdited = *unsaved;
    // The failed copy takes the current name, so the comparison below ignores only the name and
    // checks every other value.
    asEdited.name = sound.getPreset().name;

    // The sound has been edited since the failed save, so that preset is no longer what would be
    // lost, and no question is asked.
    if (asEdited != sound.getPreset())
        return {};

    return "The preset '" + unsaved->name + "' could not be saved" + (commands.getUnsavedReason().isNotEmpty() ? " (" + commands.getUnsavedReason() + ")" : juce::String())
           + " and is only in the editor.\nQuit anyway and lose it?\n\nNO keeps the editor open: save it into another library from the library manager.";
}

void EditorSession::askToQuit (std::function<void()> quitNow)
{
    // A preset whose save failed is only here: closing would lose it.
    if (const auto question = quitQuestion(); question.isNotEmpty())
    {
        // Only a yes quits; a no leaves the editor open with the preset still in it.
        services.dialogs.confirm (question, guard ([quitNow] (bool yes)
                                                   {
                                                       if (yes)
                                                           quitNow(); }));
        return;
    }

    if (! isModified())
    {
        quitNow();
        return;
    }

    const auto message = "The sound '" + getPreset().name + "' has changes that are not saved in a library.\nSave them before quitting?";

    services.dialogs.choose ("Quit", message, juce::StringArray (quitButtons, (int) std::size (quitButtons)), guard ([this, quitNow] (int choice)
                                                                                                                   {
                                                                                                                       // Button index 1 quits without saving and index 0
                                                                                                                       // saves first; any other index quits nothing.
                                                                                                                       if (choice == 1)
                                                                                                                           quitNow();
                                                                                                                       else if (choice == 0)
                                                                                                                           whenInstrumentFree ([this, quitNow]
                                                                                                                                               {
                                                                                                                                                   // Compare is ended first so that the save takes the
                                                                                                                                                   // edited sound and not the stored version on show.
                                                                                                                                                   if (comparing)
                                                                                                                                                       endCompare();

                                                                                                                                                   // quitNow is passed on to the save rather than
                                                                                                                                                   // called here.
                                                                                                                                                   commands.savePresetToLibrary (getPreset(), quitNow); }); }));
}

void EditorSession::reportStatus (const juce::String& text, double progress)
{
    listeners.call ([&text, progress] (Listener& l)
                    { l.statusReported (text, progress); });
}

/*
 * Decides what to ask before quitting. First comes a preset whose failed save still matches the
 * editor's sound, then unsaved edits; otherwise it quits at once.
 */
#include "QuitQuestions.h"

#include "SessionTexts.h"

juce::String QuitQuestions::unsavedPresetQuestion() const
{
    const auto& unsaved = commands.getUnsavedPreset();

    if (! unsaved.has_value())
        return {};

    // Saved under the name typed for it: the sound is the same otherwise.
    auto asEdited = *unsaved;
    asEdited.name = versions.getPreset().name;

    // Any difference besides the name means the editor has moved on from the failed preset, so
    // this question is dropped and askToQuit falls through to the edited-state check.
    if (asEdited != versions.getPreset())
        return {};

    return SessionTexts::unsavedPresetWouldBeLost (unsaved->name, commands.getUnsavedReason());
}

void QuitQuestions::askToQuit (std::function<void()> quitNow)
{
    // A preset whose save failed is only here: closing would lose it.
    if (const auto question = unsavedPresetQuestion(); question.isNotEmpty())
    {
        dialogs.confirm (question, guard ([quitNow] (bool yes)
                                          {
                                              if (yes)
                                                  quitNow(); }));
        return;
    }

    if (! versions.isModified())
    {
        quitNow();
        return;
    }

    const juce::StringArray buttons (SessionTexts::quitButtons, (int) std::size (SessionTexts::quitButtons));
    const auto saveThenQuit = [this, quitNow]
    {
        versions.endCompareIfComparing();
        commands.savePresetToLibrary (versions.getPreset(), quitNow);
    };

    // Choice 0 saves and then quits, 1 quits without saving, and any other answer, such as cancel,
    // does nothing.
    dialogs.choose (SessionTexts::quitTitle, SessionTexts::unsavedChanges (versions.getPreset().name), buttons, guard ([this, quitNow, saveThenQuit] (int choice)
                                                                                                                       {
                                                                                                                         if (choice == 1)
                                                                                                                             quitNow();
                                                                                                                         else if (choice == 0)
                                                                                                                             queue.whenFree (saveThenQuit); }));
}

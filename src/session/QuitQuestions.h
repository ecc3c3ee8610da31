#pragma once

#include "CallbackGuard.h"
#include "InstrumentQueue.h"
#include "PresetCommands.h"
#include "SoundVersions.h"
#include "UserDialogs.h"

/** What the user is asked before the editor quits, so that no sound is
    lost without their word: a preset whose save failed, or an edit that
    was never saved.
*/
class QuitQuestions final
{
public:
    QuitQuestions (SoundVersions& v, PresetCommands& c, InstrumentQueue& q, UserDialogs& d)
        : versions (v)
        , commands (c)
        , queue (q)
        , dialogs (d)
    {
    }

    /** The question while a preset whose save failed is only in the editor,
        or empty when nothing would be lost.
    */
    juce::String unsavedPresetQuestion() const;

    /** Runs quitNow at once when nothing would be lost; otherwise asks
        first. With "EDITED" showing the user may save the sound (quitting
        once it is saved), quit without saving or cancel.
    */
    void askToQuit (std::function<void()> quitNow);

private:
    SoundVersions& versions;
    PresetCommands& commands;
    InstrumentQueue& queue;
    UserDialogs& dialogs;
    CallbackGuard guard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuitQuestions)
};

#pragma once

#include "PresetSelection.h"
#include "SessionInstrument.h"
#include "SessionListener.h"
#include "SoundVersions.h"

/** A row chosen in one of the preset lists: a slot switches the instrument
    to it and shows it, a library preset is played to the instrument; and
    the rows an undone load came from, chosen again.
*/
class ListChoices final
{
public:
    ListChoices (PresetSelection& s, SoundVersions& v, SessionInstrument& i)
        : selection (s)
        , versions (v)
        , instrument (i)
    {
    }

    /** Shows and plays a row, ending a comparison first. */
    void choose (PresetList list, int row);

    /** An undone load selects again the rows its sound came from, where they still hold it. */
    void restore (const SoundHistory::Snapshot& snapshot);

private:
    PresetSelection& selection;
    SoundVersions& versions;
    SessionInstrument& instrument;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ListChoices)
};

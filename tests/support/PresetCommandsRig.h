#pragma once

#include "model/BXVandoriumLibrary.h"

/** A session with a user library "MINE" of librarySize presets and a
    current sound named "LEAD"; Rig is the session's rig, with or without a
    window.
*/
template <typename Rig>
struct PresetCommandsRig : Rig
{
    explicit PresetCommandsRig (int librarySize)
    {
        this->useLibrary ("MINE", Rig::presetsNamed ("SOUND ", librarySize));
        this->session->renamePreset ("LEAD");
        this->takeReceived();
    }

    const BXVandoriumLibrary& library() { return this->session->getLibrary(); }

    BXVandoriumLibrary libraryOnDisk() { return BXVandoriumLibrary (this->settings.libraryFolder + "MINE.vandorium", false); }
};

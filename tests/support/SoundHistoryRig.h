#pragma once

#include "model/BXVandoriumPreset.h"
#include "session/EditorSession.h"

#include <gtest/gtest.h>

/** A preset whose other values follow from its cutoff. */
inline BXVandoriumPreset presetNamed (const juce::String& name, int cutoff, int waveform = 2)
{
    BXVandoriumPreset p;
    p.name = name;
    p.filterCutoff = cutoff;
    p.filterResonance = cutoff / 2;
    p.waveform = waveform;
    p.volume = 50 + cutoff % 20;
    return p;
}

/** A session on the simulated instrument with a library of three presets,
    the first one loaded; Rig is the session's rig, with or without a window.
*/
template <typename Rig>
struct SoundHistoryRig : Rig
{
    SoundHistoryRig()
    {
        this->useLibrary ("MINE", { presetNamed ("SUB BASS", 20), presetNamed ("SLOW TIDE", 90, 4), presetNamed ("OPAL CHOIR", 60) });
        this->session->presetSelected (EditorSession::PresetList::library, 0);
        this->takeReceived();
    }

    /** The instrument plays what the editor's controls show. */
    void expectInstrumentFollows (const char* when)
    {
        ASSERT_TRUE (this->instrument.waitUntilIdle());
        const auto held = this->instrument.getCurrentSound();
        EXPECT_EQ (held.name, this->session->getPreset().name) << when;

        // Every value as the controls show it (the name is the preset's).
        auto shown = this->session->getSound().getShown();
        shown.name = held.name;
        EXPECT_TRUE (held == shown) << when << ": the instrument plays cutoff " << (int) held.filterCutoff << ", waveform " << held.waveform
                                    << "; the editor shows cutoff " << (int) shown.filterCutoff << ", waveform " << shown.waveform;
    }

    const BXVandoriumLibrary& library() { return this->session->getLibrary(); }

    void turn (const char* control, std::initializer_list<int> values)
    {
        for (auto v : values)
            this->session->setParameter (control, v);
    }
};

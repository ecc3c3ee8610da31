#pragma once

#include "BXVandoriumPreset.h"

#include <cstdint>
#include <vector>

/** Folding one copy's changes into a library file that changed meanwhile.

    A library object remembers which presets its file held when it was read
    or last written (shared between its copies). When the
    file has changed since, its save does not write its own list over the
    file: it finds what it added and removed since then and does the same to
    what the file holds now, so another editor's or program's work stays.
*/
namespace LibraryMerge
{
/** A fingerprint of a preset's name and every value it stores. */
std::uint64_t fingerprint (const BXVandoriumPreset& preset);

std::vector<std::uint64_t> fingerprints (const std::vector<BXVandoriumPreset>& presets);

/** The presets of `theirs` with the changes that turned `base` into `mine`:
    every preset `mine` no longer has that `base` had is removed once (when
    `theirs` still has it), and every preset `mine` added is inserted after
    the preset it follows in `mine` (at the end when that one is gone).
    A replaced preset is a removal and an addition, so it takes the old
    one's place.
*/
std::vector<BXVandoriumPreset> apply (const std::vector<BXVandoriumPreset>& base,
                                      const std::vector<BXVandoriumPreset>& mine,
                                      const std::vector<BXVandoriumPreset>& theirs);
} // namespace LibraryMerge

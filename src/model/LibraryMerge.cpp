#include "LibraryMerge.h"

#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace LibraryMerge
{
std::uint64_t fingerprint (const BXVandoriumPreset& preset)
{
    // 64-bit FNV-1a over the stored words and the name's UTF-8 bytes: what
    // a library file keeps of a preset, nothing else.
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&hash] (std::uint8_t byte)
    {
        hash ^= byte;
        hash *= 1099511628211ull;
    };

    for (const auto word : preset.toWords (0))
    {
        add ((std::uint8_t) (word >> 8));
        add ((std::uint8_t) (word & 0xff));
    }

    for (auto p = preset.name.toRawUTF8(); *p != 0; ++p)
        add ((std::uint8_t) *p);

    return hash;
}

std::vector<std::uint64_t> fingerprints (const std::vector<BXVandoriumPreset>& presets)
{
    std::vector<std::uint64_t> result;
    result.reserve (presets.size());

    for (const auto& preset : presets)
        result.push_back (fingerprint (preset));

    return result;
}

std::vector<BXVandoriumPreset> apply (const std::vector<BXVandoriumPreset>& basePresets,
                                      const std::vector<BXVandoriumPreset>& mine,
                                      const std::vector<BXVandoriumPreset>& theirs)
{
    // Made only here: merging is rare, and a load or save need not pay for it.
    const auto base = fingerprints (basePresets);

    // What base still has left after mine's presets took theirs: removals.
    std::unordered_map<std::uint64_t, int> unclaimed;

    for (const auto print : base)
        ++unclaimed[print];

    const auto minePrints = fingerprints (mine);
    std::vector<bool> added (mine.size(), false);

    for (size_t i = 0; i < mine.size(); ++i)
    {
        auto found = unclaimed.find (minePrints[i]);

        if (found != unclaimed.end() && found->second > 0)
            --found->second;
        else
            added[i] = true;
    }

    // Theirs without what mine removed (each removal once, first first).
    std::vector<BXVandoriumPreset> kept;
    std::vector<std::uint64_t> keptPrints;
    kept.reserve (theirs.size());

    for (const auto& preset : theirs)
    {
        const auto print = fingerprint (preset);

        if (auto found = unclaimed.find (print); found != unclaimed.end() && found->second > 0)
        {
            --found->second;
            continue;
        }

        kept.push_back (preset);
        keptPrints.push_back (print);
    }

    // Each addition goes after the preset it follows in mine (before the
    // first when none does, at the end when that one is gone); additions in
    // a row stay in a row.
    std::unordered_map<std::uint64_t, size_t> firstPlace;

    for (size_t i = kept.size(); i-- > 0;)
        firstPlace[keptPrints[i]] = i + 1;

    // Presets the other side added right after the anchor stay right after
    // it: what this copy added comes after them, as if saved later.
    const std::unordered_set<std::uint64_t> inBase (base.begin(), base.end());

    auto pastTheirAdditions = [&] (size_t place)
    {
        while (place < kept.size() && inBase.count (keptPrints[place]) == 0)
            ++place;

        return place;
    };

    constexpr size_t atEnd = std::numeric_limits<size_t>::max();
    std::vector<std::vector<size_t>> after (kept.size() + 1); // [0]: before the first
    std::vector<size_t> atTheEnd;
    size_t anchor = 0;

    for (size_t i = 0; i < mine.size(); ++i)
    {
        if (! added[i])
        {
            const auto found = firstPlace.find (minePrints[i]);
            anchor = found != firstPlace.end() ? pastTheirAdditions (found->second) : atEnd;
            continue;
        }

        (anchor == atEnd ? atTheEnd : after[anchor]).push_back (i);
    }

    std::vector<BXVandoriumPreset> result;
    result.reserve (kept.size() + mine.size());

    for (size_t place = 0; place <= kept.size(); ++place)
    {
        if (place > 0)
            result.push_back (std::move (kept[place - 1]));

        for (const auto i : after[place])
            result.push_back (mine[i]);
    }

    for (const auto i : atTheEnd)
        result.push_back (mine[i]);

    return result;
}
} // namespace LibraryMerge

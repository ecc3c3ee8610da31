// Two copies of one library, each editing and saving in an order the input
// chooses: no preset that was saved is ever lost, none comes back after a
// saved deletion, and none is written twice.

#include "SharingFuzzEntry.h"

#include "model/BXVandoriumLibrary.h"
#include "model/SafeFileWriter.h"
#include "platform/ProcessIdentity.h"

#include <map>

namespace
{
/** A folder of this process's own for the shared file, gone at exit. */
struct ScratchFolder
{
    // The folder is made when the object is built and removed with all its contents when it is
    // destroyed. The folder's name carries ProcessIdentity::current().
    ScratchFolder() { folder.createDirectory(); }
    ~ScratchFolder() { folder.deleteRecursively(); }

    juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getChildFile ("vandorium-fuzz-sharing-" + juce::String (ProcessIdentity::current()));
};

// One open view of the shared file. It holds its in-memory presets and the names added and deleted
// since its last save, which that copy's next save turns into fates.
struct Copy
{
    BXVandoriumLibrary library;
    std::vector<juce::String> added, deleted; // since its last save
};

// Each preset name's expected place in the file. Unsaved names are only checked for duplicates.
// Saved names must be in the file. Deleted names must not be.
enum class Fate
{
    unsaved,
    saved,
    deleted
};
} // namespace

std::string librarySharingEntry (const std::uint8_t* data, size_t size)
{
    // Static, so every call reuses one folder and one file path. The block below rewrites the file
    // at the start of each call.
    static ScratchFolder scratch;
    const auto path = scratch.folder.getChildFile ("SHARED.vandorium").getFullPathName();
    // Keyed by preset name. Names never repeat within a call, because made only grows: P0, P1, P2
    // and so on.
    std::map<juce::String, Fate> fates;
    int made = 0;

    // Each preset gets the next name and starts as unsaved. Only the low 7 bits of value reach
    // volume; for example, 0xC8 gives 0x48.
    auto newPreset = [&] (std::uint8_t value)
    {
        BXVandoriumPreset preset;
        preset.name = "P" + juce::String (made++);
        preset.volume = (juce::uint8) (value & 0x7f);
        fates[preset.name] = Fate::unsaved;
        return preset;
    };

    {
        // The copy drops what it read and all its presets. The first save then writes only the 0
        // to 5 presets the first byte chooses; for example, data[0] = 14 gives 14 % 6 = 2.
        BXVandoriumLibrary start (path, false);
        start.forgetFileContent();
        start.presets.clear();

        for (int i = 0; i < (size > 0 ? data[0] % 6 : 0); ++i)
        {
            start.presets.push_back (newPreset (0));
            // The save just below writes these presets, so they are marked saved rather than
            // unsaved.
            fates[start.presets.back().name] = Fate::saved;
        }

        if (! start.save())
            return "the first save failed: " + lastWriteFailure().toStdString();
    }

    // Both copies read the file as the first save left it.
    Copy copies[2] { { BXVandoriumLibrary (path, false), {}, {} }, { BXVandoriumLibrary (path, false), {}, {} } };

    // At most 48 steps: every save goes to the disk.
    for (size_t i = 1, steps = 0; i + 1 < size && steps < 48; i += 2, ++steps)
    {
        // Each step takes two bytes. The first byte's top bit picks the copy and its value mod 6
        // picks the action; the second byte is the argument. For example, 0x81 = 129 makes copy 1
        // save, since 129 % 6 = 3. The steps stop after 48 pairs or when fewer than two bytes
        // remain.
        auto& copy = copies[data[i] >> 7];
        auto& presets = copy.library.presets;
        const auto argument = data[i + 1];
        // row is always a valid index when there are presets. With no presets it is 0, and cases
        // 1, 2 and the default then do nothing.
        const auto row = presets.empty() ? 0 : argument % presets.size();

        switch (data[i] % 6)
        {
            case 0:
                presets.push_back (newPreset (argument));
                copy.added.push_back (presets.back().name);
                break;
            case 1:
            case 2:
                if (presets.empty())
                    break;

                // The old name leaves this copy whether it is erased or replaced. In both cases it
                // becomes deleted at this copy's next save.
                copy.deleted.push_back (presets[row].name);

                // 2: replaced in place, as SAVE over a number does.
                if (data[i] % 6 == 2)
                {
                    presets[row] = newPreset (argument);
                    copy.added.push_back (presets[row].name);
                }
                else
                {
                    presets.erase (presets.begin() + (std::ptrdiff_t) row);
                }
                break;
            case 3:
                if (! copy.library.save())
                    return "a save failed: " + lastWriteFailure().toStdString();

                // A name moves only from unsaved to saved. A name that an earlier save marked
                // deleted stays deleted.
                for (const auto& name : copy.added)
                    if (fates[name] == Fate::unsaved)
                        fates[name] = Fate::saved;

                // This runs after the added loop, so a name added and then removed before one save
                // ends up deleted. For example, P3 made and then erased in the same copy.
                for (const auto& name : copy.deleted)
                    fates[name] = Fate::deleted;

                copy.added.clear();
                copy.deleted.clear();
                break;
            case 4:
                // Reloading drops this copy's unsaved edits and both lists. Names made here and
                // never saved stay unsaved, so only the duplicate check applies to them.
                copy = { BXVandoriumLibrary (path, false), {}, {} };
                break;
            default:
                // Swapping changes only the order, never a name, so no fate changes.
                if (presets.size() > 1)
                    std::swap (presets[row], presets[(row + 1) % presets.size()]);
                break;
        }

        // What the file holds now against every preset's fate.
        const BXVandoriumLibrary onDisk (path, false);
        // The file is reread after every step, whatever the action was, and each name's copies are
        // counted.
        std::map<juce::String, int> counts;

        for (const auto& preset : onDisk.presets)
            ++counts[preset.name];

        for (const auto& [name, fate] : fates)
        {
            // counts.count guards against operator[] inserting the name; a name not in the file
            // counts as 0.
            const auto found = counts.count (name) > 0 ? counts[name] : 0;

            if (fate == Fate::saved && found == 0)
                return "step " + std::to_string (steps) + ": the saved preset " + name.toStdString() + " is lost";

            if (fate == Fate::deleted && found > 0)
                return "step " + std::to_string (steps) + ": the deleted preset " + name.toStdString() + " came back";

            // This check applies to every fate, unsaved included.
            if (found > 1)
                return "step " + std::to_string (steps) + ": the preset " + name.toStdString() + " is in the file " + std::to_string (found) + " times";
        }
    }

    // An empty result means every check held after every step.
    return {};
}

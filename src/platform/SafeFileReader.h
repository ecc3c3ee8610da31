#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <string>
#include <string_view>

/** Reads a whole file that may hold anything: only a regular file is read,
    never more than a size limit, and a pipe or device never blocks the
    caller. Every refusal comes with a reason the user can act on.
*/
struct FileReadResult
{
    enum class Problem
    {
        none,
        missing,
        notRegularFile, // a folder, pipe, device or socket
        tooLarge,
        unreadable
    };

    Problem problem = Problem::none;
    std::string bytes;

    bool ok() const noexcept { return problem == Problem::none; }

    /** "is a folder, not a file", "is larger than 32 MiB", ... */
    juce::String describe (size_t sizeLimit) const;

    /** A refusal, with its detail ("is a pipe, not a file", the system's words). */
    static FileReadResult refused (Problem problem, const juce::String& detail = {});
};

/** With startFits, a file longer than a few KiB whose first bytes fail the
    test is not read further: the result holds only those first bytes, which
    are enough to tell why it is not the kind of file wanted (a large file of
    another kind costs nothing to refuse).
*/
FileReadResult readWholeFile (const juce::File& file, size_t sizeLimit, bool (*startFits) (std::string_view) = nullptr);

/** What every system's readWholeFile does once it has opened a regular file
    that claims claimedSize bytes: reads it all, never more than the limit
    however the file grows meanwhile, and stops after the first 4 KiB where
    startFits refuses them. readSome reads at most wanted bytes into the
    place given and gives how many it read (0 at the end), or -1 with the
    system's words in failure.
*/
using ReadSome = std::function<long long (char* into, size_t wanted, juce::String& failure)>;
FileReadResult readRegularFile (juce::uint64 claimedSize, size_t sizeLimit, bool (*startFits) (std::string_view), const ReadSome& readSome);

/** "32 MiB", "512 KiB", "100 bytes". */
juce::String describeSize (size_t bytes);

#pragma once

#include <juce_core/juce_core.h>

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
};

/** With startFits, a file longer than a few KiB whose first bytes fail the
    test is not read further: the result holds only those first bytes, which
    are enough to tell why it is not the kind of file wanted (a large file of
    another kind costs nothing to refuse).
*/
FileReadResult readWholeFile (const juce::File& file, size_t sizeLimit, bool (*startFits) (std::string_view) = nullptr);

/** "32 MiB", "512 KiB", "100 bytes". */
juce::String describeSize (size_t bytes);

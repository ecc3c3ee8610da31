/*
 * Turns read outcomes into the user's words and reads a regular file through a callback that each
 * system supplies. readRegularFile trusts the claimed size only for its first buffer, grows the
 * buffer as reads fill it, and refuses once more than sizeLimit bytes arrive. refused keeps its
 * detail text in bytes, which describe then shows.
 */
#include "SafeFileReader.h"

#include <algorithm>

juce::String describeSize (size_t bytes)
{
    // Whole units only: 33554432 gives "32 MiB" and 2048 gives "2 KiB", but 1536 gives "1536
    // bytes".
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return juce::String ((juce::uint64) (bytes / (1024 * 1024))) + " MiB";

    if (bytes >= 1024 && bytes % 1024 == 0)
        return juce::String ((juce::uint64) (bytes / 1024)) + " KiB";

    return juce::String ((juce::uint64) bytes) + " bytes";
}

juce::String FileReadResult::describe (size_t sizeLimit) const
{
    switch (problem)
    {
        case Problem::none:
            return {};
        case Problem::missing:
            return "does not exist";
        case Problem::notRegularFile:
            return bytes.empty() ? juce::String ("is not a regular file") : juce::String (bytes);
        case Problem::tooLarge:
            return "is larger than " + describeSize (sizeLimit) + ", more than any file the editor writes";
        case Problem::unreadable:
            return "cannot be read" + (bytes.empty() ? juce::String() : " (" + juce::String (bytes) + ")");
    }

    return {};
}

FileReadResult FileReadResult::refused (Problem problem, const juce::String& detail)
{
    FileReadResult result;
    result.problem = problem;
    result.bytes = detail.toStdString();
    return result;
}

FileReadResult readRegularFile (juce::uint64 claimedSize, size_t sizeLimit, bool (*startFits) (std::string_view), const ReadSome& readSome)
{
    using Problem = FileReadResult::Problem;

    if (claimedSize > (juce::uint64) sizeLimit)
        return FileReadResult::refused (Problem::tooLarge);

    // One byte more than the size it claims, to see the end without growing.
    FileReadResult result;
    // A claimed 10 bytes gives an 11-byte buffer: ten are read, the next read asks for one and
    // gets 0, and the result is cut to 10.
    result.bytes.resize ((size_t) claimedSize + 1);
    size_t filled = 0;
    juce::String failure;

    // Only for a file claiming at least 4096 bytes. A refused start is returned with problem none,
    // so ok() holds and the caller tells by those bytes.
    if (constexpr size_t start = 4096; startFits != nullptr && result.bytes.size() > start)
    {
        const auto got = readSome (result.bytes.data(), start, failure);

        if (got < 0)
            return FileReadResult::refused (Problem::unreadable, failure);

        filled = (size_t) got;

        if (! startFits (std::string_view (result.bytes.data(), filled)))
        {
            result.bytes.resize (filled);
            return result;
        }
    }

    for (;;)
    {
        if (filled == result.bytes.size())
        {
            if (result.bytes.size() > sizeLimit)
                return FileReadResult::refused (Problem::tooLarge);

            // Doubles, to at least 4096, but never past sizeLimit + 1. With a limit of 100 and a
            // file whose size reads 0, the buffer goes from 1 to 101, and filling all 101 is
            // refused as too large.
            result.bytes.resize (std::min (sizeLimit + 1, std::max<size_t> (result.bytes.size() * 2, 4096)));
        }

        const auto got = readSome (result.bytes.data() + filled, result.bytes.size() - filled, failure);

        if (got < 0)
            return FileReadResult::refused (Problem::unreadable, failure);

        if (got == 0)
            break;

        filled += (size_t) got;
    }

    if (filled > sizeLimit)
        return FileReadResult::refused (Problem::tooLarge);

    result.bytes.resize (filled);
    return result;
}

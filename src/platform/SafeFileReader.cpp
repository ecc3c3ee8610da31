#include "SafeFileReader.h"

juce::String describeSize (size_t bytes)
{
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

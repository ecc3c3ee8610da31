#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Which file a path leads to, whatever path names it: a symbolic link, a
    ".." or a second hard link of a file gives the same identity as the
    file's own path. A command that reads one file and writes another
    compares these, never the path text, before it writes.
*/
namespace FileIdentity
{
struct Identity
{
    juce::uint64 volume = 0; // the device or volume the file lives on
    juce::uint64 index = 0; // the file's number there

    bool operator== (const Identity&) const = default;
};

/** The identity of what a path finally leads to (links followed), or
    nothing when there is nothing there or it cannot be looked at.
*/
std::optional<Identity> of (const juce::File& file);

/** True when both paths lead to one file that is there. */
inline bool same (const juce::File& a, const juce::File& b)
{
    const auto first = of (a);
    return first.has_value() && first == of (b);
}
} // namespace FileIdentity

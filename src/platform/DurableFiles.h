#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** The system's half of replacing a file durably: what is at a path, a new
    file written through to the disk, and a move over the old file that a
    crash leaves either old or new. Every failure comes back as words a user
    can act on ("there is no space left on the disk"); empty means done.
*/
namespace DurableFiles
{
/** What a write asked to replace a path would meet there. */
struct Target
{
    juce::File file; // the file to replace: a link's destination, or the path itself
    juce::String refusal = {}; // why it must not be written, or empty
    bool exists = false;
};

/** Looks at a path: a symbolic link is followed (one that leads nowhere or
    round in a loop is refused), and a folder, device, pipe, socket or a
    file the user may not write is refused.
*/
Target inspect (const juce::File& requested);

/** What a new file keeps of another one: on Linux its mode and, where the
    process may give it, its owner; on Windows whether it is hidden.
*/
struct Keep
{
    bool known = false;
    juce::uint32 mode = 0;
    juce::int64 owner = -1, group = -1;
};

Keep keepOf (const juce::File& file);

/** Makes a file that is not there yet with the bytes, gives it what keep
    says, runs check (empty when the file is right) and only then flushes it
    to the disk, so exactly what was checked is made durable.
*/
juce::String writeNewFile (const juce::File& file, const void* data, size_t numBytes, const std::function<juce::String()>& check, const Keep& keep);

/** Moves a written file over the target (there or not) in one step, and
    makes the move itself durable.
*/
juce::String moveOver (const juce::File& written, const juce::File& target);

/** The words for a folder that is not there, and for a path in the way of one. */
juce::String missingFolder();
juce::String notAFolder();
} // namespace DurableFiles

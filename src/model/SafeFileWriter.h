#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Checks a freshly written temporary file before it may replace the target. */
using WrittenFileCheck = std::function<bool (const juce::File& written)>;

/** Replaces a file's whole content, or leaves the old content in place.

    The target is looked at first: a device, pipe, socket or folder is
    refused, and so is a file the user may not write (the answer the file
    system would give). A symbolic link is written through: the file it
    leads to is checked and replaced, and the link stays; a link that leads
    nowhere or round in a loop is refused. The bytes go to a temporary file
    in the same folder (its name always fits the file system's limit),
    which is synced to disk, checked (when a check is given) and only then
    moved over the target, so an interrupted, failed or garbled write never
    leaves a truncated or worse file; the new file keeps the old one's mode
    and, where the process may, its owner. A temporary file that is not used
    is removed. Missing parent folders are created. Returns true when the
    file now holds exactly the given bytes; otherwise lastWriteFailure()
    says why.
*/
bool replaceFileContent (const juce::File& target, const void* data, size_t numBytes, const WrittenFileCheck& check = {});

/** Why replaceFileContent would refuse a path before writing a byte (a
    folder, a device, a pipe, a link that leads nowhere, a file the user may
    not write, on Windows a name it keeps for a device), in the same words;
    empty when a write may go ahead. Lets a command refuse before it does
    anything else, such as keeping a copy of the old file.
*/
juce::String writeRefusal (const juce::File& target);

/** Why the last write of this thread that failed did so, in words a user
    can act on ("there is no space left on the disk"); empty after a write
    that worked.
*/
juce::String lastWriteFailure();

/** Records why a write was refused before it began, as lastWriteFailure()
    tells it, and gives false.
*/
bool refuseWrite (const juce::String& why);

/** That reason as a sentence on a line of its own, for a message box
    ("\nThere is no space left on the disk."), or nothing.
*/
juce::String writeFailureLine();

/** The same, for UTF-8 text without a byte-order mark. */
bool replaceFileContent (const juce::File& target, const juce::String& text, const WrittenFileCheck& check = {});

/** Copies a regular file through replaceFileContent: the target is
    replaced only once the whole copy is written and synced, so a failed
    copy never costs the file that was there. Reads at most maxBytes; the
    target's folder must exist. A new target takes the source's mode.
*/
bool copyFileSafely (const juce::File& source, const juce::File& target, size_t maxBytes);

/** Temporary files end with this, so that no wildcard of the editor (such
    as "*.vandorium") ever takes one for a real file.
*/
constexpr const char* temporaryFileSuffix = ".vdtmp";

/** Removes the temporary files that writes of processes that no longer run
    left in a folder (a process killed during a save). Writes still running
    in other instances of the editor are left alone. Gives the number removed.
*/
int removeStaleTemporaryFiles (const juce::File& folder);

/** The file a stored path names; a relative path counts from the working folder. */
juce::File fileForPath (const juce::String& path);

/*
 * Replaces files durably on Linux. inspect turns a requested path into the file to write,
 * following a link and refusing anything but a regular file the user may write; keepOf reads an
 * existing file's mode and owner; writeNewFile creates a file that must not exist yet, gives it
 * that mode and owner, then writes, checks and flushes it; moveOver renames it over the target and
 * flushes the folder. Every failure comes back as a short lower-case reason, and an empty string
 * means success.
 */
#include "DurableFiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/** A system error in words a user can act on. */
juce::String reasonFor (int error)
{
    // Any error not named here falls back to the system's own message in lower case, so EEXIST
    // reads "file exists".
    switch (error)
    {
        case ENOSPC:
            return "there is no space left on the disk";
        case EDQUOT:
            return "your disk quota is used up";
        case EACCES:
        case EPERM:
            return "permission denied: you may not write there";
        case EROFS:
            return "the disk or folder is read-only";
        case ENAMETOOLONG:
            return "the name is too long for the file system";
        case ENOENT:
        case ENOTDIR:
            return "the folder does not exist";
        case EISDIR:
            return "it is a folder, not a file";
        case ELOOP:
            return "it is a link that leads round in a loop";
        case EIO:
            return "the disk reported an error";
        default:
            return juce::String (std::strerror (error)).toLowerCase();
    }
}

/** What kind of thing other than a regular file is at a path, or nothing. */
std::optional<juce::String> refusedKind (mode_t mode)
{
    // The mode comes from stat, which follows links, so a link itself never reaches here.
    if (S_ISDIR (mode))
        return juce::String ("it is a folder, not a file");

    if (S_ISCHR (mode) || S_ISBLK (mode))
        return juce::String ("it is a device, not a file");

    if (S_ISFIFO (mode))
        return juce::String ("it is a pipe (FIFO), not a file");

    if (S_ISSOCK (mode))
        return juce::String ("it is a socket, not a file");

    if (! S_ISREG (mode))
        return juce::String ("it is not a regular file");

    return std::nullopt;
}

// write may take fewer bytes than asked: if the first call takes 4096 of 10000, the next is asked
// for 5904. An interrupted call is retried; any other error returns false and leaves errno for the
// caller.
bool writeAll (int descriptor, const char* data, size_t numBytes)
{
    while (numBytes > 0)
    {
        const auto written = ::write (descriptor, data, numBytes);

        if (written < 0)
        {
            if (errno == EINTR)
                continue;

            return false;
        }

        data += written;
        numBytes -= (size_t) written;
    }

    return true;
}

// Flushes the folder's entries so that a rename into it reaches the disk; a folder that cannot be
// opened is skipped without a word.
void syncFolder (const juce::File& folder)
{
    const auto descriptor = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (descriptor >= 0)
    {
        ::fsync (descriptor);
        ::close (descriptor);
    }
}
} // namespace

DurableFiles::Target DurableFiles::inspect (const juce::File& requested)
{
    Target target { requested };
    struct stat info
    {
    };

    // A link is written through to the file it leads to, which must be there.
    if (::lstat (requested.getFullPathName().toRawUTF8(), &info) == 0 && S_ISLNK (info.st_mode))
    {
        char resolved[PATH_MAX];

        // realpath fails when the end of the chain is missing or the links loop, so a dangling
        // link is refused, not replaced.
        if (::realpath (requested.getFullPathName().toRawUTF8(), resolved) == nullptr)
            return { requested, errno == ELOOP ? reasonFor (ELOOP) : juce::String ("it is a link to a file that is not there") };

        target.file = juce::File (juce::String::fromUTF8 (resolved));
    }

    // When nothing is at the path, the target comes back with exists false and no reason.
    if (::stat (target.file.getFullPathName().toRawUTF8(), &info) == 0)
    {
        if (const auto kind = refusedKind (info.st_mode))
            return { target.file, *kind };

        // The file system's own answer: a file the user may not write is not replaced.
        if (::access (target.file.getFullPathName().toRawUTF8(), W_OK) != 0)
            return { target.file, reasonFor (errno) };

        target.exists = true;
    }

    return target;
}

DurableFiles::Keep DurableFiles::keepOf (const juce::File& file)
{
    struct stat info
    {
    };

    if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return {};

    // The mask keeps the set-user, set-group and sticky bits with the permissions, and drops the
    // file-type bits.
    return { true, (juce::uint32) (info.st_mode & 07777), (juce::int64) info.st_uid, (juce::int64) info.st_gid };
}

juce::String DurableFiles::writeNewFile (const juce::File& file, const void* data, size_t numBytes, const std::function<juce::String()>& check, const Keep& keep)
{
    // O_EXCL makes the create fail when anything, even a link, is already at the name; 0666 is
    // narrowed by the umask.
    const auto descriptor = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);

    if (descriptor < 0)
        return reasonFor (errno);

    // The old file's mode, and its owner where this process may give it.
    if (keep.known)
    {
        ::fchmod (descriptor, (mode_t) keep.mode);

        // When the owner cannot be given, only the plain permission bits stay, so the new file
        // never carries the set-id or sticky bits under this user.
        if (keep.owner >= 0 && ::fchown (descriptor, (uid_t) keep.owner, (gid_t) keep.group) != 0)
            ::fchmod (descriptor, (mode_t) keep.mode & 0777);
    }

    juce::String failure;

    // The check runs only once every byte is written, and a failure skips the fsync; the
    // descriptor is closed either way.
    if (! writeAll (descriptor, static_cast<const char*> (data), numBytes))
        failure = reasonFor (errno);
    else if (check != nullptr)
        failure = check();

    if (failure.isEmpty() && ::fsync (descriptor) != 0)
        failure = reasonFor (errno);

    // Only the first failure is reported.
    if (::close (descriptor) != 0 && failure.isEmpty())
        failure = reasonFor (errno);

    return failure;
}

juce::String DurableFiles::moveOver (const juce::File& written, const juce::File& target)
{
    // rename swaps the target for the written file in one step; across file systems it fails with
    // the system's own words.
    if (::rename (written.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
        return reasonFor (errno);

    syncFolder (target.getParentDirectory());
    return {};
}

juce::String DurableFiles::missingFolder()
{
    return reasonFor (ENOENT);
}

juce::String DurableFiles::notAFolder()
{
    return reasonFor (ENOTDIR);
}

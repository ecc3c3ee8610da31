#include "SafeFileWriter.h"

#include "SafeFileReader.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
thread_local juce::String lastFailure;

/** Records why a write failed and says it failed. */
bool failed (const juce::String& why)
{
    lastFailure = why;
    return false;
}

/** A system error in words a user can act on. */
juce::String reasonFor (int error)
{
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

/** The longest file name most file systems take, in bytes. */
constexpr size_t longestFileName = 255;

juce::File temporaryFileFor (const juce::File& target)
{
    // ".NAME.PID-RANDOM.vdtmp": hidden, and the process id tells a later
    // start whether the write that made it may still be running. A long
    // name is shortened (whole characters) so that the temporary name fits
    // wherever the target's own name fits.
    const auto random = juce::String::toHexString (juce::Random::getSystemRandom().nextInt64());
    const auto tail = "." + juce::String ((int) ::getpid()) + "-" + random + temporaryFileSuffix;
    auto name = target.getFileName();
    const auto room = longestFileName - 1 - std::strlen (tail.toRawUTF8());

    while (name.isNotEmpty() && std::strlen (name.toRawUTF8()) > room)
        name = name.dropLastCharacters (1);

    return target.getSiblingFile ("." + name + tail);
}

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

/** Writes the temporary file, checks it, and only then syncs it: read
    straight after the write, the check reads the system's cache instead of
    the disk, and the sync makes durable exactly what was checked.
*/
bool writeCheckAndSync (const juce::File& file, const void* data, size_t numBytes, const WrittenFileCheck& check, const std::optional<struct stat>& keep)
{
    const auto descriptor = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);

    if (descriptor < 0)
        return failed (reasonFor (errno));

    // The old file's mode, and its owner where this process may give it.
    if (keep.has_value())
    {
        ::fchmod (descriptor, keep->st_mode & 07777);

        if (::fchown (descriptor, keep->st_uid, keep->st_gid) != 0)
            ::fchmod (descriptor, keep->st_mode & 0777);
    }

    auto ok = writeAll (descriptor, static_cast<const char*> (data), numBytes);

    if (! ok)
        failed (reasonFor (errno));
    else if (check != nullptr && ! check (file))
        ok = failed ("the written file did not read back as it should");
    else if (::fsync (descriptor) != 0)
        ok = failed (reasonFor (errno));

    if (::close (descriptor) != 0 && ok)
        ok = failed (reasonFor (errno));

    return ok;
}

void syncFolder (const juce::File& folder)
{
    const auto descriptor = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (descriptor >= 0)
    {
        ::fsync (descriptor);
        ::close (descriptor);
    }
}

bool processIsGone (const juce::String& fileName)
{
    // ".NAME.PID-RANDOM.vdtmp"
    const auto stem = fileName.dropLastCharacters ((int) std::strlen (temporaryFileSuffix));
    const auto pidText = stem.fromLastOccurrenceOf (".", false, false).upToFirstOccurrenceOf ("-", false, false);

    if (pidText.isEmpty() || ! pidText.containsOnly ("0123456789") || pidText.length() > 9)
        return true;

    const auto pid = (pid_t) pidText.getIntValue();

    if (pid <= 0)
        return true;

    if (pid == ::getpid())
        return false;

    return ::kill (pid, 0) != 0 && errno == ESRCH;
}
} // namespace

namespace
{
bool replaceContent (const juce::File& requested, const void* data, size_t numBytes, const WrittenFileCheck& check, std::optional<mode_t> modeForNewFile)
{
    lastFailure.clear();
    auto target = requested;
    struct stat info
    {
    };

    // A link is written through to the file it leads to, which must be there.
    if (::lstat (requested.getFullPathName().toRawUTF8(), &info) == 0 && S_ISLNK (info.st_mode))
    {
        char resolved[PATH_MAX];

        if (::realpath (requested.getFullPathName().toRawUTF8(), resolved) == nullptr)
            return failed (errno == ELOOP ? reasonFor (ELOOP) : juce::String ("it is a link to a file that is not there"));

        target = juce::File (juce::String::fromUTF8 (resolved));
    }

    std::optional<struct stat> existing;

    if (::stat (target.getFullPathName().toRawUTF8(), &info) == 0)
    {
        if (const auto kind = refusedKind (info.st_mode))
            return failed (*kind);

        // The file system's own answer: a file the user may not write is not replaced.
        if (::access (target.getFullPathName().toRawUTF8(), W_OK) != 0)
            return failed (reasonFor (errno));

        existing = info;
    }
    else if (modeForNewFile.has_value())
    {
        struct stat wanted
        {
        };
        wanted.st_mode = *modeForNewFile;
        wanted.st_uid = ::geteuid();
        wanted.st_gid = ::getegid();
        existing = wanted;
    }

    const auto folder = target.getParentDirectory();

    if (! folder.createDirectory())
        return failed (folder.exists() ? reasonFor (ENOTDIR) : juce::String ("its folder could not be made"));

    const auto temp = temporaryFileFor (target);

    if (! writeCheckAndSync (temp, data, numBytes, check, existing))
    {
        temp.deleteFile();
        return false;
    }

    if (::rename (temp.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
    {
        failed (reasonFor (errno));
        temp.deleteFile();
        return false;
    }

    syncFolder (folder);
    return true;
}
} // namespace

bool replaceFileContent (const juce::File& target, const void* data, size_t numBytes, const WrittenFileCheck& check)
{
    return replaceContent (target, data, numBytes, check, std::nullopt);
}

juce::String lastWriteFailure()
{
    return lastFailure;
}

juce::String writeFailureLine()
{
    if (lastFailure.isEmpty())
        return {};

    return "\n" + lastFailure.substring (0, 1).toUpperCase() + lastFailure.substring (1) + ".";
}

bool replaceFileContent (const juce::File& target, const juce::String& text, const WrittenFileCheck& check)
{
    const auto utf8 = text.toRawUTF8();
    return replaceFileContent (target, utf8, std::strlen (utf8), check);
}

namespace
{
/** Earlier versions wrote through the framework's hidden temporary files,
    ".NAME_tempHEX.EXT", which a kill during a save left behind; named like
    a library, one would pass for a library file.
*/
bool isLegacyTemporaryFile (const juce::String& fileName)
{
    if (! fileName.startsWithChar ('.'))
        return false;

    const auto stem = fileName.upToLastOccurrenceOf (".", false, false);
    const auto extension = fileName.fromLastOccurrenceOf (".", true, false);
    const auto hex = stem.fromLastOccurrenceOf ("_temp", false, false);

    return stem.contains ("_temp") && hex.isNotEmpty() && hex.containsOnly ("0123456789abcdef")
           && (extension == ".vandorium" || extension == ".xml" || extension == ".syx");
}
} // namespace

bool copyFileSafely (const juce::File& source, const juce::File& target, size_t maxBytes)
{
    // A copy goes into a folder that is there; it makes none.
    if (! target.getParentDirectory().isDirectory())
        return failed (reasonFor (ENOENT));

    const auto read = readWholeFile (source, maxBytes);

    if (! read.ok())
        return failed ("the file to copy " + read.describe (maxBytes));

    // A new copy (a backup) is as private as the file it copies.
    struct stat info
    {
    };
    std::optional<mode_t> sourceMode;

    if (::stat (source.getFullPathName().toRawUTF8(), &info) == 0)
        sourceMode.emplace (info.st_mode & 07777);
    return replaceContent (target, read.bytes.data(), read.bytes.size(), {}, sourceMode);
}

int removeStaleTemporaryFiles (const juce::File& folder)
{
    int removed = 0;

    // By pattern: only names that match are looked at further, and the
    // folder may hold thousands of libraries.
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, ".*_temp*"))
        if (isLegacyTemporaryFile (file.getFileName()) && file.deleteFile())
            ++removed;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + temporaryFileSuffix))
        if (processIsGone (file.getFileName()) && file.deleteFile())
            ++removed;

    return removed;
}

juce::File fileForPath (const juce::String& path)
{
    if (juce::File::isAbsolutePath (path))
        return juce::File (path);

    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

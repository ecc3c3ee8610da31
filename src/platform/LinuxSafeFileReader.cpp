/*
 * Opens a path without blocking, refuses with a reason anything that is not a regular file, then
 * hands the descriptor to readRegularFile through a read callback. The kind is judged with fstat
 * on the opened descriptor, so the file read is the very one checked; ScopedDescriptor closes it
 * on every return.
 */
#include "SafeFileReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Called only for a mode that is not a regular file; any kind not named, such as a character or
// block device, reads as a device.
juce::String describeFileType (mode_t mode)
{
    if (S_ISDIR (mode))
        return "is a folder, not a file";

    if (S_ISFIFO (mode))
        return "is a pipe, not a file";

    if (S_ISSOCK (mode))
        return "is a socket, not a file";

    return "is a device, not a file";
}

struct ScopedDescriptor
{
    explicit ScopedDescriptor (int d)
        : descriptor (d)
    {
    }
    ~ScopedDescriptor()
    {
        if (descriptor >= 0)
            ::close (descriptor);
    }

    int descriptor;
};
} // namespace

FileReadResult readWholeFile (const juce::File& file, size_t sizeLimit, bool (*startFits) (std::string_view))
{
    using Problem = FileReadResult::Problem;
    const auto path = file.getFullPathName();

    // O_NONBLOCK: opening a named pipe with no writer must not hang; the
    // descriptor is only read once it is known to be a regular file.
    ScopedDescriptor fd (::open (path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));

    if (fd.descriptor < 0)
    {
        const auto error = errno;
        struct stat info
        {
        };

        // Nothing at the path, or a part of the path that is not a folder, counts as missing.
        if (error == ENOENT || error == ENOTDIR)
            return FileReadResult::refused (Problem::missing);

        // Some kinds fail to open, a socket among them, so the path is looked at again to name the
        // kind instead of giving the bare system error.
        if (::stat (path.toRawUTF8(), &info) == 0 && ! S_ISREG (info.st_mode))
            return FileReadResult::refused (Problem::notRegularFile, describeFileType (info.st_mode));

        return FileReadResult::refused (Problem::unreadable, std::strerror (error));
    }

    struct stat info
    {
    };

    if (::fstat (fd.descriptor, &info) != 0)
        return FileReadResult::refused (Problem::unreadable, std::strerror (errno));

    if (! S_ISREG (info.st_mode))
        return FileReadResult::refused (Problem::notRegularFile, describeFileType (info.st_mode));

    // Regular files never block; reading plainly from here on.
    ::fcntl (fd.descriptor, F_SETFL, ::fcntl (fd.descriptor, F_GETFL) & ~O_NONBLOCK);

    // The size fstat reports is only a first guess, since readRegularFile grows the buffer when
    // more arrives. The callback returns 0 at the end, and -1 only for an error other than an
    // interruption.
    return readRegularFile ((juce::uint64) info.st_size, sizeLimit, startFits, [&fd] (char* into, size_t wanted, juce::String& failure) -> long long
                            {
                                for (;;)
                                {
                                    const auto got = ::read (fd.descriptor, into, wanted);

                                    if (got >= 0)
                                        return got;

                                    if (errno != EINTR)
                                    {
                                        failure = std::strerror (errno);
                                        return -1;
                                    }
                                } });
}

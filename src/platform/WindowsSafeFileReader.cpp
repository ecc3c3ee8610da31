#include "SafeFileReader.h"
#include "WindowsSystemMessage.h"

#include <windows.h>

#include <algorithm>

namespace
{
struct ScopedHandle
{
    explicit ScopedHandle (HANDLE h)
        : handle (h)
    {
    }
    ~ScopedHandle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle (handle);
    }

    HANDLE handle;
};
} // namespace

FileReadResult readWholeFile (const juce::File& file, size_t sizeLimit, bool (*startFits) (std::string_view))
{
    using Problem = FileReadResult::Problem;
    const auto path = file.getFullPathName();

    // Sharing everything: another program writing the file must not be
    // stopped by the editor reading it. Backup semantics open a folder too,
    // so that it is told as one; opening a pipe or a device never waits.
    ScopedHandle handle (::CreateFileW (path.toWideCharPointer(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));

    if (handle.handle == INVALID_HANDLE_VALUE)
    {
        const auto error = ::GetLastError();

        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME)
            return FileReadResult::refused (Problem::missing);

        return FileReadResult::refused (Problem::unreadable, windowsSystemMessage (error));
    }

    // A pipe or a device (NUL, CON, COM1) is never read: it may never end.
    switch (::GetFileType (handle.handle))
    {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_PIPE:
            return FileReadResult::refused (Problem::notRegularFile, "is a pipe, not a file");
        default:
            return FileReadResult::refused (Problem::notRegularFile, "is a device, not a file");
    }

    BY_HANDLE_FILE_INFORMATION information {};

    if (! ::GetFileInformationByHandle (handle.handle, &information))
        return FileReadResult::refused (Problem::unreadable, windowsSystemMessage (::GetLastError()));

    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FileReadResult::refused (Problem::notRegularFile, "is a folder, not a file");

    LARGE_INTEGER size {};

    if (! ::GetFileSizeEx (handle.handle, &size))
        return FileReadResult::refused (Problem::unreadable, windowsSystemMessage (::GetLastError()));

    return readRegularFile ((juce::uint64) size.QuadPart, sizeLimit, startFits, [&handle] (char* into, size_t wanted, juce::String& failure) -> long long
                            {
                                DWORD got = 0;

                                if (! ::ReadFile (handle.handle, into, (DWORD) std::min<size_t> (wanted, 1u << 30), &got, nullptr))
                                {
                                    failure = windowsSystemMessage (::GetLastError());
                                    return -1;
                                }

                                return got; });
}

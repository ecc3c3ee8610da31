#include "SafeFileReader.h"

#include <windows.h>

#include <algorithm>

namespace
{
juce::String systemMessage (DWORD error)
{
    wchar_t* text = nullptr;
    ::FormatMessageW (FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                      nullptr,
                      error,
                      0,
                      reinterpret_cast<wchar_t*> (&text),
                      0,
                      nullptr);
    const auto message = juce::String (text != nullptr ? text : L"").trim();
    ::LocalFree (text);
    return message.isNotEmpty() ? message : "error " + juce::String ((juce::int64) error);
}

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
    FileReadResult result;
    const auto path = file.getFullPathName();

    auto fail = [&result] (FileReadResult::Problem problem, juce::String detail = {})
    {
        result.problem = problem;
        result.bytes = detail.toStdString();
        return result;
    };

    // Sharing everything: another program writing the file must not be
    // stopped by the editor reading it. Backup semantics open a folder too,
    // so that it is told as one; opening a pipe or a device never waits.
    ScopedHandle handle (::CreateFileW (path.toWideCharPointer(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));

    if (handle.handle == INVALID_HANDLE_VALUE)
    {
        const auto error = ::GetLastError();

        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME)
            return fail (FileReadResult::Problem::missing);

        return fail (FileReadResult::Problem::unreadable, systemMessage (error));
    }

    // A pipe or a device (NUL, CON, COM1) is never read: it may never end.
    switch (::GetFileType (handle.handle))
    {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_PIPE:
            return fail (FileReadResult::Problem::notRegularFile, "is a pipe, not a file");
        default:
            return fail (FileReadResult::Problem::notRegularFile, "is a device, not a file");
    }

    BY_HANDLE_FILE_INFORMATION information {};

    if (! ::GetFileInformationByHandle (handle.handle, &information))
        return fail (FileReadResult::Problem::unreadable, systemMessage (::GetLastError()));

    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return fail (FileReadResult::Problem::notRegularFile, "is a folder, not a file");

    LARGE_INTEGER size {};

    if (! ::GetFileSizeEx (handle.handle, &size))
        return fail (FileReadResult::Problem::unreadable, systemMessage (::GetLastError()));

    if ((juce::uint64) size.QuadPart > (juce::uint64) sizeLimit)
        return fail (FileReadResult::Problem::tooLarge);

    // The file may grow while it is read: never take more than the limit.
    result.bytes.resize ((size_t) size.QuadPart + 1);
    size_t filled = 0;

    auto readInto = [&] (size_t wanted, DWORD& got)
    { return ::ReadFile (handle.handle, result.bytes.data() + filled, (DWORD) std::min<size_t> (wanted, 1u << 30), &got, nullptr) != 0; };

    if (constexpr size_t start = 4096; startFits != nullptr && result.bytes.size() > start)
    {
        DWORD got = 0;

        if (! readInto (start, got))
            return fail (FileReadResult::Problem::unreadable, systemMessage (::GetLastError()));

        filled = got;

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
                return fail (FileReadResult::Problem::tooLarge);

            result.bytes.resize (std::min (sizeLimit + 1, std::max<size_t> (result.bytes.size() * 2, 4096)));
        }

        DWORD got = 0;

        if (! readInto (result.bytes.size() - filled, got))
            return fail (FileReadResult::Problem::unreadable, systemMessage (::GetLastError()));

        if (got == 0)
            break;

        filled += got;
    }

    if (filled > sizeLimit)
        return fail (FileReadResult::Problem::tooLarge);

    result.bytes.resize (filled);
    return result;
}

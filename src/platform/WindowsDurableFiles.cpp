#include "DeviceFileNames.h"
#include "DurableFiles.h"
#include "WindowsSystemMessage.h"

#include <windows.h>

namespace
{
/** A system error in words a user can act on. */
juce::String reasonFor (DWORD error)
{
    switch (error)
    {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return "there is no space left on the disk";
        case 1295: // ERROR_DISK_QUOTA_EXCEEDED, missing from the cross compiler's headers
            return "your disk quota is used up";
        case ERROR_ACCESS_DENIED:
            return "permission denied: you may not write there";
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            return "another program has the file open";
        case ERROR_WRITE_PROTECT:
            return "the disk or folder is read-only";
        case ERROR_FILENAME_EXCED_RANGE:
            return "the name is too long for the file system";
        case ERROR_PATH_NOT_FOUND:
        case ERROR_DIRECTORY:
            return "the folder does not exist";
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return "Windows does not allow that name";
        case ERROR_CANT_RESOLVE_FILENAME:
            return "it is a link that leads round in a loop";
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
            return "the disk reported an error";
        default:
            break;
    }

    // The system's words, as the end of a sentence.
    const auto message = windowsSystemMessage (error).trimCharactersAtEnd (".");
    return message.substring (0, 1).toLowerCase() + message.substring (1);
}

juce::String lastReason()
{
    return reasonFor (::GetLastError());
}

/** The path a link (a reparse point) finally leads to, or empty. */
juce::String finalPathOf (const juce::File& link, DWORD& error)
{
    const auto handle = ::CreateFileW (link.getFullPathName().toWideCharPointer(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
    {
        error = ::GetLastError();
        return {};
    }

    wchar_t buffer[32768];
    const auto length = ::GetFinalPathNameByHandleW (handle, buffer, (DWORD) std::size (buffer), FILE_NAME_NORMALIZED);
    ::CloseHandle (handle);

    if (length == 0 || length >= std::size (buffer))
        return {};

    auto path = juce::String (buffer, (size_t) length);
    return path.startsWith ("\\\\?\\UNC\\") ? "\\\\" + path.substring (8) : path.startsWith ("\\\\?\\") ? path.substring (4)
                                                                                                        : path;
}
} // namespace

DurableFiles::Target DurableFiles::inspect (const juce::File& requested)
{
    Target target { requested };

    // A device's name is the device in every folder: opening it may wait on
    // the console or a port, and the system says it "exists" whatever is there.
    if (const auto device = DeviceFileNames::windowsDeviceOf (requested.getFileName()); device.isNotEmpty())
        return { requested, DeviceFileNames::windowsRefusal (device) };

    auto attributes = ::GetFileAttributesW (requested.getFullPathName().toWideCharPointer());

    // A link is written through to the file it leads to, which must be there.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
    {
        DWORD error = 0;
        const auto resolved = finalPathOf (requested, error);

        if (resolved.isEmpty())
            return { requested, error == ERROR_CANT_RESOLVE_FILENAME ? reasonFor (error) : juce::String ("it is a link to a file that is not there") };

        target.file = juce::File (resolved);
        attributes = ::GetFileAttributesW (resolved.toWideCharPointer());
    }

    if (attributes == INVALID_FILE_ATTRIBUTES)
        return target;

    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return { target.file, "it is a folder, not a file" };

    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return { target.file, "the file is marked read-only" };

    // The file system's own answer: opening it for writing, as the move
    // over it will need, tells a device, a pipe and a file the user may not
    // write from a file that may be replaced.
    const auto handle = ::CreateFileW (target.file.getFullPathName().toWideCharPointer(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return { target.file, lastReason() };

    const auto type = ::GetFileType (handle);
    ::CloseHandle (handle);

    if (type == FILE_TYPE_PIPE)
        return { target.file, "it is a pipe, not a file" };

    if (type != FILE_TYPE_DISK)
        return { target.file, "it is a device, not a file" };

    target.exists = true;
    return target;
}

DurableFiles::Keep DurableFiles::keepOf (const juce::File& file)
{
    // What Windows keeps of a file beyond its bytes that a user sees: hidden
    // or not, and left out of the search index or not.
    const auto attributes = ::GetFileAttributesW (file.getFullPathName().toWideCharPointer());

    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {};

    return { true, (juce::uint32) (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED)) };
}

juce::String DurableFiles::writeNewFile (const juce::File& file, const void* data, size_t numBytes, const std::function<juce::String()>& check, const Keep& keep)
{
    const auto handle = ::CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return lastReason();

    juce::String failure;
    auto bytes = static_cast<const char*> (data);

    while (numBytes > 0 && failure.isEmpty())
    {
        DWORD written = 0;

        if (! ::WriteFile (handle, bytes, (DWORD) std::min<size_t> (numBytes, 1u << 30), &written, nullptr))
            failure = lastReason();

        bytes += written;
        numBytes -= written;
    }

    if (failure.isEmpty() && check != nullptr)
        failure = check();

    if (failure.isEmpty() && ! ::FlushFileBuffers (handle))
        failure = lastReason();

    if (! ::CloseHandle (handle) && failure.isEmpty())
        failure = lastReason();

    if (failure.isEmpty() && keep.known && keep.mode != 0)
        ::SetFileAttributesW (file.getFullPathName().toWideCharPointer(), keep.mode);

    return failure;
}

juce::String DurableFiles::moveOver (const juce::File& written, const juce::File& target)
{
    // One rename that replaces the old file: a crash leaves the old file or
    // the new one, never neither (ReplaceFileW was seen to leave neither
    // when the process was killed during it). It returns once the move is on
    // the disk.
    if (! ::MoveFileExW (written.getFullPathName().toWideCharPointer(), target.getFullPathName().toWideCharPointer(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return lastReason();

    return {};
}

juce::String DurableFiles::missingFolder()
{
    return reasonFor (ERROR_PATH_NOT_FOUND);
}

juce::String DurableFiles::notAFolder()
{
    return reasonFor (ERROR_DIRECTORY);
}

#include "FileIdentity.h"

#include <windows.h>

std::optional<FileIdentity::Identity> FileIdentity::of (const juce::File& file)
{
    // No access asked: only the file's information is read. Backup semantics
    // open a folder too; a link is followed to the file it leads to.
    const auto handle = ::CreateFileW (file.getFullPathName().toWideCharPointer(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;

    BY_HANDLE_FILE_INFORMATION information {};
    const auto known = ::GetFileType (handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle (handle, &information) != 0;
    ::CloseHandle (handle);

    if (! known)
        return std::nullopt;

    return Identity { (juce::uint64) information.dwVolumeSerialNumber,
                      ((juce::uint64) information.nFileIndexHigh << 32) | (juce::uint64) information.nFileIndexLow };
}

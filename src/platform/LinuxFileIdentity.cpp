/*
 * stat follows links, so a link and its file give one device and inode pair.
 */
#include "FileIdentity.h"

#include <sys/stat.h>

std::optional<FileIdentity::Identity> FileIdentity::of (const juce::File& file)
{
    struct stat info
    {
    };

    if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return std::nullopt;

    return Identity { (juce::uint64) info.st_dev, (juce::uint64) info.st_ino };
}

#include "SafeFileWriter.h"

#include "platform/DurableFiles.h"
#include "platform/ProcessIdentity.h"
#include "platform/SafeFileReader.h"

#include <cstring>

namespace
{
thread_local juce::String lastFailure;

/** Records why a write failed and says it failed. */
bool failed (const juce::String& why)
{
    lastFailure = why;
    return false;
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
    const auto tail = "." + juce::String (ProcessIdentity::current()) + "-" + random + temporaryFileSuffix;
    auto name = target.getFileName();
    const auto room = longestFileName - 1 - std::strlen (tail.toRawUTF8());

    while (name.isNotEmpty() && std::strlen (name.toRawUTF8()) > room)
        name = name.dropLastCharacters (1);

    return target.getSiblingFile ("." + name + tail);
}

bool processIsGone (const juce::String& fileName)
{
    // ".NAME.PID-RANDOM.vdtmp"
    const auto stem = fileName.dropLastCharacters ((int) std::strlen (temporaryFileSuffix));
    return ProcessIdentity::hasEnded (stem.fromLastOccurrenceOf (".", false, false).upToFirstOccurrenceOf ("-", false, false));
}
} // namespace

namespace
{
bool replaceContent (const juce::File& requested, const void* data, size_t numBytes, const WrittenFileCheck& check, const DurableFiles::Keep& keepForNewFile)
{
    lastFailure.clear();
    const auto target = DurableFiles::inspect (requested);

    if (target.refusal.isNotEmpty())
        return failed (target.refusal);

    const auto folder = target.file.getParentDirectory();

    if (! folder.createDirectory())
        return failed (folder.exists() ? DurableFiles::notAFolder() : juce::String ("its folder could not be made"));

    const auto temp = temporaryFileFor (target.file);
    const auto checkWritten = [&]() -> juce::String
    {
        if (check != nullptr && ! check (temp))
            return "the written file did not read back as it should";

        return {};
    };

    // The new file keeps the old one's mode and owner, or takes what it is given.
    const auto keep = target.exists ? DurableFiles::keepOf (target.file) : keepForNewFile;
    auto failure = DurableFiles::writeNewFile (temp, data, numBytes, checkWritten, keep);

    if (failure.isEmpty())
        failure = DurableFiles::moveOver (temp, target.file);

    if (failure.isNotEmpty())
    {
        temp.deleteFile();
        return failed (failure);
    }

    return true;
}
} // namespace

bool replaceFileContent (const juce::File& target, const void* data, size_t numBytes, const WrittenFileCheck& check)
{
    return replaceContent (target, data, numBytes, check, {});
}

bool refuseWrite (const juce::String& why)
{
    return failed (why);
}

juce::String writeRefusal (const juce::File& target)
{
    return DurableFiles::inspect (target).refusal;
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
        return failed (DurableFiles::missingFolder());

    const auto read = readWholeFile (source, maxBytes);

    if (! read.ok())
        return failed ("the file to copy " + read.describe (maxBytes));

    // A new copy (a backup) is as private as the file it copies; it belongs
    // to whoever makes it.
    auto keep = DurableFiles::keepOf (source);
    keep.owner = keep.group = -1;
    return replaceContent (target, read.bytes.data(), read.bytes.size(), {}, keep);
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

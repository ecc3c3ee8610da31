#include "BXVandoriumLibrary.h"

#include "LibraryMerge.h"
#include "SafeFileWriter.h"
#include "XmlFile.h"
#include "platform/SafeFileReader.h"

#include <cstring>

// Writing a library file without ever writing over what was not seen.

BXVandoriumLibrary::FileStamp BXVandoriumLibrary::statOf (const juce::File& file)
{
    FileStamp stamp;
    stamp.exists = file.exists();

    if (stamp.exists)
    {
        stamp.size = file.getSize();
        stamp.modified = file.getLastModificationTime();
    }

    return stamp;
}

void BXVandoriumLibrary::remember (const XmlFile& xml, const FileStamp& stamp)
{
    seen = stamp;
    seen->fingerprint = xml.bytesFingerprint;
    seenPresets = std::make_shared<const std::vector<BXVandoriumPreset>> (presets);
}

bool BXVandoriumLibrary::keepDamagedFile() const
{
    if (! fileNeedsKeeping)
        return true;

    const auto file = fileForPath (filePath);

    if (file.existsAsFile())
    {
        auto copy = file.getSiblingFile (file.getFileName() + damagedCopySuffix);

        if (copy.exists())
            copy = copy.getNonexistentSibling (false);

        if (! copyFileSafely (file, copy, XmlFile::maxFileBytes))
            return false;
    }

    fileNeedsKeeping = false;
    return true;
}

namespace
{
/** The number of elements a written library holds, or none when it does not
    read back as a library.
*/
std::optional<size_t> elementCount (const juce::File& written)
{
    XmlFile xml;
    xml.load (written, XmlFile::Detail::structure);
    const auto root = xml.root();

    if (! root || std::strcmp (root.name(), "Presets") != 0)
        return std::nullopt;

    size_t count = 0;

    for (auto element = root.first_child(); element; element = element.next_sibling())
        if (element.type() == pugi::node_element)
            ++count;

    return count;
}

/** Saves of one file from several editors (or the companion) take turns:
    the lock is named after the file the path leads to.
*/
juce::String lockNameFor (const juce::File& file)
{
    auto path = file.isSymbolicLink() ? file.getLinkedTarget().getFullPathName() : file.getFullPathName();

   #if JUCE_WINDOWS
    path = path.toLowerCase();
   #endif

    return "vandorium-library-" + juce::String::toHexString ((juce::int64) XmlFile::fingerprintOf (path.toStdString()));
}

/** Far longer than any save takes; a save still waiting then gives up and
    says why instead of freezing the window.
*/
constexpr int lockWaitMs = 5000;
} // namespace

bool BXVandoriumLibrary::save()
{
    merged = false;

    if (isVirtual)
        return true;

    // A factory file is read-only, whatever the caller asks.
    if (isFactory)
        return refuseWrite ("it is a factory library, which is never changed");

    juce::InterProcessLock lock (lockNameFor (fileForPath (filePath)));

    if (! lock.enter (lockWaitMs))
        return refuseWrite ("another program is writing the file; try again in a moment");

    const auto written = takeInOutsideChanges() && keepDamagedFile() && writeFile();
    lock.exit();
    return written;
}

bool BXVandoriumLibrary::takeInOutsideChanges()
{
    if (! seen.has_value())
        return true;

    const auto file = fileForPath (filePath);
    const auto now = statOf (file);
    auto changed = now.exists != seen->exists || now.size != seen->size || now.modified != seen->modified;
    FileReadResult bytes;

    // The bytes decide: the same size and time can hide another write, and a
    // new time alone (a copy, a touch) is no change.
    if (now.exists && (changed || seen->fingerprint != 0))
    {
        bytes = readWholeFile (file, XmlFile::maxFileBytes);

        if (bytes.ok() && seen->fingerprint != 0)
            changed = XmlFile::fingerprintOf (bytes.bytes) != seen->fingerprint;
        else
            changed = changed || ! bytes.ok();
    }

    // A file removed meanwhile comes back as this copy holds it: losing
    // every preset of it is never the safer guess.
    if (! changed || ! now.exists)
        return true;

    if (! bytes.ok())
        return refuseWrite ("the file was changed by another program and now " + bytes.describe (XmlFile::maxFileBytes) + "; nothing was written");

    XmlFile xml;
    xml.parse (bytes.bytes.data(), bytes.bytes.size());
    LoadReport report;
    std::vector<KeptElement> theirKept;
    const auto theirs = presetsOf (xml, report, false, &theirKept);

    if (report.fileProblem != LoadReport::FileProblem::none)
        return refuseWrite ("the file was changed by another program and now " + report.fileProblemText + "; nothing was written");

    presets = LibraryMerge::apply (seenPresets != nullptr ? *seenPresets : std::vector<BXVandoriumPreset>(), presets, theirs);
    keptElements = std::move (theirKept);
    fileProblem = LoadReport::FileProblem::none;
    fileProblemText = {};
    fileNeedsKeeping = false;
    merged = true;
    return true;
}

bool BXVandoriumLibrary::writeFile()
{
    // One block and one write: many small writes cost more than building it.
    const auto bytes = toFileBytes();

    // A file the reader would refuse must never replace one it reads.
    if (bytes.size() > XmlFile::maxFileBytes)
        return refuseWrite ("the library would be larger than " + describeSize (XmlFile::maxFileBytes)
                            + ", the most a library file may hold; save into another library");

    const auto expected = presets.size() + keptElements.size();
    const auto file = fileForPath (filePath);

    // The written file must read back with every element before it may
    // replace the old one.
    if (! replaceFileContent (file, bytes.data(), bytes.size(), [expected] (const juce::File& written)
                              { return elementCount (written) == expected; }))
        return false;

    seen = statOf (file);
    seen->fingerprint = XmlFile::fingerprintOf (bytes);
    seenPresets = std::make_shared<const std::vector<BXVandoriumPreset>> (presets);
    fileProblem = LoadReport::FileProblem::none;
    fileProblemText = {};
    return true;
}

bool BXVandoriumLibrary::setName (juce::String& newName, const juce::String& libraryFolder)
{
    sanitiseName (newName);

    if (newName != name && isNameAvailable (newName, libraryFolder))
    {
        // The old file goes below: keep a copy first if it could not be read.
        if (! keepDamagedFile())
            return false;

        // The library's own file: a name is not always its file name.
        const auto oldFile = fileForPath (filePath);
        const auto oldName = name;
        const auto oldPath = filePath;

        // What another editor saved into the old file meanwhile goes along.
        {
            juce::InterProcessLock lock (lockNameFor (oldFile));

            if (! lock.enter (lockWaitMs))
                return refuseWrite ("another program is writing the file; try again in a moment");

            if (! takeInOutsideChanges())
                return false;
        }

        const auto oldSeen = seen;
        name = newName;
        filePath = libraryFolder + newName + fileExtension;
        seen.reset();

        // Write the new file before the old one goes, so a failed write
        // never leaves the presets without a file.
        if (! save())
        {
            name = oldName;
            filePath = oldPath;
            seen = oldSeen;
            return false;
        }

        if (oldFile.getFullPathName() != filePath)
            oldFile.deleteFile();

        return true;
    }

    if (name.isEmpty() && isVirtual)
        name = newName;

    return true;
}

#include "BXVandoriumLibrary.h"

#include "Base64.h"
#include "LibraryMerge.h"
#include "EditorSettings.h"
#include "SafeFileWriter.h"
#include "Utf8Text.h"
#include "XmlFile.h"
#include "XmlText.h"
#include "platform/SafeFileReader.h"

#include <algorithm>
#include <limits>
#include <string_view>

//==============================================================================
BXVandoriumLibrary::BXVandoriumLibrary (const juce::String& path, bool factory)
    : isVirtual (false)
    , isFactory (factory)
    , name (nameFromFileName (path))
    , filePath (path)
{
    LoadReport ignored;
    read (ignored);
}

BXVandoriumLibrary::BXVandoriumLibrary (const juce::String& path, bool factory, LoadReport& report)
    : isVirtual (false)
    , isFactory (factory)
    , name (nameFromFileName (path))
    , filePath (path)
{
    read (report);
}

juce::String BXVandoriumLibrary::nameFromFileName (const juce::String& fileName)
{
    return textOfFileName (fileName).replace (fileExtension, "");
}

namespace
{
// The Base64 text of a stored block: 122 bytes give 164 characters.
constexpr size_t storedDataLength = ((size_t) PresetDataBlock::storedSize + 2) / 3 * 4;
} // namespace

void BXVandoriumLibrary::read (LoadReport& report)
{
    const auto file = fileForPath (filePath);

    // Looked at before it is read: a write in between then shows as a change.
    const auto stamp = statOf (file);
    XmlFile xml;
    xml.load (file);
    presets = presetsOf (xml, report, false, &keptElements);

    fileProblem = report.fileProblem;
    fileProblemText = report.fileProblemText;
    fileNeedsKeeping = isUnreadable();
    remember (xml, stamp);
}

bool BXVandoriumLibrary::isUnreadable() const noexcept
{
    return fileProblem != LoadReport::FileProblem::none && fileProblem != LoadReport::FileProblem::missing;
}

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

std::vector<BXVandoriumPreset> BXVandoriumLibrary::presetsFromFileBytes (const void* data, size_t size, LoadReport& report)
{
    XmlFile xml;
    xml.parse (data, size);
    return presetsOf (xml, report, false);
}

BXVandoriumLibrary BXVandoriumLibrary::rescue (const juce::String& path, LoadReport& report)
{
    BXVandoriumLibrary library;
    library.isVirtual = false;
    library.name = nameFromFileName (path);
    library.filePath = path;

    XmlFile xml;
    xml.load (fileForPath (path));
    library.presets = presetsOf (xml, report, true);

    // A file that turns malformed: every intact preset element anywhere in
    // it, not only those before the first damage.
    if (report.fileProblem == LoadReport::FileProblem::notWellFormed)
    {
        const auto bytes = readWholeFile (fileForPath (path), XmlFile::maxFileBytes);

        if (bytes.ok())
        {
            const auto problemText = report.fileProblemText;
            library.presets = presetsResynchronising (bytes.bytes.data(), bytes.bytes.size(), report);
            report.fileProblem = LoadReport::FileProblem::notWellFormed;
            report.fileProblemText = problemText;
        }
    }

    return library;
}

std::vector<BXVandoriumPreset> BXVandoriumLibrary::presetsResynchronising (const char* data, size_t size, LoadReport& report)
{
    // Each "<Preset" starts a candidate that ends at the first "/>" or
    // "</Preset>" after it, unless another "<Preset" comes first (the tag
    // was cut). Candidates that parse on their own are kept, in order; the
    // others are reported as dropped.
    const std::string_view text (data, size);
    std::string rebuilt = "<Presets>";
    std::vector<int> candidateOfElement;
    std::vector<std::pair<int, juce::String>> damaged;
    int candidate = 0;

    for (auto start = text.find ("<Preset"); start != std::string_view::npos; ++candidate)
    {
        // "<Presets" is the root, not an element.
        if (text.compare (start, 8, "<Presets") == 0)
        {
            start = text.find ("<Preset", start + 8);
            --candidate;
            continue;
        }

        const auto next = text.find ("<Preset", start + 7);
        const auto selfClosed = text.find ("/>", start);
        const auto closed = text.find ("</Preset>", start);
        const auto end = std::min (selfClosed == std::string_view::npos ? selfClosed : selfClosed + 2,
                                   closed == std::string_view::npos ? closed : closed + 9);

        if (end == std::string_view::npos || (next != std::string_view::npos && next < end))
        {
            damaged.push_back ({ candidate, "the element is cut short" });
            start = next;
            continue;
        }

        // A NUL byte would end the text for the parser: it stands for a character it cannot hold.
        std::string element (text.substr (start, end - start));
        std::replace (element.begin(), element.end(), '\0', '?');

        XmlFile single;
        single.parse (element.data(), element.size(), XmlFile::Detail::structure);

        if (single.problem == XmlFile::Problem::none)
        {
            rebuilt += element;
            candidateOfElement.push_back (candidate);
        }
        else
        {
            damaged.push_back ({ candidate, "the element is damaged (" + single.describe().fromFirstOccurrenceOf ("(", false, false).upToLastOccurrenceOf (")", false, false) + ")" });
        }

        start = next;
    }

    rebuilt += "</Presets>";
    XmlFile whole;
    whole.parse (rebuilt.data(), rebuilt.size());
    auto presets = presetsOf (whole, report, false);

    // Positions in the damaged file, not in the rebuilt one.
    for (auto& skipped : report.skipped)
        if (skipped.elementIndex >= 0 && skipped.elementIndex < (int) candidateOfElement.size())
            skipped.elementIndex = candidateOfElement[(size_t) skipped.elementIndex];

    for (const auto& [index, reason] : damaged)
        report.skipped.push_back ({ index, "Preset", reason });

    std::sort (report.skipped.begin(), report.skipped.end(), [] (const auto& a, const auto& b)
               { return a.elementIndex < b.elementIndex; });
    return presets;
}

namespace
{
// By name: the reader's and the library's problems are told apart the same
// way, but neither list's order means anything to the other.
BXVandoriumLibrary::LoadReport::FileProblem fileProblemOf (XmlFile::Problem problem) noexcept
{
    using Problem = BXVandoriumLibrary::LoadReport::FileProblem;

    switch (problem)
    {
        case XmlFile::Problem::none:
            return Problem::none;
        case XmlFile::Problem::missing:
            return Problem::missing;
        case XmlFile::Problem::notRegularFile:
            return Problem::notRegularFile;
        case XmlFile::Problem::tooLarge:
            return Problem::tooLarge;
        case XmlFile::Problem::unreadable:
            return Problem::unreadable;
        case XmlFile::Problem::notWellFormed:
            return Problem::notWellFormed;
        case XmlFile::Problem::tooDeep:
            return Problem::tooDeep;
        case XmlFile::Problem::tooManyElements:
            return Problem::tooManyElements;
    }

    return Problem::unreadable;
}
} // namespace

namespace
{
struct StringWriter final : pugi::xml_writer
{
    void write (const void* data, size_t size) override { text.append (static_cast<const char*> (data), size); }

    std::string text;
};
} // namespace

std::vector<BXVandoriumPreset> BXVandoriumLibrary::presetsOf (const XmlFile& xml, LoadReport& report, bool rescuing,
                                                              std::vector<KeptElement>* kept)
{
    if (kept != nullptr)
        kept->clear();

    using Problem = LoadReport::FileProblem;

    report = {};
    report.fileProblem = fileProblemOf (xml.problem);
    report.fileProblemText = xml.describe();

    std::vector<BXVandoriumPreset> result;
    const auto root = rescuing ? xml.partialRoot() : xml.root();

    if (! root)
        return result;

    if (std::strcmp (root.name(), "Presets") != 0)
    {
        report.fileProblem = Problem::wrongRoot;
        report.fileProblemText = "has no <Presets> root element";
        return result;
    }

    int index = 0;

    for (auto element = root.first_child(); element; element = element.next_sibling())
    {
        if (element.type() != pugi::node_element)
            continue;

        const auto elementIndex = index++;
        auto skip = [&] (const juce::String& reason)
        {
            report.skipped.push_back ({ elementIndex, stringFromUntrustedUtf8 (element.name()), reason });

            // What cannot be read now may be rescued later: it stays in the file.
            if (kept != nullptr)
            {
                StringWriter writer;
                element.print (writer, "", pugi::format_raw);
                kept->push_back ({ result.size(), std::move (writer.text) });
            }
        };

        if (std::strcmp (element.name(), "Preset") != 0)
        {
            skip ("not a Preset element");
            continue;
        }

        const auto data = element.attribute ("data");

        if (! data)
        {
            skip ("no data attribute");
            continue;
        }

        // Decoded on the stack: only the first 122 bytes make the block.
        juce::uint8 block[PresetDataBlock::storedSize];
        const auto decodedLength = base64DecodePrefix (data.value(), std::strlen (data.value()), block, sizeof (block));

        if (! decodedLength.has_value())
        {
            skip ("data is not valid Base64");
            continue;
        }

        if (*decodedLength < (size_t) PresetDataBlock::storedSize)
        {
            skip ("data holds " + juce::String ((int) *decodedLength) + " bytes, a preset needs 122");
            continue;
        }

        // Library files keep each word high byte first.
        PresetDataBlock::Words words {};

        for (size_t i = 0; i < words.size(); ++i)
            words[i] = PresetDataBlock::bigEndianWord (block, i);

        // The name attribute replaces the name the block carries.
        int replacedBytes = 0;
        const auto rawName = attributeText (element, "name", &replacedBytes);
        const auto presetName = BXVandoriumPreset::cleanName (rawName);

        if (replacedBytes > 0 || presetName != rawName.substring (0, BXVandoriumPreset::maxNameLength))
            ++report.namesRepaired;

        result.push_back (BXVandoriumPreset::fromDataBlock (words, presetName));
        ++report.loaded;
    }

    return result;
}

//==============================================================================
juce::String BXVandoriumLibrary::toFileText() const
{
    const auto bytes = toFileBytes();
    return juce::String::fromUTF8 (bytes.data(), (int) bytes.size());
}

std::string BXVandoriumLibrary::toFileBytes() const
{
    // One buffer, written in place: 193 bytes a line plus the name.
    std::string text;
    text.reserve (24 + presets.size() * 224);
    text.append ("<Presets>\r\n");
    size_t nextKept = 0;

    auto appendKeptUpTo = [&] (size_t presetCount)
    {
        for (; nextKept < keptElements.size() && keptElements[nextKept].before <= presetCount; ++nextKept)
            text.append ("\t").append (keptElements[nextKept].text).append ("\r\n");
    };

    for (size_t index = 0; index < presets.size(); ++index)
    {
        appendKeptUpTo (index);
        const auto& preset = presets[index];
        const auto words = preset.toWords (0);
        juce::uint8 bytes[PresetDataBlock::storedSize];

        for (size_t i = 0; i < words.size(); ++i)
            PresetDataBlock::putBigEndianWord (bytes, i, words[i]);

        text.append ("\t<Preset name=\"");
        appendEscapedAttribute (text, preset.name);
        text.append ("\" data=\"");

        const auto dataStart = text.size();
        text.resize (dataStart + storedDataLength);
        base64Encode (bytes, sizeof (bytes), storedDataLength, text.data() + dataStart);
        text.append ("\" />\r\n");
    }

    appendKeptUpTo (std::numeric_limits<size_t>::max());
    text.append ("</Presets>\r\n");
    return text;
}

bool BXVandoriumLibrary::writeFileBytes (juce::OutputStream& out) const
{
    const auto bytes = toFileBytes();
    return out.write (bytes.data(), bytes.size());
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

//==============================================================================
void BXVandoriumLibrary::sanitiseName (juce::String& candidate)
{
    for (auto c : { '/', '\\', '?', '%', '*', '|', '"', '<', '>' })
        candidate = candidate.replaceCharacter ((juce::juce_wchar) c, '_');

    // Nor can Windows hold a colon or a control character in a file name.
    juce::String storable;

    for (auto p = candidate.getCharPointer(); ! p.isEmpty(); ++p)
        storable += (*p == ':' || *p < 0x20 || *p == 0x7f) ? (juce::juce_wchar) '_' : *p;

    candidate = storable;
}

bool BXVandoriumLibrary::isNameAvailable (juce::String& candidate, const juce::String& libraryFolder)
{
    for (auto reserved : { "all", "editor factory", "vandorium factory" })
        if (candidate.equalsIgnoreCase (reserved))
            return false;

    sanitiseName (candidate);
    return ! fileForPath (libraryFolder + candidate + fileExtension).exists();
}

bool BXVandoriumLibrary::isNameAvailable (juce::String& candidate)
{
    return isNameAvailable (candidate, EditorSettings::getInstance().libraryFolder);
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

bool BXVandoriumLibrary::setName (juce::String& newName)
{
    return setName (newName, EditorSettings::getInstance().libraryFolder);
}

bool BXVandoriumLibrary::appendPresetsOf (const BXVandoriumLibrary& other)
{
    // Copy first: the other library may be this one.
    const auto copies = other.presets;
    presets.insert (presets.end(), copies.begin(), copies.end());
    return save();
}

bool BXVandoriumLibrary::removePreset (size_t index, bool saveNow)
{
    if (index >= presets.size())
        return true;

    presets.erase (presets.begin() + (std::ptrdiff_t) index);
    return saveNow ? save() : true;
}

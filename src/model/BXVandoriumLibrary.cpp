/*
 * Reads library files into presets and writes them back as one block of text. Each loading
 * constructor calls read, which stats the file, parses it, turns the root's Preset children into
 * presets through presetsOf and remembers the stamp and presets so a later save can detect outside
 * changes. presetsOf records every element it cannot use, with the number of presets read before
 * it, and toFileBytes puts those elements back at the same places between the presets. The name
 * helpers make a candidate usable as a file name, and the editing methods change the presets and
 * then save.
 */
#include "BXVandoriumLibrary.h"

#include "Base64.h"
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
    // The delegating form discards the report; problems still end up in fileProblem and
    // fileProblemText.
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
    // Every occurrence of the extension is removed, not only a trailing one.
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
    // Only this path fills keptElements, so only a library loaded from its own file writes skipped
    // elements back.
    presets = presetsOf (xml, report, false, &keptElements);

    fileProblem = report.fileProblem;
    fileProblemText = report.fileProblemText;
    // A missing file is not treated as damaged, so it is never copied aside before the first save.
    fileNeedsKeeping = isUnreadable();
    remember (xml, stamp);
}

bool BXVandoriumLibrary::isUnreadable() const noexcept
{
    // wrongRoot counts as unreadable, like every problem except none and missing.
    return fileProblem != LoadReport::FileProblem::none && fileProblem != LoadReport::FileProblem::missing;
}

std::vector<BXVandoriumPreset> BXVandoriumLibrary::presetsFromFileBytes (const void* data, size_t size, LoadReport& report)
{
    XmlFile xml;
    xml.parse (data, size);
    return presetsOf (xml, report, false);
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

    // Reached only for a value outside the listed enumerators.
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
    // Cleared first, so no entries from an earlier read survive, even when the root turns out to
    // be absent.
    if (kept != nullptr)
        kept->clear();

    using Problem = LoadReport::FileProblem;

    // Resets the whole report, so whatever the caller passed in is lost.
    report = {};
    report.fileProblem = fileProblemOf (xml.problem);
    report.fileProblemText = xml.describe();

    std::vector<BXVandoriumPreset> result;
    // When rescuing, the part of a broken document that was parsed before the damage is used.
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

        // Only element nodes are counted, skipped ones included, so indexes match positions among
        // the root's child elements and ignore text and comments.
        const auto elementIndex = index++;
        auto skip = [&] (const juce::String& reason)
        {
            report.skipped.push_back ({ elementIndex, stringFromUntrustedUtf8 (element.name()), reason });

            // What cannot be read now may be rescued later: it stays in the file.
            if (kept != nullptr)
            {
                StringWriter writer;
                element.print (writer, "", pugi::format_raw);
                // before is the number of presets read so far. For example, a bad element found
                // after two presets gets before = 2 and is written back just ahead of the third
                // preset.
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
        // Decoding stops after the 122 bytes the block holds; anything beyond them is ignored.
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

        // A clean name that is only too long is not counted: with a maximum of 16, a clean
        // 20-character name matches its own 16-character prefix.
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
        // Relies on keptElements being in ascending order of before, which presetsOf produces by
        // pushing entries in file order.
        for (; nextKept < keptElements.size() && keptElements[nextKept].before <= presetCount; ++nextKept)
            text.append ("\t").append (keptElements[nextKept].text).append ("\r\n");
    };

    for (size_t index = 0; index < presets.size(); ++index)
    {
        // Kept elements whose before is at most index go ahead of this preset; a preset removed
        // since loading moves them earlier.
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
        // The string grows by exactly the 164 Base64 characters, which are then encoded in place.
        text.resize (dataStart + storedDataLength);
        base64Encode (bytes, sizeof (bytes), storedDataLength, text.data() + dataStart);
        text.append ("\" />\r\n");
    }

    // Writes the rest, including entries whose before now exceeds the number of presets after
    // removals.
    appendKeptUpTo (std::numeric_limits<size_t>::max());
    text.append ("</Presets>\r\n");
    return text;
}

//==============================================================================
void BXVandoriumLibrary::sanitiseName (juce::String& candidate)
{
    for (auto c : { '/', '\\', '?', '%', '*', '|', '"', '<', '>' })
        candidate = candidate.replaceCharacter ((juce::juce_wchar) c, '_');

    // Nor can Windows hold a colon or a control character in a file name.
    juce::String storable;

    // Walks code points, not bytes, so multi-byte characters stay intact.
    for (auto p = candidate.getCharPointer(); ! p.isEmpty(); ++p)
        storable += (*p == ':' || *p < 0x20 || *p == 0x7f) ? (juce::juce_wchar) '_' : *p;

    candidate = storable;
}

bool BXVandoriumLibrary::isNameAvailable (juce::String& candidate, const juce::String& libraryFolder)
{
    // Reserved names are compared as given, case-insensitively, before the candidate is sanitised.
    for (auto reserved : LibraryNames::reserved)
        if (candidate.equalsIgnoreCase (reserved))
            return false;

    sanitiseName (candidate);
    // The folder and name are joined as they are, so libraryFolder must already end with a path
    // separator.
    return ! fileForPath (libraryFolder + candidate + fileExtension).exists();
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
    // An index out of range changes nothing and reports success without saving.
    if (index >= presets.size())
        return true;

    presets.erase (presets.begin() + (std::ptrdiff_t) index);
    // With saveNow false, the removal stays in memory until a later save.
    return saveNow ? save() : true;
}

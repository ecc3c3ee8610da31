/*
 * Fuzz entry points: each takes raw bytes and returns an empty string when its checks pass, or a
 * sentence naming the first rule broken. The library, settings, base64, datablock and bankdump
 * entries decode the bytes, write what they got and read it back, requiring the round trip to
 * settle; midi feeds the bytes as a message stream into one DeviceLink kept for the whole run.
 * targets pairs each entry with its name, find looks one up, and seedsFor builds starting inputs
 * for a name. describePreset and firstDifference give the failure text its detail.
 */
#include "FuzzEntries.h"
#include "SharingFuzzEntry.h"

#include "device/DeviceLink.h"
#include "device/DeviceMessages.h"
#include "device/VirtualMidiBackend.h"
#include "model/BXVandoriumLibrary.h"
#include "model/BankDump.h"
#include "model/BankDumpFile.h"
#include "model/Base64.h"
#include "model/EditorSettings.h"
#include "model/ParameterTable.h"
#include "model/PresetFields.h"

namespace FuzzEntries
{
namespace
{
// The name comes first, then every field from presetFields as name=value, so two descriptions
// differ wherever the presets do.
std::string describePreset (const BXVandoriumPreset& preset)
{
    std::string text = "name \"" + preset.name.toStdString() + "\"";

    for (const auto& field : presetFields())
        text.append (" ").append (field.name).append ("=").append (std::to_string (field.get (preset)));

    return text;
}

// Empty when both lists match; a size change is reported before any preset is compared, so the
// loop never indexes past the shorter list.
std::string firstDifference (const std::vector<BXVandoriumPreset>& before, const std::vector<BXVandoriumPreset>& after)
{
    if (before.size() != after.size())
        return std::to_string (before.size()) + " presets became " + std::to_string (after.size());

    for (size_t i = 0; i < before.size(); ++i)
        if (! (before[i] == after[i]))
            return "preset " + std::to_string (i) + " changed: " + describePreset (before[i]) + " became " + describePreset (after[i]);

    return {};
}

//==============================================================================
std::string library (const std::uint8_t* data, size_t size)
{
    BXVandoriumLibrary::LoadReport report;
    const auto presets = BXVandoriumLibrary::presetsFromFileBytes (data, size, report);

    // What a repair rescues from a malformed file saves as a clean library.
    if (report.fileProblem == BXVandoriumLibrary::LoadReport::FileProblem::notWellFormed)
    {
        BXVandoriumLibrary::LoadReport rescueReport;
        BXVandoriumLibrary rescued;
        // The resynchronising reader works on the raw text; what it rescues is written and read
        // back, and anything but a problem-free load of the same count fails.
        rescued.presets = BXVandoriumLibrary::presetsResynchronising (reinterpret_cast<const char*> (data), size, rescueReport);
        const auto rescuedBytes = rescued.toFileBytes();
        BXVandoriumLibrary::LoadReport reloadReport;
        const auto reloaded = BXVandoriumLibrary::presetsFromFileBytes (rescuedBytes.data(), rescuedBytes.size(), reloadReport);

        if (reloadReport.fileProblem != BXVandoriumLibrary::LoadReport::FileProblem::none || reloaded.size() != rescued.presets.size())
            return "a rescued library does not save and load cleanly";
    }

    // Any refused file, malformed or not, must give no presets; a refusal with an empty list
    // passes.
    if (report.fileProblem != BXVandoriumLibrary::LoadReport::FileProblem::none)
        return presets.empty() ? std::string() : "a refused file gave presets";

    BXVandoriumLibrary written;
    written.presets = presets;
    const auto bytes = written.toFileBytes();

    BXVandoriumLibrary::LoadReport again;
    const auto reloaded = BXVandoriumLibrary::presetsFromFileBytes (bytes.data(), bytes.size(), again);

    if (again.fileProblem != BXVandoriumLibrary::LoadReport::FileProblem::none)
        return "the saved file does not load: " + again.fileProblemText.toStdString();

    // A file this code wrote must load with no skipped entries and no repaired names.
    if (! again.skipped.empty() || again.namesRepaired != 0)
        return "the saved file needed repairs when reloaded";

    if (reloaded.size() != presets.size())
        return std::to_string (presets.size()) + " presets reloaded as " + std::to_string (reloaded.size());

    // Only names are compared on the first reload, since values may still settle as the next
    // comment explains.
    for (size_t i = 0; i < presets.size(); ++i)
        if (presets[i].name != reloaded[i].name)
            return "save and reload changed the name of preset " + std::to_string (i);

    // A block cannot tell every value apart (filter cutoffs 0 to 4 are all
    // stored as 15, and read back as 5), so values may settle once; from
    // then on a save and a reload keep every preset exactly.
    BXVandoriumLibrary settled;
    settled.presets = reloaded;
    const auto settledBytes = settled.toFileBytes();

    // Identical bytes mean nothing settled, so the second reload is only read when the bytes
    // differ; then it must equal the first reload preset for preset.
    if (settledBytes != bytes)
    {
        BXVandoriumLibrary::LoadReport third;
        const auto settledAgain = BXVandoriumLibrary::presetsFromFileBytes (settledBytes.data(), settledBytes.size(), third);

        if (const auto difference = firstDifference (reloaded, settledAgain); ! difference.empty())
            return "a second save and reload changed the library: " + difference;
    }

    return {};
}

// Reads the input as settings, writes them as text, and reads that text into a second object whose
// two flags start opposite to the first's, so a flag the text failed to store shows up as a
// difference. The second read is given another default folder, so a value it takes from its
// default instead of the text can differ from the first.
std::string settings (const std::uint8_t* data, size_t size)
{
    // Absolute folders, as loading gives them, on this system.
#if JUCE_WINDOWS
    const juce::String defaultFolder = "C:\\fuzz\\default\\", otherFolder = "C:\\fuzz\\other\\";
#else
    const juce::String defaultFolder = "/fuzz/default/", otherFolder = "/fuzz/other/";
#endif
    EditorSettings first;
    first.libraryFolder = defaultFolder; // loading sets it before the file is read
    first.applyFileBytes (data, size, defaultFolder);

    const auto text = first.toFileText();
    EditorSettings second;
    second.showQuickStartGuide = ! first.showQuickStartGuide;
    second.showTooltips = ! first.showTooltips;
    second.applyFileBytes (text.toRawUTF8(), text.getNumBytesAsUTF8(), otherFolder);

    if (! second.hasSameStoredValues (first))
        return "saved settings read back differently: " + text.toStdString();

    return {};
}

// Runs the full decoder and the prefix decoder on the same text: both must accept it or both
// refuse it. When accepted, the prefix decoder must report the full decoded length with matching
// leading bytes, and encoding the decoded bytes must decode back to them.
std::string base64 (const std::uint8_t* data, size_t size)
{
    const auto* text = reinterpret_cast<const char*> (data);
    const auto decoded = base64Decode (text, size);

    std::uint8_t prefix[16] {};
    const auto prefixLength = base64DecodePrefix (text, size, prefix, sizeof (prefix));

    if (decoded.has_value() != prefixLength.has_value())
        return "the two decoders disagree on validity";

    if (! decoded.has_value())
        return {};

    // std::min keeps the comparison inside the 16-byte buffer: for 5 decoded bytes only 5 are
    // compared, for 40 only the first 16.
    if (decoded->size() != *prefixLength || ! std::equal (prefix, prefix + std::min (sizeof (prefix), decoded->size()), decoded->begin()))
        return "the two decoders disagree on the bytes";

    const auto encoded = base64Encode (decoded->data(), decoded->size());
    const auto again = base64Decode (encoded);

    if (! again.has_value() || *again != *decoded)
        return "encoding the decoded bytes does not decode to them";

    return {};
}

std::string dataBlock (const std::uint8_t* data, size_t size)
{
    // Inputs shorter than one packed block are skipped rather than failed; longer ones use only
    // their first packedSize bytes.
    if (size < (size_t) PresetDataBlock::packedSize)
        return {};

    const auto words = PresetDataBlock::unpack (data);
    std::uint8_t packed[PresetDataBlock::packedSize];
    PresetDataBlock::pack (words, packed);

    // Packing then unpacking must keep every word, whatever bits the input held.
    if (PresetDataBlock::unpack (packed) != words)
        return "unpack (pack (words)) lost bits";

    // The first write of the read preset may settle values; from the settled preset on, another
    // write and read must give it back unchanged.
    const auto preset = BXVandoriumPreset::fromDataBlock (words);
    const auto settled = BXVandoriumPreset::fromDataBlock (preset.toWords (0));
    const auto again = BXVandoriumPreset::fromDataBlock (settled.toWords (0));

    if (! (again == settled))
        return "a record does not survive its own block: " + describePreset (settled) + " became " + describePreset (again);

    return {};
}

/** Why an accepted bank holds a value no control of the editor can show
    ("slot 3: scale 30 outside 0..21"), or nothing: a reader takes no dump
    whose values are garbage.
*/
std::string valueOutOfRange (const std::vector<BXVandoriumPreset>& presets)
{
    // Slots and parameters are checked in order and the first value outside its parameter's range
    // is returned, with slots counted from 1 in the text.
    for (size_t slot = 0; slot < presets.size(); ++slot)
    {
        for (const auto& parameter : ParameterTable::parameters())
        {
            // A parameter with no preset field has nothing in the preset to check.
            if (parameter.presetField == nullptr)
                continue;

            const auto value = findPresetField (parameter.presetField)->get (presets[slot]);

            if (value < parameter.minimum || value > parameter.maximum)
                return "slot " + std::to_string (slot + 1) + ": " + parameter.presetField + " " + std::to_string (value) + " outside "
                       + std::to_string (parameter.minimum) + ".." + std::to_string (parameter.maximum);
        }
    }

    return {};
}

/** The ".syx" reader on the same bytes: a file it takes holds 32 presets, and
    the file written from them reads back to presets that write the same
    bytes again. (Not the same presets: the instrument's cutoff table gives
    several values one word, so the first write may settle a value.)
*/
std::string bankFile (const std::uint8_t* data, size_t size)
{
    const auto read = BankDumpFile::decode (data, size, "fuzz.syx");

    // A refusal passes only when it carries a reason.
    if (! read.ok())
        return read.problem.isEmpty() ? "a refusal without a reason" : std::string();

    if (read.presets.size() != (size_t) BankDump::numSlots)
        return "a bank file of " + std::to_string (read.presets.size()) + " presets";

    if (auto problem = valueOutOfRange (read.presets); ! problem.empty())
        return "a bank file with garbage is taken: " + problem;

    // Written bytes are compared rather than presets, so a value that settles on the first write
    // still passes.
    const auto written = BankDumpFile::encode (read.presets);
    const auto again = BankDumpFile::decode (written.getData(), written.getSize(), "again.syx");

    if (! again.ok())
        return "a written bank file is refused: " + again.problem.toStdString();

    if (! (BankDumpFile::encode (again.presets) == written))
        return "a written bank file does not write back the same bytes";

    return {};
}

std::string bankDump (const std::uint8_t* data, size_t size)
{
    // bankFile's checks run first on the same bytes, then the raw dump decoder gets its own.
    if (auto problem = bankFile (data, size); ! problem.empty())
        return problem;

    const auto decoded = BankDump::decode (data, size);

    if (! decoded.ok())
        return decoded.problem.isEmpty() ? "a refusal without a reason" : std::string();

    const auto& bank = decoded.bank;

    if (bank->presets.size() != (size_t) BankDump::numSlots)
        return "a bank of " + std::to_string (bank->presets.size()) + " presets";

    if (auto problem = valueOutOfRange (bank->presets); ! problem.empty())
        return "a bank dump with garbage is taken: " + problem;

    // The encoded payload must have exactly payloadSize bytes and decode again; slot names are
    // then compared one by one.
    const auto payload = encodeBankDump (bank->presets);

    if (payload.getSize() != (size_t) BankDump::payloadSize)
        return "an encoded bank of " + std::to_string (payload.getSize()) + " bytes";

    const auto again = decodeBankDump (payload);

    if (! again.has_value())
        return "an encoded bank does not decode";

    for (size_t i = 0; i < again->presets.size(); ++i)
        if (again->presets[i].name != bank->presets[i].name)
            return "slot " + std::to_string (i) + ": name \"" + bank->presets[i].name.toStdString() + "\" became \""
                   + again->presets[i].name.toStdString() + "\"";

    return {};
}

//==============================================================================

/** A device link with its cache in a temporary folder, made once. */
struct MidiRig
{
    // Members are built in declaration order, so the temporary folder exists and the link holds
    // the ports and settings before this body points the settings at the folder and loads the
    // start-up bank.
    MidiRig()
    {
        settings.settingsFolder = folder.getFullPathName() + juce::File::getSeparatorString();
        link.loadStartUpBank();
    }

    juce::File folder = juce::File::createTempFile ("vandorium-fuzz-midi");
    // createTempFile only picks a path; the directory is made here, during member initialisation.
    bool created = folder.createDirectory().wasOk();
    VirtualMidiBackend backend;
    DevicePorts ports { backend };
    EditorSettings settings;
    DeviceLink link { ports, settings };
};

std::string midi (const std::uint8_t* data, size_t size)
{
    // One static rig serves every input, so the link's bank and cache carry over between calls;
    // only the sync state is reset at the start of each input.
    static MidiRig rig;

    // An empty input has no byte to pick the state, so it passes.
    if (size == 0)
        return {};

    // The first byte picks the sync state; the rest is the input stream,
    // cut into messages as the framework's MIDI input does.
    rig.link.forceSyncStateForTesting ((DeviceLink::SyncState) (data[0] % 5));
    const auto* p = data + 1;
    // The stream is capped at 1 MiB (1 << 20 bytes); bytes past that are ignored.
    auto remaining = (int) std::min<size_t> (size - 1, 1 << 20);
    // The parser is given the last status byte seen so far, so a message without its own status
    // byte can use the previous one.
    juce::uint8 lastStatus = 0;

    while (remaining > 0)
    {
        int used = 0;
        const juce::MidiMessage message (p, remaining, used, lastStatus, 0.0, false);

        // A message that used no bytes ends the input without failing; one claiming more bytes
        // than remain is reported.
        if (used <= 0 || used > remaining)
            return used > remaining ? "the message parser took more bytes than there are" : std::string();

        lastStatus = message.getRawData()[0];
        rig.link.handleIncomingMidiMessage (nullptr, message);

        const auto state = (int) rig.link.getSyncState();

        // After every message the state must stay in the enum's range from startingUp to
        // bankRequested, and the bank copy must still hold numSlots presets.
        if (state < (int) DeviceLink::SyncState::startingUp || state > (int) DeviceLink::SyncState::bankRequested)
            return "sync state " + std::to_string (state);

        if (rig.link.deviceLibrary.presets.size() != (size_t) BankDump::numSlots)
            return "the bank copy holds " + std::to_string (rig.link.deviceLibrary.presets.size()) + " presets";

        p += used;
        remaining -= used;
    }

    return {};
}
} // namespace

//==============================================================================
const std::vector<Target>& targets()
{
    // Built once on first call; the sharing entry comes from SharingFuzzEntry.h.
    static const std::vector<Target> all { { "library", library }, { "settings", settings }, { "base64", base64 }, { "datablock", dataBlock }, { "bankdump", bankDump }, { "midi", midi }, { "sharing", librarySharingEntry } };
    return all;
}

// An unknown name gives nullptr, so callers must check before calling the entry.
Entry find (const std::string& name)
{
    for (const auto& target : targets())
        if (name == target.name)
            return target.entry;

    return nullptr;
}

std::vector<std::string> seedsFor (const std::string& name)
{
    auto asString = [] (const juce::MemoryBlock& block)
    { return std::string (static_cast<const char*> (block.getData()), block.getSize()); };

    // Thirty-two presets vary their waveform, effect and volume by index; volume i * 4 reaches 124
    // at i = 31, inside juce::uint8.
    std::vector<BXVandoriumPreset> presets (32);

    for (size_t i = 0; i < presets.size(); ++i)
    {
        // The second preset's name holds &, <, > and a quote, characters a tag-based library file
        // has to escape on write.
        presets[i].name = i == 1 ? juce::String ("A & <B> \"C\"") : "PRESET " + juce::String ((int) i + 1);
        presets[i].waveform = (juce::uint16) (i % 7);
        presets[i].effect = (juce::uint16) (i % 5);
        presets[i].volume = (juce::uint8) (i * 4);
    }

    if (name == "library")
    {
        BXVandoriumLibrary library;
        library.presets.assign (presets.begin(), presets.begin() + 3);
        // Two library seeds: the first three presets written as a file, and a file whose Presets
        // element is empty.
        return { library.toFileBytes(), "<Presets>\r\n</Presets>\r\n" };
    }

    if (name == "settings")
    {
        EditorSettings settings;
        settings.libraryFolder = "/home/user/Documents/Vandorium Editor/";
        settings.currentLibraryName = "Drums & <Bass>";
        settings.zoomPercent = 150;
        return { settings.toFileText().toStdString() };
    }

    // Base64 seeds cover a group without padding, with one '=', with two '=', and empty text.
    if (name == "base64")
        return { "TWFu", "TWE=", "TQ==", "" };

    // Both copies add, delete, replace and save in turn.
    if (name == "sharing")
        return { std::string ("\x03\x00\x01\x80\x02\x03\x01\x83\x01\x02\x02\x03\x00\x81\x00\x83\x00\x04\x00\x03\x00", 21) };

    // One encoded bank serves the bankdump and midi seeds.
    const auto bank = encodeBankDump (presets);

    if (name == "datablock")
    {
        std::uint8_t packed[PresetDataBlock::packedSize];
        PresetDataBlock::pack (presets[1].toWords (1), packed);
        return { std::string (reinterpret_cast<const char*> (packed), sizeof (packed)) };
    }

    if (name == "bankdump")
        return { asString (bank), std::string (1, '\xf0').append (asString (bank)).append (1, '\xf7') };

    if (name == "midi")
    {
        const auto bankMessage = DeviceMessages::bankDumpMessage (bank);
        const auto presetMessage = DeviceMessages::presetDumpMessage (presets[0].toWords (0));

        auto raw = [] (const juce::MidiMessage& m)
        { return std::string (reinterpret_cast<const char*> (m.getRawData()), (size_t) m.getRawDataSize()); };

        auto inState = [] (char state, const std::string& bytes)
        { return std::string (1, state).append (bytes); };

        // Each midi seed begins with the state byte that midi reduces modulo 5, followed by whole
        // messages as raw bytes.
        return { inState ('\x02', raw (DeviceMessages::identityReply ({ 0x00, 0x01, 0x00, 0x07 }))),
                 inState ('\x03', raw (presetMessage)),
                 inState ('\x04', raw (bankMessage)),
                 "\x01\xb0\x4a\x40\xc0\x05" };
    }

    // Names without seeds of their own get an empty list.
    return {};
}
} // namespace FuzzEntries

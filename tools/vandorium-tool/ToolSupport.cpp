/*
 * Helpers the commands share: they pass text through printable before it reaches the console, turn
 * usage errors and failures into exit statuses, resolve file arguments against the working folder,
 * check an output and keep a copy of it, and load either kind of preset file. Each message goes to
 * standard error with a "vandorium-tool: " prefix. usageError returns 64, skippedElements returns
 * 1, and failure returns whatever status it is given. loadAny picks a size limit from the
 * extension, reads the whole file once, then decodes the bytes as a bank dump or parses them as a
 * library.
 */
#include "ToolSupport.h"

#include "model/BankDumpFile.h"
#include "model/SafeFileWriter.h"
#include "model/Utf8Text.h"
#include "model/XmlFile.h"
#include "platform/SafeFileReader.h"

#include <iostream>

namespace Tool
{
// Walks the code points and turns C0 controls, DEL and the C1 range 0x80–0x9f into "?". For
// example, "A\nB" prints as "A?B", while "é" (0xe9) is kept.
juce::String printable (const juce::String& text)
{
    juce::String result;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        result += (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) ? (juce::juce_wchar) '?' : c;
    }

    return result;
}

juce::String shown (const juce::File& file)
{
    return printable (file.getFullPathName());
}

juce::String shownName (const juce::File& file)
{
    return printable (file.getFileName());
}

int usageError (const juce::String& message, const std::string& command)
{
    std::cerr << "vandorium-tool: " << printable (message) << std::endl;
    std::cerr << (command.empty() ? "see 'vandorium-tool --help'" : "see 'vandorium-tool " + command + " --help'") << std::endl;
    return exitUsage;
}

int failure (const juce::String& message, int status)
{
    // The tool's own messages may run over two lines; nothing else breaks one.
    auto lines = juce::StringArray::fromLines (message);

    for (auto& line : lines)
        line = printable (line);

    std::cerr << "vandorium-tool: " << lines.joinIntoString ("\n") << std::endl;
    return status;
}

int skippedElements (const juce::File& file, size_t count)
{
    // 1 gives "element was"; 0 or any larger count gives "elements were".
    std::cerr << "vandorium-tool: " << shown (file) << ": " << count << (count == 1 ? " element was" : " elements were")
              << " skipped; 'vandorium-tool check' tells which and why" << std::endl;
    return exitSkipped;
}

bool takeOption (juce::StringArray& args, const char* option)
{
    const auto given = args.contains (option);
    // removeString takes out every copy, so "--force --force" counts once and leaves no stray
    // argument.
    args.removeString (option);
    return given;
}

juce::File argumentFile (const juce::String& argument)
{
    // getChildFile returns an absolute argument unchanged, so both relative and absolute paths
    // work.
    return juce::File::getCurrentWorkingDirectory().getChildFile (argument);
}

OneFile oneFile (const juce::StringArray& args, const char* option, const std::string& command)
{
    auto files = args;
    const auto given = takeOption (files, option);

    // The option is removed before counting, so it is never taken for the FILE.
    if (files.size() != 1)
        return { {}, given, usageError (juce::String (command) + " takes one FILE", command) };

    return { argumentFile (files[0]), given };
}

juce::String outputProblem (const juce::File& output)
{
    // No folder is made for OUT; a missing parent is reported instead.
    if (! output.getParentDirectory().isDirectory())
        return "cannot write " + shown (output) + ": the folder " + shown (output.getParentDirectory()) + " does not exist";

    // A folder, a device, a name Windows keeps for one: refused before
    // anything is read, kept or written.
    if (const auto refusal = writeRefusal (output); refusal.isNotEmpty())
        return "cannot write " + shown (output) + ": " + refusal;

    return {};
}

BXVandoriumLibrary libraryToWrite (const juce::File& file)
{
    BXVandoriumLibrary library;
    library.isVirtual = false;
    library.filePath = file.getFullPathName();
    library.name = BXVandoriumLibrary::nameFromFileName (library.filePath);
    return library;
}

std::optional<juce::File> keepCopyOf (const juce::File& file, juce::String& failure)
{
    // The suffix is appended to the full file name. If that name exists, getNonexistentSibling
    // picks a free one beside it, so an earlier copy is never overwritten.
    auto copy = file.getSiblingFile (file.getFileName() + BXVandoriumLibrary::damagedCopySuffix);

    if (copy.exists())
        copy = copy.getNonexistentSibling (false);

    if (! copyFileSafely (file, copy, XmlFile::maxFileBytes))
    {
        failure = "cannot keep " + shown (file) + " as " + shown (copy) + ": " + lastWriteFailure();
        return std::nullopt;
    }

    return copy;
}

std::optional<LoadedPresets> loadAny (const juce::File& file, juce::String& error)
{
    // One size limit per kind of file, the editor's: a ".syx" file is a bank
    // file, whatever it holds, and its problem is told as one.
    const auto namedBankFile = file.getFileExtension().equalsIgnoreCase (BankDumpFile::extension);
    // A ".syx" extension alone selects the bank limit; every other name is read under the library
    // limit.
    const auto limit = namedBankFile ? BankDumpFile::maxFileBytes : XmlFile::maxFileBytes;
    const auto read = readWholeFile (file, limit);

    if (! read.ok())
    {
        error = shown (file) + " " + read.describe (limit);
        return std::nullopt;
    }

    const juce::MemoryBlock data (read.bytes.data(), read.bytes.size());

    // Content is checked as well, so a bank dump with another extension is still decoded as one.
    if (namedBankFile || BankDumpFile::looksLikeBankFile (data.getData(), data.getSize()))
    {
        // A file recognised only by its content was read under the library limit, so the bank
        // limit is applied again here.
        if (data.getSize() > BankDumpFile::maxFileBytes)
        {
            error = shown (file) + " " + FileReadResult { FileReadResult::Problem::tooLarge, {} }.describe (BankDumpFile::maxFileBytes);
            return std::nullopt;
        }

        auto bank = BankDumpFile::decode (data.getData(), data.getSize(), shownName (file));

        if (! bank.ok())
        {
            error = bank.problem;
            return std::nullopt;
        }

        // A bank is named after its file name without extension; skipped stays 0 because a decoded
        // bank reports no skipped elements.
        return LoadedPresets { textOfFileNameWithoutExtension (file.getFullPathName()), std::move (bank.presets) };
    }

    BXVandoriumLibrary::LoadReport report;
    auto presets = BXVandoriumLibrary::presetsFromFileBytes (data.getData(), data.getSize(), report);

    if (report.fileProblem != BXVandoriumLibrary::LoadReport::FileProblem::none)
    {
        // Reached only when the bytes did not look like a bank dump, so the message rules out both
        // kinds.
        error = shownName (file) + " is neither a library file nor a bank dump: it " + report.fileProblemText;
        return std::nullopt;
    }

    return LoadedPresets { BXVandoriumLibrary::nameFromFileName (file.getFullPathName()), std::move (presets), report.skipped.size() };
}
} // namespace Tool

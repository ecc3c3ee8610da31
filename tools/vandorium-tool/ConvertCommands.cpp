// list, to-syx and from-syx: what a library or bank file holds, and the one
// written as the other.

#include "Commands.h"
#include "ToolSupport.h"

#include "model/BankDumpFile.h"
#include "model/PresetFields.h"
#include "model/PresetNumbering.h"
#include "model/SafeFileWriter.h"
#include "platform/FileIdentity.h"

#include <iostream>

namespace Tool
{
namespace
{
/** The files a converting command reads and writes, or the exit status of
    a usage error (refusal >= 0).
*/
struct InputAndOutput
{
    // When the argument count is wrong, input and output stay default files, so callers test
    // refusal first and use the files only when it is -1.
    juce::File input, output;
    int refusal = -1;
};

// Expects exactly two positional arguments with options already removed; for example, from-syx
// strips --force first, so "a.syx b.vandorium --force" arrives here as two files.
InputAndOutput inputAndOutput (const juce::StringArray& files, const char* inputName, const std::string& command)
{
    if (files.size() != 2)
        return { {}, {}, usageError (juce::String (command) + " takes two files, " + inputName + " and OUT", command) };

    const auto input = argumentFile (files[0]);
    const auto output = argumentFile (files[1]);

    // OUT is the input by any name (a link to it, a "..", a second hard
    // link): writing it would destroy what is read.
    if (FileIdentity::same (input, output))
        return { input, output, usageError ("OUT (" + shown (output) + ") is the " + inputName + " file itself", command) };

    // refusal keeps its default of -1, which tells the caller both files may be used.
    return { input, output };
}
} // namespace

// Prints one line per preset as "number name". With --json it prints instead a single object that
// holds the library name and, for each preset, its number, its name and every field from
// presetFields.
int listCommand (const juce::StringArray& args)
{
    // oneFile takes --json out wherever it stands, so "list --json a.syx" and "list a.syx --json"
    // are read alike.
    const auto [file, json, refusal] = oneFile (args, "--json", "list");

    if (refusal >= 0)
        return refusal;

    juce::String error;
    const auto loaded = loadAny (file, error);

    if (! loaded.has_value())
        return failure (error, exitUnreadable);

    // The total is passed with each index to presetNumberText, so both the plain and the JSON
    // listing number presets the same way.
    const auto count = (int) loaded->presets.size();

    if (! json)
    {
        for (int i = 0; i < count; ++i)
            std::cout << presetNumberText (i, count) << " " << printable (loaded->presets[(size_t) i].name) << "\n";
    }
    else
    {
        juce::Array<juce::var> list;

        for (int i = 0; i < count; ++i)
        {
            const auto& preset = loaded->presets[(size_t) i];
            // release() hands each DynamicObject to a var, which then holds it by reference count;
            // no object is freed twice or leaked.
            auto object = std::make_unique<juce::DynamicObject>();
            object->setProperty ("number", presetNumberText (i, count));
            object->setProperty ("name", preset.name);

            for (const auto& field : presetFields())
                object->setProperty (field.name, field.get (preset));

            list.add (juce::var (object.release()));
        }

        auto root = std::make_unique<juce::DynamicObject>();
        root->setProperty ("library", loaded->name);
        root->setProperty ("presets", list);
        std::cout << juce::JSON::toString (juce::var (root.release())) << "\n";
    }

    // A listing that leaves out what the file could not give says so.
    std::cout.flush();
    // Flushing first puts the listing ahead of the skip notice on standard error when both streams
    // share a terminal; any skipped element turns the exit status to 1.
    return loaded->skipped > 0 ? skippedElements (file, loaded->skipped) : exitOk;
}

int toSyxCommand (const juce::StringArray& args)
{
    const auto [input, output, refusal] = inputAndOutput (args, "LIBRARY", "to-syx");

    if (refusal >= 0)
        return refusal;

    BXVandoriumLibrary::LoadReport report;
    BXVandoriumLibrary library (input.getFullPathName(), false, report);

    // Only a file-level problem stops the command; skipped elements still let the dump be written,
    // and they turn the final status to 1.
    if (report.fileProblem != BXVandoriumLibrary::LoadReport::FileProblem::none)
        return failure (shown (input) + " is not a readable library file: it " + report.fileProblemText, exitUnreadable);

    // OUT is checked only after the library has loaded, so an unreadable input is reported before
    // any problem with OUT.
    if (const auto problem = outputProblem (output); problem.isNotEmpty())
        return failure (problem, exitUnreadable);

    const auto message = BankDumpFile::encode (library.presets);

    if (! replaceFileContent (output, message.getData(), message.getSize()))
        return failure ("cannot write " + shown (output) + ": " + lastWriteFailure(), exitUnreadable);

    return report.skipped.empty() ? exitOk : skippedElements (input, report.skipped.size());
}

int fromSyxCommand (const juce::StringArray& args)
{
    auto files = args;
    // --force may stand anywhere among the arguments; it is removed before the two files are
    // counted.
    const auto force = takeOption (files, "--force");
    const auto [input, output, refusal] = inputAndOutput (files, "IN", "from-syx");

    if (refusal >= 0)
        return refusal;

    if (const auto problem = outputProblem (output); problem.isNotEmpty())
        return failure (problem, exitUnreadable);

    auto bank = BankDumpFile::read (input, shownName (input));

    // A dump too short for a full bank exits 1 and adds "Nothing was written."; every other
    // decoding problem exits 2.
    if (! bank.ok())
        return failure (bank.problem + (bank.tooShort ? " Nothing was written." : ""), bank.tooShort ? exitSkipped : exitUnreadable);

    // A library already there is never lost to a typing slip: replaced only
    // when asked, and then kept beside it.
    std::optional<juce::File> kept;

    // The existing OUT is copied before anything is written. If the copy fails the command stops,
    // so an old library is never replaced without its copy.
    if (output.exists())
    {
        if (! force)
            return failure (shown (output) + " already exists; nothing was written.\n"
                                             "(Add --force to replace it; the old file is then kept as "
                                + shownName (output) + BXVandoriumLibrary::damagedCopySuffix + ".)",
                            exitUnreadable);

        juce::String whyNot;
        kept = keepCopyOf (output, whyNot);

        if (! kept.has_value())
            return failure (whyNot + "; nothing was written", exitUnreadable);
    }

    // The library's name comes from OUT's file name, not from the dump.
    auto library = libraryToWrite (output);
    library.presets = std::move (bank.presets);

    if (! library.save())
        return failure ("cannot write " + shown (output) + ": " + lastWriteFailure(), exitUnreadable);

    // A replacement is announced on standard output only when an older file was kept.
    if (kept.has_value())
        std::cout << printable (library.getName()) << ": replaced; the old file is kept as " << shownName (*kept) << "\n";

    return exitOk;
}
} // namespace Tool

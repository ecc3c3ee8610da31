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
/** A usage error when OUT is the input file by any path (a link to it, a
    "..", a second hard link): writing it would destroy what is read.
*/
std::optional<int> refuseSameFile (const juce::File& input, const juce::File& output, const char* inputName, const std::string& command)
{
    if (! FileIdentity::same (input, output))
        return std::nullopt;

    return usageError ("OUT (" + shown (output) + ") is the " + inputName + " itself", command);
}
} // namespace

int listCommand (const juce::StringArray& args)
{
    const bool json = args.contains ("--json");
    auto files = args;
    files.removeString ("--json");

    if (files.size() != 1)
        return usageError ("list takes one FILE", "list");

    const auto file = argumentFile (files[0]);
    juce::String error;
    const auto loaded = loadAny (file, error);

    if (! loaded.has_value())
        return failure (error, exitUnreadable);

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
    return loaded->skipped > 0 ? skippedElements (file, loaded->skipped) : exitOk;
}

int toSyxCommand (const juce::StringArray& args)
{
    if (args.size() != 2)
        return usageError ("to-syx takes LIBRARY and OUT", "to-syx");

    const auto input = argumentFile (args[0]);
    const auto output = argumentFile (args[1]);

    if (const auto refused = refuseSameFile (input, output, "library file", "to-syx"))
        return *refused;

    BXVandoriumLibrary::LoadReport report;
    BXVandoriumLibrary library (input.getFullPathName(), false, report);

    if (report.fileProblem != BXVandoriumLibrary::LoadReport::FileProblem::none)
        return failure (shown (input) + " is not a readable library file: it " + report.fileProblemText, exitUnreadable);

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
    const auto force = files.contains ("--force");
    files.removeString ("--force");

    if (files.size() != 2)
        return usageError ("from-syx takes IN and OUT", "from-syx");

    const auto input = argumentFile (files[0]);
    const auto output = argumentFile (files[1]);

    if (const auto refused = refuseSameFile (input, output, "bank dump file", "from-syx"))
        return *refused;

    if (const auto problem = outputProblem (output); problem.isNotEmpty())
        return failure (problem, exitUnreadable);

    auto bank = BankDumpFile::read (input, shownName (input));

    if (! bank.ok())
        return failure (bank.problem + (bank.tooShort ? " Nothing was written." : ""), bank.tooShort ? exitSkipped : exitUnreadable);

    // A library already there is never lost to a typing slip: replaced only
    // when asked, and then kept beside it.
    std::optional<juce::File> kept;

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

    auto library = libraryToWrite (output);
    library.presets = std::move (bank.presets);

    if (! library.save())
        return failure ("cannot write " + shown (output) + ": " + lastWriteFailure(), exitUnreadable);

    if (kept.has_value())
        std::cout << printable (library.getName()) << ": replaced; the old file is kept as " << shownName (*kept) << "\n";

    return exitOk;
}
} // namespace Tool

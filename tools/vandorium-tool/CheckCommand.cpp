// check and check --repair: what a library file holds, and rescuing it.

#include "Commands.h"
#include "ToolSupport.h"

#include "model/SafeFileWriter.h"

#include <iostream>

namespace Tool
{
namespace
{
// Element numbers are printed from 1, and names and reasons go through printable before output.
void printReport (const BXVandoriumLibrary::LoadReport& report)
{
    for (const auto& skipped : report.skipped)
        std::cout << "element " << skipped.elementIndex + 1 << " <" << printable (skipped.tagName) << ">: skipped, " << printable (skipped.reason) << "\n";

    if (report.namesRepaired > 0)
        std::cout << report.namesRepaired << (report.namesRepaired == 1 ? " name" : " names")
                  << " held bytes that are not UTF-8 or characters a preset cannot hold; shown as \"?\"\n";
}

int repairCommand (const juce::File& file)
{
    BXVandoriumLibrary::LoadReport report;
    // rescue is used here, whereas the plain check path uses the constructor; every decision below
    // is made from the report it fills in.
    auto library = BXVandoriumLibrary::rescue (file.getFullPathName(), report);

    using Problem = BXVandoriumLibrary::LoadReport::FileProblem;

    // Any file problem except not-well-formed ends the command before a backup is made or anything
    // is written.
    if (report.fileProblem != Problem::none && report.fileProblem != Problem::notWellFormed)
        return failure (shown (file) + " " + report.fileProblemText + "; nothing was changed", exitUnreadable);

    // Damage and not one intact preset: a repair would only empty the file.
    if (report.loaded == 0 && (report.fileProblem == Problem::notWellFormed || ! report.skipped.empty()))
    {
        printReport (report);
        const auto damage = report.fileProblem == Problem::notWellFormed ? " " + report.fileProblemText + " and" : juce::String();
        return failure (shownName (file) + damage + " holds no intact preset; nothing was changed", exitUnreadable);
    }

    printReport (report);

    // A badly formed file that still holds intact presets goes on to be rewritten, and the counts
    // are printed first.
    if (report.fileProblem == Problem::notWellFormed)
        std::cout << shownName (file) << " " << printable (report.fileProblemText) << "; every intact preset is kept: " << report.loaded
                  << " rescued, " << report.skipped.size() << " dropped\n";

    // A clean file needs no backup and no write.
    if (report.fileProblem == Problem::none && report.skipped.empty() && report.namesRepaired == 0)
    {
        std::cout << printable (library.getName()) << ": nothing to repair\n";
        return exitOk;
    }

    juce::String whyNot;
    // The backup is made before saving; if it cannot be made, the command returns without touching
    // the file.
    const auto backup = keepCopyOf (file, whyNot);

    if (! backup.has_value())
        return failure (whyNot + "; nothing was changed", exitUnreadable);

    if (! library.save())
        return failure ("cannot write " + shown (file) + ": " + lastWriteFailure() + "; the original is unchanged", exitUnreadable);

    std::cout << printable (library.getName()) << ": repaired with " << report.loaded << " presets; the original is kept as "
              << shownName (*backup) << "\n";
    return exitOk;
}
} // namespace

int checkCommand (const juce::StringArray& args)
{
    // A non-negative refusal is passed on unchanged as the exit code.
    const auto [file, repair, refusal] = oneFile (args, "--repair", "check");

    if (refusal >= 0)
        return refusal;

    if (repair)
        return repairCommand (file);

    BXVandoriumLibrary::LoadReport report;
    BXVandoriumLibrary library (file.getFullPathName(), false, report);

    if (report.fileProblem != BXVandoriumLibrary::LoadReport::FileProblem::none)
        return failure (shown (file) + " " + report.fileProblemText, exitUnreadable);

    printReport (report);
    std::cout << printable (library.getName()) << ": " << report.loaded << " presets loaded, "
              << report.skipped.size() << " elements skipped\n";

    // A file that loaded but had skipped elements or repaired names returns exitSkipped, not
    // exitOk.
    return report.skipped.empty() && report.namesRepaired == 0 ? exitOk : exitSkipped;
}
} // namespace Tool

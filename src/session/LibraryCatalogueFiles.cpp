/*
 * Imports library and bank files into the library folder and exports a row's library to a library
 * or bank file elsewhere. importLibrary sends bank files to importBankFile; both take their target
 * from importTargetFor, write it, drop any identity kept for that path, reload and select the new
 * row. exportLibrary takes its target from exportTargetFor, refuses a bank file over the library's
 * own file, writes a bank file with a read-back check or copies the library file, and lets
 * savedCopy word the status line.
 */
#include "LibraryCatalogue.h"

#include "model/BankDumpFile.h"
#include "model/LibraryNames.h"
#include "model/SafeFileWriter.h"
#include "model/Utf8Text.h"
#include "model/XmlFile.h"
#include "platform/FileIdentity.h"

// "load" and "Save": library and bank files to and from anywhere.

bool LibraryCatalogue::isBankFile (const juce::File& file)
{
    // The extension is compared in any capitals, so "BANK.SYX" counts as a bank file too.
    return file.getFileExtension().equalsIgnoreCase (BankDumpFile::extension);
}

juce::File LibraryCatalogue::importTargetFor (const juce::File& chosen) const
{
    const auto folder = fileForPath (libraryFolder);
    // A bank file becomes a library file of the same name.
    const auto extension = isBankFile (chosen) ? juce::String (BXVandoriumLibrary::fileExtension) : chosen.getFileExtension();
    // The stem passes through portableName, so the new file follows the same naming rule as every
    // other library name.
    const auto stem = LibraryNames::portableName (textOfFileNameWithoutExtension (chosen.getFullPathName()));
    auto target = folder.getChildFile (stem + extension);

    // A target is taken when it exists or its stem matches a library name in other capitals. The
    // chosen file itself never counts, so a file already in the folder gets its own path back, and
    // importLibrary treats that as nothing to do.
    const auto taken = [this, &chosen] (const juce::File& file)
    { return file != chosen && (file.exists() || caseTwinOf (file.getFileNameWithoutExtension()).isNotEmpty()); };

    // For example, if "Pads.vandorium" and "Pads 2.vandorium" exist, the loop tries " 2", then "
    // 3", and stops at "Pads 3.vandorium".
    for (int k = 2; taken (target); ++k)
        target = folder.getChildFile (stem + juce::String::formatted (" %d", k) + extension);

    return target;
}

LibraryCatalogue::Outcome LibraryCatalogue::importBankFile (const juce::File& chosen)
{
    auto bank = BankDumpFile::read (chosen);

    if (! bank.ok())
    {
        // The plain words first, then the technical reason on a line of its own.
        const auto lines = juce::StringArray::fromLines (bank.problem);
        // The first line of the problem is followed by the sentence, then the remaining lines. For
        // example, "A\nB" becomes "A No library was created.\nB".
        return { false, lines[0] + " No library was created." + (lines.size() > 1 ? "\n" + lines.joinIntoString ("\n", 1) : juce::String()), -1 };
    }

    const auto target = importTargetFor (chosen);
    BXVandoriumLibrary library (target.getFullPathName(), false);
    // The library is built at the target path before saving, so a failed save leaves nothing in
    // the list and nothing reloaded.
    library.presets = std::move (bank.presets);

    if (! library.save())
        return { false, "The library file could not be written:\n" + target.getFullPathName() + writeFailureLine(), -1 };

    // Any identity kept for this path is dropped, so the new file counts as another library rather
    // than one once deleted or renamed there.
    forgetIdentity (library.getFilePath());
    reload();
    Outcome outcome { true, {}, rowOf (library.getName()) };
    outcome.status = "Loaded " + chosen.getFileName() + " as " + library.getName() + " (" + juce::String ((int) library.presets.size()) + " presets)";
    return outcome;
}

LibraryCatalogue::Outcome LibraryCatalogue::importLibrary (const juce::File& chosen)
{
    if (isBankFile (chosen))
        return importBankFile (chosen);

    const auto target = importTargetFor (chosen);

    // The chosen file is already a free library file in the folder, so an empty outcome is
    // returned: nothing is done and nothing is shown.
    if (target == chosen)
        return {};

    // Only a library the editor can read is taken in.
    BXVandoriumLibrary::LoadReport report;
    // The candidate is read only so that its report is filled in.
    const BXVandoriumLibrary candidate (chosen.getFullPathName(), false, report);
    juce::ignoreUnused (candidate);

    using FileProblem = BXVandoriumLibrary::LoadReport::FileProblem;

    // The first group means the content is not a library at all; the second means the file itself
    // could not be read.
    switch (report.fileProblem)
    {
        case FileProblem::none:
            break;
        case FileProblem::notWellFormed:
        case FileProblem::tooDeep:
        case FileProblem::tooManyElements:
        case FileProblem::wrongRoot:
            return { false, chosen.getFileName() + " is not a Vandorium library file.\n(The file " + report.fileProblemText + ".)", -1 };
        case FileProblem::missing:
        case FileProblem::notRegularFile:
        case FileProblem::tooLarge:
        case FileProblem::unreadable:
            return { false, chosen.getFileName() + " could not be loaded: the file " + report.fileProblemText + ".", -1 };
    }

    // An empty library is a library; one whose every preset is damaged is
    // refused, as loading it would show it empty.
    if (report.loaded == 0 && ! report.skipped.empty())
        return { false, chosen.getFileName() + " holds no preset the editor can read, so it was not loaded.\n(The first problem: " + report.skipped.front().reason + ".)", -1 };

    // The copy is bounded by XmlFile::maxFileBytes, the same limit that applies to reading library
    // files.
    if (! copyFileSafely (chosen, target, XmlFile::maxFileBytes))
        return { false, chosen.getFileName() + " could not be copied to:\n" + target.getFullPathName() + writeFailureLine(), -1 };

    // Forgetting the path's identity before reload makes the copy a library of its own, as in
    // importBankFile.
    forgetIdentity (target.getFullPathName());
    reload();
    Outcome outcome { true, {}, rowOf (target.getFileNameWithoutExtension()) };
    outcome.status = "Loaded " + chosen.getFileName() + " as " + target.getFileNameWithoutExtension() + " (" + juce::String (report.loaded) + " presets)";

    // A partial load still succeeds (done is true), but the error text tells the window how many
    // elements were skipped.
    if (! report.skipped.empty())
        outcome.error = chosen.getFileName() + " was loaded with " + juce::String (report.loaded) + " presets; "
                        + juce::String ((int) report.skipped.size()) + " elements were skipped (the first: "
                        + report.skipped.front().reason + ").";

    return outcome;
}

juce::File LibraryCatalogue::exportTargetFor (const juce::File& chosen)
{
    // The library extension must match exactly while the bank extension may be in any capitals.
    // For example, "Mine.Vandorium" becomes "Mine.Vandorium.vandorium", but "Mine.SYX" is kept as
    // it is.
    if (chosen.getFileExtension() == BXVandoriumLibrary::fileExtension || isBankFile (chosen))
        return chosen;

    return juce::File (chosen.getFullPathName() + BXVandoriumLibrary::fileExtension);
}

LibraryCatalogue::Outcome LibraryCatalogue::exportLibrary (int row, const juce::File& chosen) const
{
    if (! canExport (row))
        return {};

    // canExport has already confirmed that the row holds a library with a file.
    const auto source = fileForPath (libraries[(size_t) row].getFilePath());
    const auto target = exportTargetFor (chosen);

    // The library's own file by any path (a link, a second name): a copy has
    // nothing to do, and a bank file there would replace the library.
    if (target == source || FileIdentity::same (target, source))
    {
        if (isBankFile (target))
            return { false, target.getFullPathName() + " is the library's own file: a bank file there would replace the library. Choose another name.", row };

        // A plain copy onto the same file has nothing to do, and it is reported as done.
        return { true, {}, row };
    }

    if (isBankFile (target))
    {
        // The bank holds at most 32 presets, with empty slots filled by defaults, as the header
        // states.
        const auto bytes = BankDumpFile::encode (libraries[(size_t) row].presets);

        const auto readsBack = [] (const juce::File& written)
        { return BankDumpFile::read (written).ok(); };

        // replaceFileContent is given a check that the written file reads back as a valid bank.
        if (! replaceFileContent (target, bytes.getData(), bytes.getSize(), readsBack))
            return { false, "The bank file could not be written:\n" + target.getFullPathName() + writeFailureLine(), row };

        return savedCopy (row, target);
    }

    if (! copyFileSafely (source, target, XmlFile::maxFileBytes))
        return { false, "The library could not be saved to:\n" + target.getFullPathName() + writeFailureLine(), row };

    return savedCopy (row, target);
}

// The outcome keeps the row selected and only adds the status line.
LibraryCatalogue::Outcome LibraryCatalogue::savedCopy (int row, const juce::File& target) const
{
    Outcome outcome { true, {}, row };
    outcome.status = "Saved a copy of " + libraries[(size_t) row].getName() + " as " + target.getFileName();
    return outcome;
}

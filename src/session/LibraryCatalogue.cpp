/*
 * Keeps the ordered list of libraries: row 0 is a combined "ALL" library built from the others,
 * followed by the factory libraries from the resource folder, then the user's library files in
 * natural name order. Each reload reads every file again, records the file problems by path and
 * gives any path it has not seen before a number, so a library can be found again after the rows
 * shift. Create, rename, delete and repair check their input, change the files and then reload,
 * returning an Outcome with its success, its error text, the row to select and any message. Rename
 * gives the new path a new number, and create and delete drop the number of the path they touch.
 */
#include "LibraryCatalogue.h"

#include "LibraryNaming.h"

#include "model/BankDumpFile.h"
#include "model/LibraryNames.h"
#include "model/SafeFileWriter.h"
#include "model/XmlFile.h"

namespace
{
/** A refusal the user corrects in the prompt that asked for the name. */
LibraryCatalogue::Outcome nameRefused (const juce::String& why, int row)
{
    // The last field, true, marks this as a name refusal; the file failures below leave it at its
    // default.
    return { false, why, row, {}, true };
}
} // namespace

LibraryCatalogue::LibraryCatalogue (juce::String folder, juce::File resources)
    : libraryFolder (std::move (folder))
    , resourceFolder (std::move (resources))
{
    // The list is ready as soon as the catalogue is built.
    reload();
}

void LibraryCatalogue::reload()
{
    libraries.clear();
    // A placeholder keeps row 0 for "ALL", so every row check below starts at 1.
    libraries.emplace_back(); // "ALL", rebuilt below

    for (auto* factory : LibraryNames::factories)
        libraries.emplace_back (resourceFolder.getChildFile (juce::String (factory) + BXVandoriumLibrary::fileExtension).getFullPathName(), true);

    // Name order: the file system's own order means nothing to a user.
    // Hidden files too: every library file in the folder is one the user has.
    auto files = fileForPath (libraryFolder).findChildFiles (juce::File::findFiles, false, juce::String ("*") + BXVandoriumLibrary::fileExtension);
    // Natural order puts "LIB 2" before "LIB 10".
    std::sort (files.begin(), files.end(), [] (const juce::File& a, const juce::File& b)
               { return a.getFileName().compareNatural (b.getFileName()) < 0; });

    // Problems are rebuilt on each reload, so a file that now loads cleanly loses its entry.
    problems.clear();

    for (const auto& file : files)
    {
        BXVandoriumLibrary::LoadReport report;
        libraries.emplace_back (file.getFullPathName(), false, report);

        if (report.fileProblem != BXVandoriumLibrary::LoadReport::FileProblem::none)
            problems[file.getFullPathName()] = report.fileProblemText;
    }

    // A library keeps its identity while its file stays the one this
    // catalogue knows; a file new to it is another library.
    for (const auto& library : libraries)
        if (! library.isVirtual && identities.find (library.getFilePath()) == identities.end())
            identities[library.getFilePath()] = nextIdentity++;

    rebuildAll();
}

juce::String LibraryCatalogue::problemOf (int row) const
{
    // "ALL" and rows out of range have no problem to show.
    if (row < 1 || row >= (int) libraries.size())
        return {};

    const auto& library = libraries[(size_t) row];

    // A problem with the file itself is reported instead of any damaged entries.
    if (const auto found = problems.find (library.getFilePath()); found != problems.end())
        return found->second;

    if (const auto kept = library.getKeptElementCount(); kept > 0)
        return "holds " + (kept == 1 ? juce::String ("1 entry") : juce::String (kept) + " entries")
               + " the editor cannot read (damaged preset data), kept in the file as " + (kept == 1 ? "it is" : "they are");

    return {};
}

LibraryCatalogue::Outcome LibraryCatalogue::repairLibrary (int row)
{
    // Only a user library with a known problem can be repaired; anything else returns an empty
    // Outcome.
    if (! isUserLibrary (row) || problemOf (row).isEmpty())
        return {};

    const auto file = fileForPath (libraries[(size_t) row].getFilePath());
    BXVandoriumLibrary::LoadReport report;
    auto rescued = BXVandoriumLibrary::rescue (file.getFullPathName(), report);

    // A file that broke off or turned malformed, or one with damaged entries.
    const auto damagedEntries = report.fileProblem == BXVandoriumLibrary::LoadReport::FileProblem::none && ! report.skipped.empty();

    // Only a malformed file or a sound file with damaged entries is repaired; any other file
    // problem is refused with its own text.
    if (report.fileProblem != BXVandoriumLibrary::LoadReport::FileProblem::notWellFormed && ! damagedEntries)
        return { false, file.getFileName() + " cannot be repaired: the file " + report.fileProblemText + ".", row };

    // With nothing rescued there is nothing worth writing over the original.
    if (report.loaded == 0)
        return { false, file.getFileName() + " holds no preset that can be rescued; nothing was changed.", row };

    // Never over an earlier copy: it may be the only one of a damaged original.
    auto backup = file.getSiblingFile (file.getFileName() + ".bak");

    // With "X.bak" already there, a numbered name beside it is chosen instead.
    if (backup.exists())
        backup = backup.getNonexistentSibling (false);

    // The backup is written before the save, so a failure at either step leaves the original file
    // in place.
    if (! copyFileSafely (file, backup, XmlFile::maxFileBytes))
        return { false, "The original could not be kept as " + backup.getFileName() + "; nothing was changed." + writeFailureLine(), row };

    if (! rescued.save())
        return { false, "The repaired library could not be written:\n" + file.getFullPathName() + writeFailureLine(), row };

    const auto dropped = (int) report.skipped.size();
    // The reload comes before rowOf so the row returned matches the new order.
    reload();
    return { true, {}, rowOf (rescued.getName()), rescued.getName() + " was repaired: " + juce::String (report.loaded) + " presets rescued, " + juce::String (dropped) + " dropped. The original is kept as " + backup.getFileName() + "." };
}

juce::uint64 LibraryCatalogue::identityOf (int row) const
{
    if (row < 1 || row >= (int) libraries.size())
        return 0;

    const auto found = identities.find (libraries[(size_t) row].getFilePath());
    return found != identities.end() ? found->second : 0;
}

int LibraryCatalogue::rowWithIdentity (juce::uint64 identity) const
{
    // 0 means "no identity", so it never matches a row.
    for (size_t i = 1; i < libraries.size(); ++i)
        if (identity != 0 && identityOf ((int) i) == identity)
            return (int) i;

    return -1;
}

void LibraryCatalogue::adoptIdentity (int row, juce::uint64 identity)
{
    // Row 0 and any other virtual row get no identity.
    if (row >= 1 && row < (int) libraries.size() && ! libraries[(size_t) row].isVirtual)
        identities[libraries[(size_t) row].getFilePath()] = identity;
}

void LibraryCatalogue::forgetIdentity (const juce::String& path)
{
    // The next reload gives this path a fresh number.
    identities.erase (path);
}

void LibraryCatalogue::rebuildAll()
{
    BXVandoriumLibrary all;

    // "ALL" gathers the presets of each non-virtual row in row order: factory libraries first,
    // then the user's.
    for (size_t i = 1; i < libraries.size(); ++i)
        if (! libraries[i].isVirtual)
            all.appendPresetsOf (libraries[i]);

    libraries[0] = std::move (all);
}

int LibraryCatalogue::rowOf (const juce::String& name) const
{
    // The first exact, case-sensitive match wins; -1 when none matches.
    for (size_t i = 1; i < libraries.size(); ++i)
        if (libraries[i].getName() == name)
            return (int) i;

    return -1;
}

juce::String LibraryCatalogue::caseTwinOf (const juce::String& name, int exceptRow) const
{
    // A twin is a user library whose name differs only in capitals, "Pads" against "PADS";
    // exceptRow lets a renamed library keep its own name.
    for (size_t i = 1; i < libraries.size(); ++i)
        if ((int) i != exceptRow && isUserLibrary ((int) i) && libraries[i].getName() != name && libraries[i].getName().equalsIgnoreCase (name))
            return libraries[i].getName();

    return {};
}

bool LibraryCatalogue::canExport (int row) const
{
    return row >= 1 && row < (int) libraries.size() && ! libraries[(size_t) row].isVirtual;
}

bool LibraryCatalogue::isUserLibrary (int row) const
{
    return row >= 1 && row < (int) libraries.size() && ! libraries[(size_t) row].isVirtual && ! libraries[(size_t) row].isFactory;
}

//==============================================================================
juce::String LibraryCatalogue::proposeNewName() const
{
    // The loop ends at the first free number: with "NEW LIBRARY 1" and "2" taken, it gives "NEW
    // LIBRARY 3".
    for (int n = 1;; ++n)
    {
        auto candidate = juce::String::formatted ("NEW LIBRARY %d", n);

        if (BXVandoriumLibrary::isNameAvailable (candidate, libraryFolder) && caseTwinOf (candidate).isEmpty())
            return candidate;
    }
}

LibraryCatalogue::Outcome LibraryCatalogue::createLibrary (juce::String name)
{
    name = name.trim();
    // The name as typed is kept for the refusal text, because sanitising may change it.
    const auto typed = name;

    if (const auto refusal = LibraryNaming::refusal (name); refusal.isNotEmpty())
        return nameRefused (refusal, -1);

    // Before the file check, which on Windows takes the twin's file for one of this name.
    BXVandoriumLibrary::sanitiseName (name);

    if (const auto twin = caseTwinOf (name); twin.isNotEmpty())
        return nameRefused (LibraryNames::caseTwinReason (name, twin), -1);

    if (! BXVandoriumLibrary::isNameAvailable (name, libraryFolder))
        return nameRefused (LibraryNaming::alreadyExists (typed), -1);

    // The path is built by plain concatenation, so libraryFolder must end with a separator.
    BXVandoriumLibrary library (libraryFolder + name + BXVandoriumLibrary::fileExtension, false);
    // Cleared so the new file is written with no presets.
    library.presets.clear();

    if (! library.save())
        return { false, "The library file could not be written:\n" + library.getFilePath() + writeFailureLine(), -1 };

    // A path once used by a deleted library gets a fresh number on the reload below, not the old
    // one.
    forgetIdentity (library.getFilePath());
    reload();
    return { true, {}, rowOf (name) };
}

LibraryCatalogue::Outcome LibraryCatalogue::renameLibrary (int row, juce::String name)
{
    if (! isUserLibrary (row))
        return {};

    name = name.trim();

    // "ALL" names row 0, so it is refused in any capitals.
    if (name.equalsIgnoreCase (LibraryNames::all))
        return nameRefused ("You can't use '" + juce::String (LibraryNames::all) + "' as library name", row);

    if (const auto refusal = LibraryNaming::refusal (name); refusal.isNotEmpty())
        return nameRefused (refusal, row);

    const auto typed = name;

    // The library's own name in other capitals is no other library's. (On
    // Windows its file is taken for the new name's, and the rename refused.)
    BXVandoriumLibrary::sanitiseName (name);

    if (const auto twin = caseTwinOf (name, row); twin.isNotEmpty())
        return nameRefused (LibraryNames::caseTwinReason (name, twin), row);

    if (! BXVandoriumLibrary::isNameAvailable (name, libraryFolder))
        return nameRefused (LibraryNaming::alreadyExists (typed), row);

    auto& library = libraries[(size_t) row];
    const auto oldPath = library.getFilePath();

    if (! library.setName (name, libraryFolder))
        return { false, "The library could not be renamed; its file could not be written:\n" + libraryFolder + name + BXVandoriumLibrary::fileExtension + writeFailureLine(), row };

    // Under another name it is another library to what remembers the old one.
    forgetIdentity (oldPath);
    // The new path gets a new number at once, with no reload.
    identities[library.getFilePath()] = nextIdentity++;

    if (onRenamed != nullptr)
        onRenamed (BXVandoriumLibrary::nameFromFileName (oldPath), library.getName());
    return { true, {}, row };
}

LibraryCatalogue::Outcome LibraryCatalogue::deleteLibrary (int row, const juce::File& keepAs)
{
    if (! isUserLibrary (row))
        return {};

    const auto file = fileForPath (libraries[(size_t) row].getFilePath());
    // When keepAs is given, the file is moved there instead of being deleted.
    const auto gone = keepAs != juce::File() ? file.moveFileTo (keepAs) : file.deleteFile();

    // A file that is already gone counts as deleted.
    if (file.exists() && ! gone)
        return { false, "The library file could not be deleted:\n" + file.getFullPathName(), row };

    forgetIdentity (libraries[(size_t) row].getFilePath());
    libraries.erase (libraries.begin() + row);

    const auto anyUserLibrary = std::any_of (libraries.begin(), libraries.end(), [] (const BXVandoriumLibrary& l)
                                             { return ! l.isVirtual && ! l.isFactory; });
    Outcome outcome { true, {}, -1 };

    // Deleting the last user library writes an empty DEFAULT in its place; a failed write is
    // reported in error, yet the deletion still counts as done.
    if (! anyUserLibrary)
    {
        BXVandoriumLibrary replacement (libraryFolder + defaultLibraryName + BXVandoriumLibrary::fileExtension, false);
        replacement.presets.clear();

        if (! replacement.save())
            outcome.error = "The empty library DEFAULT could not be written:\n" + replacement.getFilePath() + writeFailureLine();

        forgetIdentity (replacement.getFilePath());
    }

    reload();
    return outcome;
}

juce::String LibraryCatalogue::bankFileQuestion (const BXVandoriumLibrary& library)
{
    const auto count = (int) library.presets.size();

    // A library that fits in a bank needs no question.
    if (count <= BankDump::numSlots)
        return {};

    return "A bank file holds " + juce::String (BankDump::numSlots) + " presets: only the first " + juce::String (BankDump::numSlots) + " of the " + juce::String (count) + " presets in the library\n'" + library.getName()
           + "'\nwill be saved in it. Save the bank file ?";
}

juce::String LibraryCatalogue::sendAllQuestion (const BXVandoriumLibrary& library)
{
    const auto count = (int) library.presets.size();

    // Only the first numSlots presets of a longer library are sent.
    if (count > BankDump::numSlots)
        return "Are you sure to send the first " + juce::String (BankDump::numSlots) + " presets in the library \n'" + library.getName() + "'\nto the Vandorium";

    return "Are you sure to send the entire library \n'" + library.getName() + "'\nto the Vandorium\n(" + juce::String (count) + " presets)";
}

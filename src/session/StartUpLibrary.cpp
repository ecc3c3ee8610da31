#include "StartUpLibrary.h"

#include "model/LibraryNames.h"
#include "model/SafeFileWriter.h"
#include "model/Utf8Text.h"
#include "platform/ProcessIdentity.h"

#include <cstring>

namespace
{
// Separates the original file name from the process id and random suffix in a set-aside file's
// name.
constexpr const char* keptAsideMark = ".deleted-";

/** Whether the editor that kept a file aside still runs: ".NAME.deleted-PID-RANDOM".
    A name without a number comes from an older editor, which is gone.
*/
bool keeperIsGone (const juce::String& fileName)
{
    // The text after the last mark, for example "1234-9F0A" taken from
    // ".Pads.vandorium.deleted-1234-9F0A".
    const auto tail = fileName.fromLastOccurrenceOf (keptAsideMark, false, false);
    // With no dash, the name carries no process id and counts as gone; otherwise the part before
    // the first dash is the process id that is checked.
    return ! tail.containsChar ('-') || ProcessIdentity::hasEnded (tail.upToFirstOccurrenceOf ("-", false, false));
}

// The checks run in this order, so a file standing in the folder's place is reported as such
// rather than as missing; an empty result means the folder is usable.
juce::String folderProblem (const juce::File& folder)
{
    if (folder.existsAsFile())
        return "is a file, not a folder";

    if (! folder.isDirectory())
        return "does not exist and could not be made";

    if (! folder.hasWriteAccess())
        return "cannot be written (permission denied)";

    return {};
}

/** The user library file of that name, by its name or its cleaned name. */
juce::File userFileOf (const juce::String& name, const juce::File& folder)
{
    const auto file = folder.getChildFile (name + BXVandoriumLibrary::fileExtension);

    // An exact-name match wins. If the folder is not a directory there is nothing to scan, and the
    // caller's exists() check on the returned file decides.
    if (file.exists() || ! folder.isDirectory())
        return file;

    // Otherwise the first library file whose cleaned name equals the remembered name is used.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, juce::String ("*") + BXVandoriumLibrary::fileExtension, juce::File::findFiles))
        if (BXVandoriumLibrary::nameFromFileName (entry.getFile().getFullPathName()) == name)
            return entry.getFile();

    return file;
}

/** A library that stands in for one that is gone: DEFAULT, else the first
    user library by name, else a new empty DEFAULT; none when the folder
    holds nothing and takes nothing.
*/
std::optional<BXVandoriumLibrary> standIn (const juce::File& folder)
{
    const auto defaultFile = folder.getChildFile (juce::String (LibraryNames::defaultLibrary) + BXVandoriumLibrary::fileExtension);

    if (defaultFile.existsAsFile())
        return BXVandoriumLibrary (defaultFile.getFullPathName(), false);

    auto files = folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + BXVandoriumLibrary::fileExtension);
    files.sort();

    if (! files.isEmpty())
        return BXVandoriumLibrary (files.getFirst().getFullPathName(), false);

    BXVandoriumLibrary made (defaultFile.getFullPathName(), false);

    if (made.save())
        return made;

    return std::nullopt;
}
} // namespace

juce::File StartUpLibrary::keptAsideFileFor (const juce::File& libraryFile)
{
    // A leading dot plus the current process id and a random 64-bit hex suffix, for example
    // ".Pads.vandorium.deleted-1234-9F0A". Two set-asides of one name therefore do not collide,
    // and a later start can tell whether the process that made the file still runs.
    return libraryFile.getSiblingFile ("." + libraryFile.getFileName() + keptAsideMark + juce::String (ProcessIdentity::current()) + "-"
                                       + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
}

juce::StringArray StartUpLibrary::restoreKeptAside (const juce::File& folder)
{
    juce::StringArray restored;

    if (! folder.isDirectory())
        return restored;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, juce::String (".*") + BXVandoriumLibrary::fileExtension + keptAsideMark + "*", juce::File::findFiles))
    {
        const auto kept = entry.getFile();

        // Files whose process still runs are left alone, since that editor may still finish or
        // undo the deletion.
        if (! keeperIsGone (kept.getFileName()))
            continue;

        // ".NAME.vandorium.deleted-..." goes back as "NAME.vandorium", or
        // "NAME 2.vandorium" when a library of that name was made since.
        const auto fileName = kept.getFileName().substring (1).upToLastOccurrenceOf (keptAsideMark, false, false);
        // The original name without its extension, used to build numbered alternatives.
        const auto stem = fileName.dropLastCharacters ((int) std::strlen (BXVandoriumLibrary::fileExtension));
        auto target = folder.getChildFile (fileName);

        // Numbering starts at 2 and rises until a free name is found: "Pads 2", then "Pads 3", and
        // so on.
        for (int k = 2; target.exists(); ++k)
            target = folder.getChildFile (stem + juce::String::formatted (" %d", k) + BXVandoriumLibrary::fileExtension);

        // Only files actually moved are reported; a file that fails to move stays set aside and is
        // tried again at the next start.
        if (kept.moveFileTo (target))
            restored.add (BXVandoriumLibrary::nameFromFileName (target.getFullPathName()));
    }

    return restored;
}

juce::String StartUpLibrary::keptElementsNotice (const BXVandoriumLibrary& library)
{
    const auto count = library.getKeptElementCount();

    // An empty string tells the caller there is nothing to show.
    if (count == 0)
        return {};

    // Singular and plural forms are chosen from the count: 1 gives "1 entry ... It stays ... it
    // is", 3 gives "3 entries ... They stay ... they are".
    return "The library '" + library.getName() + "' holds " + (count == 1 ? juce::String ("1 entry") : juce::String (count) + " entries")
           + " the editor cannot read (damaged preset data). "
           + (count == 1 ? "It stays" : "They stay") + " in the file as " + (count == 1 ? "it is" : "they are")
           + " when you save; REPAIR in the library manager rescues what it can.";
}

juce::String StartUpLibrary::unreadableNotice (const BXVandoriumLibrary& library)
{
    return "The library '" + library.getName() + "' cannot be read: its file " + library.getFileProblemText() + ".\n"
           + library.getFilePath() + "\n"
           + "It shows no preset and nothing is saved into it: open the library manager and press REPAIR to rescue what it holds, or choose another library.";
}

StartUpLibrary StartUpLibrary::choose (EditorSettings& settings)
{
    StartUpLibrary result;
    const auto folder = fileForPath (settings.libraryFolder);
    // Copied before settings may change, so the notices can still name the library that was asked
    // for.
    const auto remembered = settings.currentLibraryName;

    // Restoring runs before the lookup, so a library brought back here can itself be the
    // remembered one.
    for (const auto& name : restoreKeptAside (folder))
        result.notices.push_back ({ "Information", "The library '" + name + "' was being deleted when the editor last stopped, before its library manager closed: "
                            + "it is back in the library folder. Delete it again in the library manager if you no longer want it." });

    // A folder problem is only reported; the choice continues, since a factory library can still
    // be opened.
    if (const auto problem = folderProblem (folder); problem.isNotEmpty())
        result.notices.push_back ({ "Error", "The library folder " + folder.getFullPathName() + " " + problem + ", so no library can be saved there. "
                                                 + "Make it a folder you may write in (or move what stands in its place), then start the editor again." });

    const auto userFile = userFileOf (remembered, folder);
    const auto isFactoryName = juce::StringArray (LibraryNames::factories, (int) std::size (LibraryNames::factories)).contains (remembered);
    const auto factoryFile = settings.getResourceFolder().getChildFile (remembered + BXVandoriumLibrary::fileExtension);

    // A user library wins over a factory library of the same name.
    if (userFile.exists())
    {
        result.library = BXVandoriumLibrary (userFile.getFullPathName(), false);

        // An unreadable file gets the unreadable notice only; the notice about kept entries is
        // checked just when the file could be read.
        if (result.library.isUnreadable())
            result.notices.push_back ({ "Error", unreadableNotice (result.library) });
        else if (const auto kept = keptElementsNotice (result.library); kept.isNotEmpty())
            result.notices.push_back ({ "Error", kept });

        // The remembered library was found, so the settings are left as they are.
        return result;
    }

    if (isFactoryName && factoryFile.existsAsFile())
    {
        result.library = BXVandoriumLibrary (factoryFile.getFullPathName(), true);
        return result;
    }

    if (auto replacement = folder.isDirectory() ? standIn (folder) : std::nullopt)
    {
        result.library = std::move (*replacement);
        result.notices.push_back ({ "Information", "The library '" + remembered + "' that was open last time is not in the library folder " + folder.getFullPathName()
                                                       + " (it may have been renamed, moved or deleted). The editor shows '" + result.library.getName() + "' instead; the library manager lists every library." });
    }
    else
    {
        // Nowhere to save: the editor's factory library, read-only, says so itself.
        result.library = BXVandoriumLibrary (settings.getResourceFolder().getChildFile (juce::String (LibraryNames::editorFactory) + BXVandoriumLibrary::fileExtension).getFullPathName(), true);
    }

    // The replacement is remembered, so the next start opens it directly and does not repeat the
    // notice.
    settings.currentLibraryName = result.library.getName();
    settings.save();
    return result;
}

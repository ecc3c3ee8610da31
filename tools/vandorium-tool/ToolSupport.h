#pragma once

#include "model/BXVandoriumLibrary.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <vector>

/** What the companion's commands share: exit statuses, printing names
    safely, and the files they read and write.
*/
namespace Tool
{
constexpr int exitOk = 0;
constexpr int exitSkipped = 1; // check, list, to-syx: elements skipped; from-syx: dump too short
constexpr int exitUnreadable = 2;
constexpr int exitUsage = 64;

/** Text as the tool prints it: names may hold anything a file held, so
    control characters (a newline, a terminal's escape) show as '?'.
*/
juce::String printable (const juce::String& text);

/** A file's full path, printable. */
juce::String shown (const juce::File& file);

/** A file's name, printable. */
juce::String shownName (const juce::File& file);

/** Prints a usage error (and where help is) on standard error; gives 64. */
int usageError (const juce::String& message, const std::string& command = {});

/** Prints a failure on standard error, every line printable; gives status. */
int failure (const juce::String& message, int status);

/** Says on standard error that elements of a library file were skipped
    (check tells which); gives the exit status for it.
*/
int skippedElements (const juce::File& file, size_t count);

/** Whether an option is among the arguments; takes it out of them. */
bool takeOption (juce::StringArray& args, const char* option);

/** The file an argument names, from the working folder. */
juce::File argumentFile (const juce::String& argument);

/** The FILE of a command that takes one, and whether its option was
    given; or the exit status of a usage error (refusal >= 0).
*/
struct OneFile
{
    juce::File file;
    bool option = false;
    int refusal = -1;
};

OneFile oneFile (const juce::StringArray& args, const char* option, const std::string& command);

/** Why the command may not write OUT, or empty: its folder must be there
    (none is made), and OUT must be something a write may replace.
*/
juce::String outputProblem (const juce::File& output);

/** A library to be written to a file, not read from it: what the file
    held is the command's to keep.
*/
BXVandoriumLibrary libraryToWrite (const juce::File& file);

/** Copies a file beside itself as FILE.bak, or the next free name, so an
    earlier copy (perhaps the only one of a damaged original) is never
    replaced. Gives the copy, or nothing with the reason in failure.
*/
std::optional<juce::File> keepCopyOf (const juce::File& file, juce::String& failure);

struct LoadedPresets
{
    juce::String name;
    std::vector<BXVandoriumPreset> presets;
    size_t skipped = 0; // elements of a library file that held no preset
};

/** A library file or a bank file, told apart by name and first bytes; each
    has its own size limit. Nothing, with the reason in error, when it is
    neither or cannot be read.
*/
std::optional<LoadedPresets> loadAny (const juce::File& file, juce::String& error);
} // namespace Tool

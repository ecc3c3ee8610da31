// vandorium-tool: the editor's library and bank code on the command line.

#include "Commands.h"
#include "ToolSupport.h"

#include "model/BankDump.h"
#include "model/BankDumpFile.h"
#include "model/XmlFile.h"
#include "platform/ConsoleProgram.h"
#include "platform/SafeFileReader.h"

#include <juce_core/juce_core.h>

#include <iostream>
#include <map>
#include <string>

namespace
{
/** The help with the editor's own numbers in place of {slots} (a bank's
    presets), {libraryLimit}, {bankFileLimit} (the largest files read) and
    {depthLimit} (the deepest nesting read).
*/
std::string withNumbers (const char* help)
{
    // Each placeholder is replaced with the constant the code itself enforces, so the help stays
    // in step with the real limits; the two byte limits are worded by describeSize.
    return juce::String (help)
        .replace ("{slots}", juce::String (BankDump::numSlots))
        .replace ("{libraryLimit}", describeSize (XmlFile::maxFileBytes))
        .replace ("{bankFileLimit}", describeSize (BankDumpFile::maxFileBytes))
        .replace ("{depthLimit}", juce::String (XmlFile::maxDepth))
        .toStdString();
}

const std::string generalHelp = withNumbers (
    "usage: vandorium-tool COMMAND ARGUMENTS\n"
    "\n"
    "commands:\n"
    "  list FILE [--json]         print the presets of a library file or a bank dump file\n"
    "  to-syx LIBRARY OUT         write the library's first {slots} presets as a bank dump .syx file\n"
    "  from-syx IN OUT [--force]  write the {slots} presets of a bank dump as a library file\n"
    "  check FILE                 validate a library file and report what it skips\n"
    "  check --repair FILE        rewrite a damaged library file with what it still holds\n"
    "\n"
    "'vandorium-tool COMMAND --help' describes one command.\n");

// These keys also serve as the list of known commands: main refuses any name missing here. A new
// command therefore needs an entry here as well as a branch below.
const std::map<std::string, std::string> commandHelp {
    { "list",
      withNumbers ("usage: vandorium-tool list FILE [--json]\n"
                   "Prints the presets of a library file (.vandorium) or of a bank dump file\n"
                   "(.syx framed with F0/F7, or a bare payload like devicePresets.syx), numbered\n"
                   "as the editor numbers them. --json prints every field of every preset.\n"
                   "A damaged bank dump (a byte missing, bytes or values no bank dump holds)\n"
                   "is refused with the reason.\n"
                   "Exit status: 0 listed, 1 listed, but elements of the library file were\n"
                   "skipped (standard error says how many; 'check' tells which),\n"
                   "2 the file cannot be read.\n") },
    { "to-syx",
      withNumbers ("usage: vandorium-tool to-syx LIBRARY OUT\n"
                   "Writes the bank dump of the library's first {slots} presets to OUT as a standard\n"
                   "SysEx file (F0 ... F7). Missing slots n are filled with default presets\n"
                   "named \"PRESET n\". OUT must not be the library file by any path (a link\n"
                   "to it, a second hard link).\n"
                   "Exit status: 0 written, 1 written, but elements of the library file were\n"
                   "skipped (standard error says how many; 'check' tells which), 2 the library\n"
                   "cannot be read or OUT cannot be written, 64 OUT is the library file.\n") },
    { "from-syx",
      withNumbers ("usage: vandorium-tool from-syx IN OUT [--force]\n"
                   "Reads a bank dump (framed with F0/F7 or bare) and writes its {slots} presets as\n"
                   "the library file OUT; the library is named after OUT's file name. A damaged\n"
                   "dump (a byte missing, bytes or values no bank dump holds) is refused with\n"
                   "the reason. An existing OUT is kept: the command refuses it, unless --force\n"
                   "is given; then the old file is first copied to OUT.bak (or OUT2.bak, ...\n"
                   "when that name is taken). OUT must not be IN by any path.\n"
                   "Exit status: 0 written, 1 the dump is too short for {slots} presets,\n"
                   "2 IN cannot be read, is no bank dump or a damaged one, OUT exists\n"
                   "(without --force) or cannot be written, 64 OUT is IN.\n") },
    { "check",
      withNumbers ("usage: vandorium-tool check [--repair] FILE\n"
                   "Validates a library file and reports, for every element, what was skipped\n"
                   "and why, and how many names held bytes that are not UTF-8 (shown as \"?\").\n"
                   "A file is refused when it is not a regular file, is larger than {libraryLimit}\n"
                   "({bankFileLimit} for a bank dump),\n"
                   "nests elements more than {depthLimit} levels deep or is not well-formed XML.\n"
                   "--repair writes FILE back as a clean library holding every preset that\n"
                   "can still be read, even from a file that breaks off or turns malformed\n"
                   "part-way; the original is kept as FILE.bak. A damaged file without one\n"
                   "intact preset is left as it is.\n"
                   "Exit status: 0 everything loaded (or repaired), 1 something was skipped,\n"
                   "2 the file cannot be read as a library (or nothing could be rescued, or\n"
                   "the repaired file cannot be written).\n") },
};
} // namespace

//==============================================================================
int main (int argc, char* argv[])
{
    // The same bytes on every system, for files and for the names in them.
    ConsoleProgram::useBinaryStandardStreams();
    ConsoleProgram::showUtf8InConsole();
    // args[0] is taken as the command, so the arguments given here exclude the program's own path.
    auto args = ConsoleProgram::arguments (argc, argv);

    // No command at all prints the general help to standard error and exits 64, as a usage error.
    if (args.isEmpty())
    {
        std::cerr << generalHelp;
        return Tool::exitUsage;
    }

    const auto command = args[0].toStdString();
    args.remove (0);

    // Help that is asked for goes to standard output and exits 0, unlike the bare call above.
    if (command == "--help" || command == "-h" || command == "help")
    {
        std::cout << generalHelp;
        return Tool::exitOk;
    }

    // Looked up before the per-command help and file checks, so "vandorium-tool foo --help" is
    // still refused as an unknown command with 64.
    const auto help = commandHelp.find (command);

    if (help == commandHelp.end())
        return Tool::usageError ("unknown command '" + juce::String (command) + "'");

    // "--help" or "-h" anywhere after a known command wins over every other argument, even missing
    // or extra files.
    if (args.contains ("--help") || args.contains ("-h"))
    {
        std::cout << help->second;
        return Tool::exitOk;
    }

    // Every other argument names a file: an empty one names none (it would
    // be taken for the current folder), and "-" is not standard input or
    // output here (it would be a file named "-").
    for (const auto& argument : args)
    {
        // This check runs for every command before any file is touched, so a refusal here leaves
        // the disk untouched.
        if (argument.isEmpty())
            return Tool::usageError ("an empty argument names no file", command);

        if (argument == "-")
            return Tool::usageError ("'-' (standard input or output) is not supported: name a file", command);
    }

    if (command == "list")
        return Tool::listCommand (args);

    if (command == "to-syx")
        return Tool::toSyxCommand (args);

    if (command == "from-syx")
        return Tool::fromSyxCommand (args);

    // Only the four names in commandHelp get this far, so anything that is not list, to-syx or
    // from-syx is check.
    return Tool::checkCommand (args);
}

#pragma once

#include <juce_core/juce_core.h>

/** What a command-line program needs of the system: its arguments as text
    (whatever characters the names hold), and standard streams that write
    exactly the bytes given, so output is the same on every system.
*/
namespace ConsoleProgram
{
/** The arguments after the program's own name. */
juce::StringArray arguments (int argc, char* argv[]);

/** No translation of "\n" into "\r\n" on the standard streams. */
void useBinaryStandardStreams();

/** UTF-8 text written to std::cout and std::cerr shows as its characters
    in a console, whatever the console's code page. Output going to a file
    or a pipe keeps exactly its bytes.
*/
void showUtf8InConsole();
} // namespace ConsoleProgram

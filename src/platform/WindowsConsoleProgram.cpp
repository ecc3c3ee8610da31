#include "ConsoleProgram.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

juce::StringArray ConsoleProgram::arguments (int, char*[])
{
    // The narrow arguments are in the system's code page, which cannot hold
    // every name: the wide command line can.
    juce::StringArray result;
    int count = 0;

    if (auto** wide = ::CommandLineToArgvW (::GetCommandLineW(), &count))
    {
        for (int i = 1; i < count; ++i)
            result.add (juce::String (wide[i]));

        ::LocalFree (wide);
    }

    return result;
}

void ConsoleProgram::useBinaryStandardStreams()
{
    std::fflush (stdout);
    std::fflush (stderr);
    ::_setmode (::_fileno (stdout), _O_BINARY);
    ::_setmode (::_fileno (stderr), _O_BINARY);
}

namespace
{
UINT consoleCodePageBefore = 0;

bool isConsole (DWORD stream)
{
    DWORD mode = 0;
    return ::GetConsoleMode (::GetStdHandle (stream), &mode) != 0;
}
} // namespace

void ConsoleProgram::showUtf8InConsole()
{
    // The code page belongs to the console, not to this program: it would
    // stay UTF-8 for whatever runs in the console next.
    if ((! isConsole (STD_OUTPUT_HANDLE) && ! isConsole (STD_ERROR_HANDLE)) || ::GetConsoleOutputCP() == CP_UTF8)
        return;

    consoleCodePageBefore = ::GetConsoleOutputCP();

    if (::SetConsoleOutputCP (CP_UTF8))
        std::atexit ([]
                     {
                         std::fflush (stdout);
                         std::fflush (stderr);
                         ::SetConsoleOutputCP (consoleCodePageBefore); });
}

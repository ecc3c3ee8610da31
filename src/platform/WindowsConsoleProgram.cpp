#include "ConsoleProgram.h"

#include <windows.h>

#include <cstdio>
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

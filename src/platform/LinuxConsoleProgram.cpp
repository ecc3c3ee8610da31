#include "ConsoleProgram.h"

juce::StringArray ConsoleProgram::arguments (int argc, char* argv[])
{
    juce::StringArray result;

    for (int i = 1; i < argc; ++i)
        result.add (juce::String::fromUTF8 (argv[i]));

    return result;
}

void ConsoleProgram::useBinaryStandardStreams()
{
    // Linux streams never translate line ends.
}

void ConsoleProgram::showUtf8InConsole()
{
    // Linux terminals take UTF-8 as it is.
}

#include "ConsoleProgram.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <shellapi.h>
#include <streambuf>
#include <string>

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
/** Writes to a console as wide text, a line (or whatever a flush asks for)
    at a time. Through the console's code page the UTF-8 bytes would show as
    other characters ("Sons ├⌐t├⌐"), and the console takes a character cut
    across two writes for two broken ones, whatever its code page.
*/
class WideConsoleBuffer final : public std::streambuf
{
public:
    explicit WideConsoleBuffer (HANDLE consoleHandle)
        : console (consoleHandle)
    {
    }

protected:
    int_type overflow (int_type c) override
    {
        if (c == traits_type::eof())
            return traits_type::not_eof (c);

        pending.push_back ((char) c);

        if (c == '\n')
            writeWholeCharacters();

        return c;
    }

    std::streamsize xsputn (const char* text, std::streamsize count) override
    {
        pending.append (text, (size_t) count);

        if (pending.find ('\n') != std::string::npos)
            writeWholeCharacters();

        return count;
    }

    int sync() override
    {
        writeWholeCharacters();
        return 0;
    }

private:
    /** Writes what is pending but the start of a character whose other bytes are still to come. */
    void writeWholeCharacters()
    {
        auto whole = pending.size();

        for (size_t back = 1; back <= 3 && back <= pending.size(); ++back)
        {
            const auto byte = (unsigned char) pending[pending.size() - back];

            if ((byte & 0xc0) == 0x80)
                continue; // a continuation byte: look further back for its lead

            const auto length = byte >= 0xf0 ? 4u : byte >= 0xe0 ? 3u
                                                : byte >= 0xc0   ? 2u
                                                                 : 1u;

            if (length > back)
                whole = pending.size() - back;

            break;
        }

        if (whole == 0)
            return;

        const auto wide = juce::String::fromUTF8 (pending.data(), (int) whole);
        const auto* characters = wide.toWideCharPointer();
        DWORD written = 0;
        ::WriteConsoleW (console, characters, (DWORD) std::wcslen (characters), &written, nullptr);
        pending.erase (0, whole);
    }

    HANDLE console;
    std::string pending;
};

void writeWideTo (std::ostream& stream, DWORD which)
{
    const auto handle = ::GetStdHandle (which);
    DWORD mode = 0;

    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || ::GetConsoleMode (handle, &mode) == 0)
        return; // a file or a pipe: its bytes stay as they are

    stream.flush();

    // Lives to the end of the process: the standard streams flush into it
    // after main has returned.
    stream.rdbuf (new WideConsoleBuffer (handle));
}
} // namespace

void ConsoleProgram::showUtf8InConsole()
{
    writeWideTo (std::cout, STD_OUTPUT_HANDLE);
    writeWideTo (std::cerr, STD_ERROR_HANDLE);
}

/*
 * Turns a Windows error number into the system's own message text, with the number itself as a
 * fallback.
 */
#include "WindowsSystemMessage.h"

#include <windows.h>

juce::String windowsSystemMessage (unsigned long error)
{
    wchar_t* text = nullptr;
    ::FormatMessageW (FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                      nullptr,
                      (DWORD) error,
                      0,
                      reinterpret_cast<wchar_t*> (&text),
                      0,
                      nullptr);
    // The system allocates the text; a failed lookup leaves it null, which reads as empty, and
    // trim drops the line break that system messages end with.
    const auto message = juce::String (text != nullptr ? text : L"").trim();
    ::LocalFree (text);
    // A failed lookup or a blank message falls back to the number in decimal.
    return message.isNotEmpty() ? message : "Windows error " + juce::String ((juce::int64) error);
}

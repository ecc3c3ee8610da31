#pragma once

#include <juce_core/juce_core.h>

/** Text from bytes that claim to be UTF-8 but may not be: every byte that
    does not belong to a well-formed sequence (stray continuation bytes,
    overlong forms, surrogates, values past U+10FFFF, cut sequences) becomes
    "?". The result always writes back as valid UTF-8.
*/
juce::String stringFromUntrustedUtf8 (const char* bytes, size_t length, int* replacedBytes = nullptr);

/** The same for a zero-terminated text. */
juce::String stringFromUntrustedUtf8 (const char* text, int* replacedBytes = nullptr);

/** The name of a file (the part of a path after its last separator) as text
    a user can read. The framework keeps a path's bytes as the file system
    gave them, which need not be UTF-8, and reads such a name wrongly: this
    goes by the bytes. Bytes that are not UTF-8 and control characters become
    "?"; the name is never cut.
*/
juce::String textOfFileName (const juce::String& pathOrName);

/** The same without its extension (from the last '.', if any). */
juce::String textOfFileNameWithoutExtension (const juce::String& pathOrName);

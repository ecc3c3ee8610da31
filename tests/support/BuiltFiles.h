#pragma once

#include <juce_core/juce_core.h>

/** A file the build made for the tests. The Linux build names them by full
    path; the Windows test program finds them beside itself, wherever its
    folder was copied.
*/
inline juce::File builtFile (const char* path)
{
    const auto text = juce::String::fromUTF8 (path);

    if (juce::File::isAbsolutePath (text))
        return juce::File (text);

    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile (text);
}

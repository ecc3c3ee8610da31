#pragma once

#include "platform/DeviceFileNames.h"

#include <juce_core/juce_core.h>

/** The names of the libraries the editor knows before any user made one. */
namespace LibraryNames
{
/** The factory libraries in the resource folder, in the order the
    library manager lists them; read-only.
*/
constexpr const char* editorFactory = "EDITOR FACTORY";
constexpr const char* instrumentFactory = "VANDORIUM FACTORY";
constexpr const char* factories[] = { editorFactory, instrumentFactory };

/** The row of the library manager that shows every library's presets. */
constexpr const char* all = "ALL";

/** The names no user library can take, in any capitals. */
constexpr const char* reserved[] = { all, editorFactory, instrumentFactory };

/** The user library a first start makes from the editor's factory library,
    and the one that stands in when the current library is gone.
*/
constexpr const char* defaultLibrary = "DEFAULT";

/** Why a library file of that name could not be copied to every system the
    editor runs on, or empty. Windows keeps the device names CON, PRN, AUX,
    NUL, COM1 to COM9 and LPT1 to LPT9 (in any case, with any extension) and
    drops a dot or a space at the end of a name. The same rule holds on every
    system, so a library made on one can always go to another.
*/
inline juce::String unportableReason (const juce::String& name)
{
    if (const auto device = DeviceFileNames::windowsDeviceOf (name); device.isNotEmpty())
        return "'" + name + "' can't be a library name: Windows keeps " + device + " for a device, so Windows could not store the library's file.";

    if (name.endsWithChar ('.') || name.endsWithChar (' '))
        return "A library name can't end with '" + name.getLastCharacters (1) + "': Windows drops it from a file name, so Windows could not store the library's file under that name.";

    return {};
}

/** Why a name cannot stand beside a library whose name differs from it
    only in capitals ("default" beside "DEFAULT"): Windows takes the two for
    one file name. Such files made before the rule still load.
*/
inline juce::String caseTwinReason (const juce::String& name, const juce::String& twin)
{
    return "'" + name + "' can't be a library name beside '" + twin + "': Windows takes names that differ only in capitals for the same name, so Windows could not keep both libraries' files.";
}

/** The same name made storable everywhere, for a name taken from a file:
    "_" after a device name, and a dot or space at the end made "_".
*/
inline juce::String portableName (juce::String name)
{
    while (name.endsWithChar ('.') || name.endsWithChar (' '))
        name = name.dropLastCharacters (1) + "_";

    if (unportableReason (name).isNotEmpty())
        name = name.upToFirstOccurrenceOf (".", false, false) + "_" + name.fromFirstOccurrenceOf (".", true, false);

    return name;
}
} // namespace LibraryNames

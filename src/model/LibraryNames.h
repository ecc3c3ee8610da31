#pragma once

/** The names of the libraries the editor knows before any user made one. */
namespace LibraryNames
{
/** The factory libraries in the resource folder, in the order the
    library manager lists them; read-only.
*/
constexpr const char* editorFactory = "EDITOR FACTORY";
constexpr const char* instrumentFactory = "VANDORIUM FACTORY";
constexpr const char* factories[] = { editorFactory, instrumentFactory };

/** The user library a first start makes from the editor's factory library,
    and the one that stands in when the current library is gone.
*/
constexpr const char* defaultLibrary = "DEFAULT";
} // namespace LibraryNames

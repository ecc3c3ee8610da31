# The libraries the Windows build links, built for the cross compiler by
# scripts/build-windows into VANDORIUM_WINDOWS_DEPS (libpng, libjpeg-turbo,
# pugixml's source) or from Debian's mingw-w64 packages (zlib).
set (VANDORIUM_WINDOWS_DEPS "$ENV{VANDORIUM_WINDOWS_DEPS}" CACHE PATH "The image libraries and pugixml built for Windows")

if (NOT EXISTS "${VANDORIUM_WINDOWS_DEPS}/lib/libpng.a")
    message (FATAL_ERROR "VANDORIUM_WINDOWS_DEPS must name the libraries built for Windows (scripts/build-windows makes them)")
endif()

# The system libraries the framework's modules ask for on Windows.
target_link_libraries (vandorium_juce_core PUBLIC
    "/usr/x86_64-w64-mingw32/lib/libz.a"
    uuid wsock32 wininet version ole32 ws2_32 oleaut32 imm32 comdlg32 shlwapi rpcrt4 winmm)

target_include_directories (vandorium_juce_gui SYSTEM PRIVATE "${VANDORIUM_WINDOWS_DEPS}/include")
target_link_libraries (vandorium_juce_gui PUBLIC vandorium_juce_core
    "${VANDORIUM_WINDOWS_DEPS}/lib/libpng.a" "${VANDORIUM_WINDOWS_DEPS}/lib/libjpeg.a" "/usr/x86_64-w64-mingw32/lib/libz.a" dxgi)

add_library (vandorium_pugixml STATIC "${VANDORIUM_WINDOWS_DEPS}/pugixml/pugixml.cpp")
target_include_directories (vandorium_pugixml SYSTEM PUBLIC "${VANDORIUM_WINDOWS_DEPS}/pugixml")
add_library (pugixml::pugixml ALIAS vandorium_pugixml)

# One executable each, with no DLL beside it: the C and C++ runtimes and
# the thread library are linked in.
add_link_options (-static -static-libgcc -static-libstdc++)

# The framework's window code asks DXGI for the display adapters without
# checking that it got a factory: where DXGI has none to give (seen under
# Wine on a virtual display as the desktop starts), the editor crashed at
# start-up. The Windows build compiles a copy of the module with the check.
get_target_property (VANDORIUM_GUI_SOURCES vandorium_juce_gui SOURCES)
list (FILTER VANDORIUM_GUI_SOURCES INCLUDE REGEX "/juce_gui_basics/juce_gui_basics\\.cpp$")
get_filename_component (VANDORIUM_GUI_MODULE "${VANDORIUM_GUI_SOURCES}" DIRECTORY)
set (VANDORIUM_PATCHED_GUI "${CMAKE_BINARY_DIR}/patched-framework/juce_gui_basics")
file (COPY "${VANDORIUM_GUI_MODULE}/" DESTINATION "${VANDORIUM_PATCHED_GUI}")

file (READ "${VANDORIUM_GUI_MODULE}/native/juce_win32_Windowing.cpp" VANDORIUM_WINDOWING)
set (VANDORIUM_UNCHECKED "        UINT i = 0;
        ComSmartPtr<IDXGIAdapter> adapter;

        while (factory->EnumAdapters (i, adapter.resetAndGetPointerAddress()) != DXGI_ERROR_NOT_FOUND)")
set (VANDORIUM_CHECKED "        UINT i = 0;
        ComSmartPtr<IDXGIAdapter> adapter;

        while (factory != nullptr && factory->EnumAdapters (i, adapter.resetAndGetPointerAddress()) == S_OK)")
string (REPLACE "${VANDORIUM_UNCHECKED}" "${VANDORIUM_CHECKED}" VANDORIUM_PATCHED_WINDOWING "${VANDORIUM_WINDOWING}")

if (VANDORIUM_PATCHED_WINDOWING STREQUAL VANDORIUM_WINDOWING)
    message (FATAL_ERROR "The framework's DXGI adapter loop has changed: look again at cmake/windows/WindowsDependencies.cmake")
endif()

file (WRITE "${VANDORIUM_PATCHED_GUI}/native/juce_win32_Windowing.cpp" "${VANDORIUM_PATCHED_WINDOWING}")

get_target_property (VANDORIUM_GUI_SOURCES vandorium_juce_gui SOURCES)
list (TRANSFORM VANDORIUM_GUI_SOURCES REPLACE ".*/juce_gui_basics/juce_gui_basics\\.cpp$" "${VANDORIUM_PATCHED_GUI}/juce_gui_basics.cpp")
set_property (TARGET vandorium_juce_gui PROPERTY SOURCES ${VANDORIUM_GUI_SOURCES})

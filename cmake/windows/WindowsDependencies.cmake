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

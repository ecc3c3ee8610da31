# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (POSIX threads,
# which the C++ standard library's threads need).
set (CMAKE_SYSTEM_NAME Windows)
set (CMAKE_SYSTEM_PROCESSOR x86_64)

set (VANDORIUM_MINGW_PREFIX x86_64-w64-mingw32)
set (CMAKE_C_COMPILER ${VANDORIUM_MINGW_PREFIX}-gcc-posix)
set (CMAKE_CXX_COMPILER ${VANDORIUM_MINGW_PREFIX}-g++-posix)
set (CMAKE_RC_COMPILER ${VANDORIUM_MINGW_PREFIX}-windres)

# The cross compiler's own root, and the image libraries built for it.
set (CMAKE_FIND_ROOT_PATH /usr/${VANDORIUM_MINGW_PREFIX} $ENV{VANDORIUM_WINDOWS_DEPS})
set (CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set (CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set (CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The framework's CMake package and its helper program are the build host's.
set (CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

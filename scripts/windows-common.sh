# Shared by the scripts that build, test and package the Windows programs.
# Source it after common.sh.

WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev
    wine wine64 nsis zip unzip xvfb xauth openbox xdotool imagemagick
)

WINDOWS_BUILD="$PROJECT_ROOT/build/windows"
WINDOWS_DEPS="$PROJECT_ROOT/build/windows-deps"
export VANDORIUM_WINDOWS_DEPS="$WINDOWS_DEPS/prefix"
MINGW=x86_64-w64-mingw32

# Wine keeps its own "C:" drive; one of the project's own, never the user's.
export WINEPREFIX="$PROJECT_ROOT/build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Debian's source packages need a deb-src entry; added once, for Debian's own archive.
ensure_debian_sources ()
{
    local list=/etc/apt/sources.list.d/vandorium-deb-src.sources

    if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
        return 0
    fi

    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' | $sudo tee "$list" >/dev/null
    $sudo apt-get update -qq >/dev/null
}

# libpng, libjpeg-turbo and pugixml from Debian's source packages, built
# static for the cross compiler into build/windows-deps/prefix (Debian's
# framework has its bundled copies removed; Debian has no Windows builds).
build_windows_deps ()
{
    local stamp="$WINDOWS_DEPS/done.stamp"
    [ -f "$stamp" ] && return 0

    ensure_debian_sources
    rm -rf "$WINDOWS_DEPS"
    mkdir -p "$WINDOWS_DEPS/src" "$VANDORIUM_WINDOWS_DEPS"
    (cd "$WINDOWS_DEPS/src" && apt-get source -qq libpng1.6 libjpeg-turbo pugixml >/dev/null 2>&1)

    local toolchain="$PROJECT_ROOT/cmake/windows/mingw-w64-x86_64.cmake"
    local png jpeg pugi
    png="$(find "$WINDOWS_DEPS/src" -maxdepth 1 -type d -name 'libpng1.6-*' | head -1)"
    jpeg="$(find "$WINDOWS_DEPS/src" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -1)"
    pugi="$(find "$WINDOWS_DEPS/src" -maxdepth 1 -type d -name 'pugixml-*' | head -1)"

    echo "Building libpng for Windows"
    cmake -S "$png" -B "$WINDOWS_DEPS/build-png" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$VANDORIUM_WINDOWS_DEPS" -Wno-dev \
        -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON \
        -DZLIB_INCLUDE_DIR="/usr/$MINGW/include" -DZLIB_LIBRARY="/usr/$MINGW/lib/libz.a" >/dev/null
    cmake --build "$WINDOWS_DEPS/build-png" --target install >/dev/null

    echo "Building libjpeg-turbo for Windows"
    cmake -S "$jpeg" -B "$WINDOWS_DEPS/build-jpeg" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$VANDORIUM_WINDOWS_DEPS" -Wno-dev \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF >/dev/null
    cmake --build "$WINDOWS_DEPS/build-jpeg" --target install >/dev/null
    # The framework's loader asks for the library's internals (JPEG_INTERNALS).
    cp "$jpeg/jpegint.h" "$VANDORIUM_WINDOWS_DEPS/include/"
    # The framework includes the library inside a namespace of its own, after
    # <windows.h> has defined "boolean" outside it: the library's own
    # definition (the same type) must be made there too.
    sed -i 's|^#ifndef __RPCNDR_H__ .*|#if 1 /* always: see scripts/windows-common.sh */|' "$VANDORIUM_WINDOWS_DEPS/include/jconfig.h"

    # pugixml is compiled into the build from its source.
    mkdir -p "$VANDORIUM_WINDOWS_DEPS/pugixml"
    cp "$pugi/src/pugixml.cpp" "$pugi/src/pugixml.hpp" "$pugi/src/pugiconfig.hpp" "$VANDORIUM_WINDOWS_DEPS/pugixml/"

    touch "$stamp"
}

# windows_configure_and_build TARGET...: the cross build in build/windows.
windows_configure_and_build ()
{
    local juce_dir
    juce_dir="$(dirname "$(find /usr/lib -name JUCEConfig.cmake -path '*JUCE-*' | head -1)")"

    configure_and_build "$WINDOWS_BUILD" \
        -DCMAKE_TOOLCHAIN_FILE="$PROJECT_ROOT/cmake/windows/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DJUCE_DIR="$juce_dir" \
        -DVANDORIUM_HOST_RESOURCES="$PROJECT_ROOT/build/release/bin/Resources" -- "$@"
}

# Wine's first start makes its "C:" drive; done once, quietly.
prepare_wine ()
{
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot --init >/dev/null 2>&1 || true
        wineserver --wait || true
    fi
}

# The Windows test program, the companion against the Linux one, and the
# editor started, synchronised and closed, all under Wine.
run_windows_tests ()
{
    prepare_wine
    local bin="$WINDOWS_BUILD/bin"
    local started=$SECONDS

    echo "== the Windows test program under Wine"
    (cd "$bin" && xvfb-run -a -s "-screen 0 1280x1024x24" wine vandorium-tests.exe "$@")
    echo "   ($((SECONDS - started)) s)"

    echo "== the Windows companion against the Linux one"
    "$PROJECT_ROOT/tests/windows/tool-matches-linux.sh" "$PROJECT_ROOT/build/release/bin/vandorium-tool" "$bin/vandorium-tool.exe" "$PROJECT_ROOT/build/release/bin/Resources"

    echo "== the Windows editor in demo mode under Wine"
    "$PROJECT_ROOT/tests/windows/demo-under-wine.sh" "$bin/Vandorium Editor.exe" "$PROJECT_ROOT/build/release/bin/vandorium-tool" "$bin/Resources" "${VANDORIUM_SCREENSHOTS:-}"
    echo "   (all Windows tests: $((SECONDS - started)) s)"
}

# The Windows setup program and the portable .zip, into build/, from the
# programs scripts/build-windows makes (built here when they are missing).
package_windows ()
{
    ensure_packages "${REQUIRED_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    build_windows_deps
    configure_and_build "$PROJECT_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -- vandorium_resources vandorium_install_stage vandorium-tool
    windows_configure_and_build VandoriumEditor vandorium-tool

    local version
    version="$(sed -nE 's/^project \(VandoriumEditor VERSION ([0-9.]+).*/\1/p' "$PROJECT_ROOT/CMakeLists.txt")"
    local stage="$WINDOWS_BUILD/stage/Vandorium Editor"
    rm -rf "$WINDOWS_BUILD/stage"
    mkdir -p "$stage"

    cp "$WINDOWS_BUILD/bin/Vandorium Editor.exe" "$WINDOWS_BUILD/bin/vandorium-tool.exe" "$stage/"
    "$MINGW-strip" --strip-unneeded "$stage/Vandorium Editor.exe" "$stage/vandorium-tool.exe"
    cp -r "$WINDOWS_BUILD/bin/Resources" "$stage/Resources"
    # Windows' own line ends, for Notepad.
    sed "s/@VERSION@/$version/" "$PROJECT_ROOT/tools/packaging/windows/README.txt" | sed 's/$/\r/' > "$stage/README.txt"

    WINDOWS_SETUP="$PROJECT_ROOT/build/vandorium-editor_${version}_windows-x64-setup.exe"
    WINDOWS_ZIP="$PROJECT_ROOT/build/vandorium-editor_${version}_windows-x64-portable.zip"
    rm -f "$WINDOWS_SETUP" "$WINDOWS_ZIP"

    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$WINDOWS_SETUP" \
        -DICON="$WINDOWS_BUILD/VandoriumEditor_artefacts/JuceLibraryCode/icon.ico" \
        -DSIZE_KB="$(du -sk "$stage" | cut -f1)" \
        "$PROJECT_ROOT/tools/packaging/windows/vandorium-editor.nsi"
    (cd "$WINDOWS_BUILD/stage" && zip -qr -9 "$WINDOWS_ZIP" "Vandorium Editor")

    echo "built: $WINDOWS_SETUP"
    echo "built: $WINDOWS_ZIP"
}

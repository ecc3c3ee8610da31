#!/usr/bin/env bash
# Builds the probe that includes a GUI module the way a file of the GUI-free
# core would, and passes only when the build refuses it with the core's own
# message; then builds the core itself, which must still build.
#   gui-free-check.sh BUILD_DIR
set -uo pipefail
build="$1"

output="$(cmake --build "$build" --target vandorium_gui_free_probe 2>&1)"
status=$?

if [ $status -eq 0 ]; then
    echo "the GUI-free core accepted a GUI include:"
    echo "$output"
    exit 1
fi

if ! grep -q "is a GUI module: the GUI-free core" <<<"$output"; then
    echo "the probe failed, but not on the GUI include:"
    echo "$output"
    exit 1
fi

if ! cmake --build "$build" --target vandorium_session >/dev/null 2>&1; then
    echo "the GUI-free core itself does not build"
    exit 1
fi

echo "the GUI-free core refuses GUI modules"

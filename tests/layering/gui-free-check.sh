#!/usr/bin/env bash
# For each layer of the GUI-free core, builds the probe that includes a GUI
# module the way a file of that layer would, and passes only when the build
# refuses it with the core's own message; then builds the layer itself,
# which must still build.
#   gui-free-check.sh BUILD_DIR
set -uo pipefail
build="$1"
failures=0

for layer in platform model device session; do
    output="$(cmake --build "$build" --target "vandorium_gui_free_probe_$layer" 2>&1)"
    status=$?

    if [ $status -eq 0 ]; then
        echo "the GUI-free $layer layer accepted a GUI include:"
        echo "$output"
        failures=$((failures + 1))
    elif ! grep -q "is a GUI module: the GUI-free core" <<<"$output"; then
        echo "the $layer probe failed, but not on the GUI include:"
        echo "$output"
        failures=$((failures + 1))
    fi

    if ! cmake --build "$build" --target "vandorium_$layer" >/dev/null 2>&1; then
        echo "the GUI-free $layer layer itself does not build"
        failures=$((failures + 1))
    fi
done

if [ "$failures" -gt 0 ]; then
    exit 1
fi

echo "every layer of the GUI-free core refuses GUI modules"

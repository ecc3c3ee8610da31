#!/usr/bin/env bash
# Fails when a source folder includes a folder above it, or when code on the
# message thread runs a modal loop, pumps the message loop or sleeps. (That
# the GUI-free core includes no GUI module is the build's own rule: see the
# test Layering.GuiFreeCoreRefusesGuiModules.)
#   layering-check.sh SRC_DIR
set -euo pipefail
src="$1"

# Each folder may include the folders of its own rank and below.
declare -A rank=([platform]=0 [model]=1 [device]=2 [session]=3 [appearance]=4 [dialogs]=5 [editor]=6 [librarymanager]=7 [app]=8)
failures=0

for folder in "${!rank[@]}"; do
    [ -d "$src/$folder" ] || continue

    while IFS= read -r line; do
        file="${line%%:*}"
        included="$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$line")"

        if [ -n "${rank[$included]+x}" ] && [ "${rank[$included]}" -gt "${rank[$folder]}" ]; then
            echo "upward include: $file includes $included/ (${folder}/ is below ${included}/)"
            failures=$((failures + 1))
        fi
    done < <(grep -rHE '^\s*#\s*include "[a-z]+/' "$src/$folder" || true)
done

# Nothing blocks the message thread: questions answer through callbacks and
# pauses run on timers. Everything in src/ runs on the message thread but the
# files below, whose classes own a thread of their own and may wait on it.
own_threads=(
    device/SimulatedInstrument.h   # the instrument's worker thread, which paces its answers as the hardware does
    device/SimulatedInstrument.cpp # (the same)
    appearance/ResourceLoader.h    # the worker threads that decode the pictures while the window is built
    appearance/ResourceLoader.cpp  # (the same)
)
blocking='\b(runModalLoop|runModal|runDispatchLoopUntil|MessageManager::runDispatchLoop|Thread::sleep|sleep_for|WaitableEvent::wait)\b'

is_own_thread ()
{
    local file
    for file in "${own_threads[@]}"; do
        [ "$1" = "$src/$file" ] && return 0
    done
    return 1
}

# Comments may name the calls; code may not. (A line's code is what comes
# before a "//"; lines that open with a comment are skipped.)
while IFS= read -r line; do
    file="${line%%:*}"
    code="${line#*:*:}"
    code="${code%%//*}"

    if is_own_thread "$file" || grep -qE '^\s*(\*|/\*)' <<<"$code" || ! grep -qE "$blocking" <<<"$code"; then
        continue
    fi

    echo "blocks the message thread: $line"
    failures=$((failures + 1))
done < <(grep -rnE "$blocking" "$src" --include='*.cpp' --include='*.h' || true)

# A WaitableEvent's wait, called on the object rather than by the class's name.
while IFS= read -r file; do
    is_own_thread "$file" && continue

    while IFS= read -r line; do
        code="${line#*:}"
        code="${code%%//*}"

        if grep -qE '^\s*(\*|/\*)' <<<"$code" || ! grep -qE '(\.|->)\s*wait\s*\(' <<<"$code"; then
            continue
        fi

        echo "blocks the message thread: $file:$line"
        failures=$((failures + 1))
    done < <(grep -nE '(\.|->)\s*wait\s*\(' "$file" || true)
done < <(grep -rlE '\bWaitableEvent\b' "$src" --include='*.cpp' --include='*.h' || true)

# An exempted file that no longer exists is an exemption that lets nothing through.
for file in "${own_threads[@]}"; do
    if [ ! -f "$src/$file" ]; then
        echo "layering-check.sh exempts $file, which is not in src/"
        failures=$((failures + 1))
    fi
done

# Every folder of src/ has its rank.
for dir in "$src"/*/; do
    folder="$(basename "$dir")"

    if [ -z "${rank[$folder]+x}" ]; then
        echo "src/$folder/ has no rank in this check"
        failures=$((failures + 1))
    fi
done

if [ "$failures" -gt 0 ]; then
    echo "$failures layering problem(s)"
    exit 1
fi

echo "layering: every include points down or sideways"

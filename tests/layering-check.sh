#!/usr/bin/env bash
# Fails when a source folder includes a folder above it, or when the code
# runs a modal loop or sleeps (everything in src/ runs on the message thread
# unless it owns a thread of its own, and none of those needs to sleep). (That the GUI-free
# core includes no GUI module is the build's own rule: see the test
# Layering.GuiFreeCoreRefusesGuiModules.)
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
# pauses run on timers. (Comments may name the calls; code may not.)
while IFS= read -r line; do
    echo "blocks the message thread: $line"
    failures=$((failures + 1))
done < <(grep -rnE '\b(runModalLoop|runModal|Thread::sleep|MessageManager::runDispatchLoop)\b' "$src" --include='*.cpp' --include='*.h' | grep -vE '^[^:]+:[0-9]+:\s*(//|\*|/\*)' || true)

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

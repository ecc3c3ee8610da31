#!/usr/bin/env bash
# The Windows companion, run under Wine, gives byte for byte what the Linux
# one gives: listings (plain and JSON), bank files written from the factory
# libraries, and a library file written from a bank file.
#   tool-matches-linux.sh LINUX_TOOL WINDOWS_TOOL RESOURCE_FOLDER
set -euo pipefail

linux="$1"
windows="$2"
resources="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

same ()
{
    if ! cmp -s "$1" "$2"; then
        echo "differs: $3"
        failures=$((failures + 1))
    fi
}

for factory in "EDITOR FACTORY" "VANDORIUM FACTORY"; do
    library="$resources/$factory.vandorium"
    "$linux" list "$library" > "$work/linux-list.txt"
    wine "$windows" list "$library" > "$work/windows-list.txt"
    same "$work/linux-list.txt" "$work/windows-list.txt" "list $factory"

    "$linux" list --json "$library" > "$work/linux-list.json"
    wine "$windows" list --json "$library" > "$work/windows-list.json"
    same "$work/linux-list.json" "$work/windows-list.json" "list --json $factory"

    "$linux" to-syx "$library" "$work/linux.syx" > /dev/null
    wine "$windows" to-syx "$library" "$work/windows.syx" > /dev/null
    same "$work/linux.syx" "$work/windows.syx" "to-syx $factory"

    # Back from the bank file: the library file and the listing of the bank
    # (from-syx keeps a library already there, so last round's go first).
    rm -f "$work/linux-bank.vandorium" "$work/windows-bank.vandorium"
    "$linux" from-syx "$work/linux.syx" "$work/linux-bank.vandorium" > /dev/null
    wine "$windows" from-syx "$work/linux.syx" "$work/windows-bank.vandorium" > /dev/null
    same "$work/linux-bank.vandorium" "$work/windows-bank.vandorium" "from-syx $factory"

    "$linux" list "$work/linux.syx" > "$work/linux-bank.txt"
    wine "$windows" list "$work/linux.syx" > "$work/windows-bank.txt"
    same "$work/linux-bank.txt" "$work/windows-bank.txt" "list of the bank file of $factory"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures output(s) of the Windows companion differ from the Linux one"
    exit 1
fi

echo "the Windows companion's output is byte for byte the Linux one's"

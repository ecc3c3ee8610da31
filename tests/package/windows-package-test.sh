#!/usr/bin/env bash
# The Windows setup program under Wine, as a user runs it (silently, as an
# administrator would): the files land in Program Files with the resource
# folder beside the editor, the Start menu has its entry, the desktop its
# shortcut, "Apps and features" its uninstall entry; the installed editor starts, synchronises and closes;
# the uninstaller removes all of that and leaves the user's libraries and
# settings. Then the portable .zip: the programs and resources, unpacked, run.
#   windows-package-test.sh SETUP_EXE PORTABLE_ZIP LINUX_TOOL
set -euo pipefail

setup="$(realpath "$1")"
zip="$(realpath "$2")"
tool="$(realpath "$3")"
here="$(cd "$(dirname "$0")" && pwd)"
failures=0

fail () { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A Wine prefix of its own, so nothing installed earlier counts.
export WINEPREFIX="$(mktemp -d)/wine"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
wineboot --init >/dev/null 2>&1 || true
wineserver --wait

drive="$WINEPREFIX/drive_c"
program="$drive/Program Files/Vandorium Editor"
start_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Vandorium Editor.lnk"
desktop="$drive/users/Public/Desktop/Vandorium Editor.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VandoriumEditor'
user="$(id -un)"
libraries="$drive/users/$user/Documents/Vandorium Editor"
settings="$drive/users/$user/AppData/Roaming/Vandorium Editor"

wine "$setup" /S
wineserver --wait

for file in "Vandorium Editor.exe" vandorium-tool.exe Uninstall.exe README.txt "Resources/EDITOR FACTORY.vandorium" "Resources/Vandorium_Editor_Manual.pdf"; do
    [ -f "$program/$file" ] || fail "not installed: $file"
done
[ -f "$start_menu" ] || fail "no Start menu entry"
[ -f "$desktop" ] || fail "no desktop shortcut"

entry="$(wine reg query "$key" 2>/dev/null | tr -d '\r' || true)"
wineserver --wait
for value in "DisplayName    REG_SZ    Vandorium Editor" "Publisher    REG_SZ    Brax" "UninstallString" "DisplayIcon"; do
    grep -q "$value" <<<"$entry" || fail "the uninstall entry lacks '$value'"
done

# The installed editor as a user starts it: it finds its resources beside it.
"$here/../windows/demo-under-wine.sh" "$program/Vandorium Editor.exe" "$tool" "$program/Resources" || fail "the installed editor did not start, synchronise and close"

# The user's own files, which the uninstaller must leave alone.
mkdir -p "$libraries" "$settings"
cp "$program/Resources/EDITOR FACTORY.vandorium" "$libraries/MINE.vandorium"
echo "<Settings/>" > "$settings/settings.xml"

wine "$program/Uninstall.exe" /S
wineserver --wait
# The uninstaller finishes from a copy of itself: give it a moment.
for i in $(seq 50); do [ -e "$program" ] || break; sleep 0.2; done

[ ! -e "$program" ] || fail "the program folder outlived the uninstaller: $(ls "$program" | tr '\n' ' ')"
[ ! -e "$start_menu" ] || fail "the Start menu entry outlived the uninstaller"
[ ! -e "$desktop" ] || fail "the desktop shortcut outlived the uninstaller"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry outlived the uninstaller"
[ -f "$libraries/MINE.vandorium" ] || fail "the uninstaller removed the user's library"
[ -f "$settings/settings.xml" ] || fail "the uninstaller removed the user's settings"

# The desktop shortcut unticked (a silent install's switch for the box on
# the components page): everything else is installed, the shortcut is not.
wine "$setup" /S /NODESKTOPSHORTCUT
wineserver --wait
[ -f "$program/Vandorium Editor.exe" ] || fail "without the desktop shortcut, the editor was not installed"
[ -f "$start_menu" ] || fail "without the desktop shortcut, no Start menu entry"
[ ! -e "$desktop" ] || fail "the desktop shortcut was unticked, yet installed"
wine "$program/Uninstall.exe" /S
wineserver --wait
for i in $(seq 50); do [ -e "$program" ] || break; sleep 0.2; done

# The portable .zip: one folder with the programs and their resources.
unpacked="$(dirname "$WINEPREFIX")/portable"
mkdir -p "$unpacked"
(cd "$unpacked" && unzip -q "$zip")
for file in "Vandorium Editor.exe" vandorium-tool.exe README.txt "Resources/EDITOR FACTORY.vandorium"; do
    [ -f "$unpacked/Vandorium Editor/$file" ] || fail "not in the .zip: $file"
done
version="$(wine "$unpacked/Vandorium Editor/vandorium-tool.exe" list "$unpacked/Vandorium Editor/Resources/EDITOR FACTORY.vandorium" | head -n 1 | tr -d '\r')"
[ "$version" = "01 GLASS PAD" ] || fail "the unpacked companion does not run ('$version')"

if [ "$failures" -gt 0 ]; then
    echo "$failures Windows package check(s) failed"
    exit 1
fi

echo "the Windows setup program installs, the installed editor runs, the uninstaller keeps the user's files, and the .zip runs"

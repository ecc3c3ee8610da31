#!/usr/bin/env bash
# The Windows editor under Wine, as a user starts it: in demo mode on a
# virtual display with a window manager, the quick start guide (which must
# leave the window manager idle while it stands open) closed with Escape,
# Sync pressed (the bank copy it writes must be the demo instrument's
# factory bank, and the window must show the list it read), a library
# preset dropped on slot 5 and stored (the instrument must hold it), then
# Alt+F4. The editor must end by itself, its demo folder removed.
#   demo-under-wine.sh EDITOR_EXE LINUX_TOOL RESOURCE_FOLDER [SCREENSHOT_FOLDER]
set -euo pipefail

editor="$1"
tool="$2"
resources="$3"
shots="${4:-}"
temp_root="$WINEPREFIX/drive_c/users/$(id -un)/Temp"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    editor="$1"; tool="$2"; resources="$3"; shots="$4"; temp_root="$5"
    openbox >/dev/null 2>&1 &
    wm=$!
    rm -rf "$temp_root"/vandorium-demo-* 2>/dev/null || true

    # A Wine started without this display (its desktop on no display at
    # all) must be gone first, or the window would open there, unseen.
    wineserver --wait

    shot () { [ -z "$shots" ] || import -window root "$shots/$1.png"; }

    # The sum of red, green and blue of one pixel on the screen.
    brightness ()
    {
        import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 \
            | sed -E "s/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/" | awk "{ print \$1 + \$2 + \$3 }"
    }

    (cd "$(dirname "$editor")" && exec wine "$(basename "$editor")" --demo) &
    runner=$!
    # A failed check leaves no editor behind (nor any other program of this Wine prefix).
    trap "kill -0 $runner 2>/dev/null && wineserver -k" EXIT

    window=""
    for i in $(seq 300); do
        window="$(xdotool search --name "^Vandorium Editor\$" 2>/dev/null | head -n 1 || true)"
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -z "$window" ]; then
        shot wine-no-window
        echo "the editor window did not appear; windows on the display:" >&2
        xwininfo -root -tree | grep -E "^ +0x" | grep -v "has no name" >&2 || true
        exit 1
    fi

    # The guide shows first. While it stands open the window manager has
    # nothing to do: the editor repaints what changed, not every window (the
    # box'"'"'s drop shadows) sixty times a second, which kept openbox busy.
    cpu_ticks () { awk "{ print \$14 + \$15 }" "/proc/$wm/stat"; }
    sleep 2
    wm_before="$(cpu_ticks)"
    sleep 2
    wm_busy=$(( ($(cpu_ticks) - wm_before) * 100 / $(getconf CLK_TCK) / 2 ))
    if [ "$wm_busy" -ge 5 ]; then
        shot wine-guide
        echo "with the guide open, openbox used $wm_busy % of a core" >&2
        exit 1
    fi

    # Escape closes it, then the instrument is found.
    shot wine-guide
    xdotool search --name "^Quick Start Guide\$" windowactivate --sync >/dev/null 2>&1 || true
    xdotool key Escape
    sleep 3

    # Sync: the button sits above the instrument list, 385,377 into the window.
    X="$(xwininfo -id "$window" | awk "/Absolute upper-left X/ { print \$4 }")"
    Y="$(xwininfo -id "$window" | awk "/Absolute upper-left Y/ { print \$4 }")"

    # Before Sync the instrument list wears its dark "NOT SYNCHRONISED" band;
    # once the bank is read the window must show the list under it.
    band_before="$(brightness $((X + 315)) $((Y + 578)))"
    xdotool mousemove $((X + 385)) $((Y + 377)) click 1
    cache=""
    for i in $(seq 100); do
        cache="$(ls "$temp_root"/vandorium-demo-*/"application data/Vandorium Editor/devicePresets.syx" 2>/dev/null | head -n 1 || true)"
        [ -n "$cache" ] && break
        sleep 0.1
    done
    sleep 1
    shot wine-synchronised
    if [ -z "$cache" ]; then
        echo "Sync wrote no bank copy" >&2
        exit 1
    fi
    "$tool" list "$cache" > /tmp/vandorium-wine-bank.$$
    "$tool" list "$resources/VANDORIUM FACTORY.vandorium" | head -n 32 > /tmp/vandorium-wine-factory.$$
    if ! cmp -s /tmp/vandorium-wine-bank.$$ /tmp/vandorium-wine-factory.$$; then
        echo "the bank Sync read is not the demo instrument bank" >&2
        diff /tmp/vandorium-wine-bank.$$ /tmp/vandorium-wine-factory.$$ | head >&2 || true
        exit 1
    fi
    rm -f /tmp/vandorium-wine-bank.$$ /tmp/vandorium-wine-factory.$$
    band_after="$(brightness $((X + 315)) $((Y + 578)))"
    if [ "$band_before" -ge 300 ] || [ "$band_after" -lt 400 ]; then
        echo "the window did not show the bank it read (brightness where the band was: $band_before, then $band_after)" >&2
        exit 1
    fi

    # A library preset dragged onto an instrument slot, YES with Return: the
    # instrument must hold it (Sync again reads its bank back; the copy the
    # editor keeps of it is rewritten from what the instrument sent).
    xdotool mousemove $((X + 112)) $((Y + 681)) mousedown 1
    for step in $(seq 1 10); do
        xdotool mousemove $((X + 112 + step * 19)) $((Y + 681 - step * 20))
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
    sleep 1.5
    shot wine-drop-question
    xdotool key Return
    sleep 3
    before="$(stat -c %.9Y "$cache")"
    xdotool mousemove $((X + 385)) $((Y + 377)) click 1
    for i in $(seq 100); do
        [ "$(stat -c %.9Y "$cache")" != "$before" ] && break
        sleep 0.1
    done
    sleep 2
    shot wine-stored
    slot="$("$tool" list "$cache" | sed -n 5p)"
    if [ "$slot" != "05 SOFT FLUTE" ]; then
        echo "the instrument holds \"$slot\" in slot 5 after the drop, not \"05 SOFT FLUTE\"" >&2
        exit 1
    fi

    # Closed as a user closes it, with Alt+F4 to the window manager (Wine may
    # have made the window anew meanwhile: it is looked up again).
    window="$(xdotool search --name "^Vandorium Editor\$" | head -n 1)"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 0.5
    xdotool key alt+F4
    for i in $(seq 150); do
        kill -0 "$runner" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$runner" 2>/dev/null; then
        echo "the editor did not quit after its window was closed" >&2
        exit 1
    fi
    wait "$runner"
    if ls -d "$temp_root"/vandorium-demo-* >/dev/null 2>&1; then
        echo "the demo folder outlived the editor" >&2
        exit 1
    fi
    echo "the Windows editor started in demo mode, synchronised, stored a dropped preset on the instrument and closed cleanly"
' _ "$editor" "$tool" "$resources" "$shots" "$temp_root"

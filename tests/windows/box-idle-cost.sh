#!/usr/bin/env bash
# What a box left open in the Windows editor costs, under Wine on a virtual
# display with a window manager (openbox): the editor starts in demo mode,
# its quick start guide stays open for a while, then (the guide closed and
# 10 s with no box) the "Save preset" prompt does. For each, the CPU time openbox, the X server and
# the editor used, in percent of one core, and openbox's memory. Prints
# figures only; nothing is judged.
#   box-idle-cost.sh EDITOR_EXE [SECONDS_PER_BOX] [SCREENSHOT_FOLDER]
set -euo pipefail

editor="$(realpath "$1")"
seconds="${2:-30}"
shots="${3:-}"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    editor="$1"; seconds="$2"; shots="$3"
    openbox >/dev/null 2>&1 &
    wm=$!
    xserver="$(pgrep -f "^Xvfb $DISPLAY( |\$)" | head -n 1)"
    wineserver --wait

    shot () { [ -z "$shots" ] || import -window root "$shots/$1.png"; }
    ticks () { [ -r "/proc/$1/stat" ] && awk "{ print \$14 + \$15 }" "/proc/$1/stat" || echo 0; }
    rss_mb () { awk "/^VmRSS/ { printf \"%.0f\", \$2 / 1024 }" "/proc/$1/status"; }

    (cd "$(dirname "$editor")" && exec wine "$(basename "$editor")" --demo) &
    runner=$!
    trap "kill -0 $runner 2>/dev/null && wineserver -k" EXIT

    window=""
    for i in $(seq 300); do
        window="$(xdotool search --name "^Vandorium Editor\$" 2>/dev/null | head -n 1 || true)"
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the editor window did not appear" >&2; exit 1; }
    # The editor of this Wine prefix (other editors may run beside it).
    program=""
    for p in $(pgrep -f "Vandorium Editor.exe"); do
        tr "\0" "\n" < "/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && program="$p"
    done
    hz="$(getconf CLK_TCK)"

    measure ()
    {
        local wm0 x0 e0 wm1 x1 e1 seconds="${2:-$seconds}"
        wm0="$(ticks $wm)"; x0="$(ticks $xserver)"; e0="$(ticks ${program:-0})"
        sleep "$seconds"
        wm1="$(ticks $wm)"; x1="$(ticks $xserver)"; e1="$(ticks ${program:-0})"
        awk -v what="$1" -v s="$seconds" -v hz="$hz" -v wm=$((wm1 - wm0)) -v x=$((x1 - x0)) -v e=$((e1 - e0)) -v rss="$(rss_mb $wm)" \
            "BEGIN { printf \"%-28s openbox %5.1f %%  X server %5.1f %%  editor %5.1f %%  openbox memory %s MB  (%d s)\n\", what, 100 * wm / hz / s, 100 * x / hz / s, 100 * e / hz / s, rss, s }"
    }

    sleep 4
    shot cost-guide
    measure "quick start guide open"

    xdotool search --name "^Quick Start Guide\$" windowactivate --sync >/dev/null 2>&1 || true
    xdotool key Escape
    sleep 3
    measure "no box open" 10

    # "SAVE" sits 68,334 into the window (under the menu bar); its prompt
    # stays until answered.
    X="$(xwininfo -id "$window" | awk "/Absolute upper-left X/ { print \$4 }")"
    Y="$(xwininfo -id "$window" | awk "/Absolute upper-left Y/ { print \$4 }")"
    xdotool mousemove $((X + 68)) $((Y + 334)) click 1
    sleep 3
    shot cost-prompt
    measure "save prompt open"

    # The editor still answers: Escape closes the prompt, Alt+F4 the editor.
    xdotool key Escape
    sleep 1
    xdotool search --name "^Vandorium Editor\$" windowactivate --sync >/dev/null 2>&1 || true
    xdotool key alt+F4
    for i in $(seq 150); do
        kill -0 "$runner" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$runner" 2>/dev/null && echo "the editor did not quit after Alt+F4" >&2 && exit 1
    echo "the editor answered and quit"
' _ "$editor" "$seconds" "$shots"

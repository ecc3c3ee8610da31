#!/usr/bin/env bash
# On a desktop with a window manager: starts the editor in demo mode, closes
# the quick start guide with Escape (after which the framework once took the
# editor for a background program and closed the next list as it opened),
# then clicks the four list boxes of the basic view in turn, 50 times, each
# time choosing an item with the keyboard. Every click must
# open its list, and the list must stay open until the choice.
#   list-clicks-test.sh EDITOR [--busy] [--slow-clicks]   (run under run-under-desktop.sh)
# --busy: every core runs a busy loop meanwhile, as when other programs load
# the computer (the lists then open late, and a list that took the release of
# its own click for a choice closed at once).
# --slow-clicks: the button is held 0.05, 0.15 or 0.3 s in turn (a quick
# click otherwise).
set -euo pipefail
editor="$1"
shift
busy="" slow=""
for option in "$@"; do
    case "$option" in
        --busy) busy="--busy" ;;
        --slow-clicks) slow="--slow-clicks" ;;
        *) echo "list-clicks-test.sh: unknown option '$option'" >&2; exit 64 ;;
    esac
done

loads=()
stop_load () { [ ${#loads[@]} -eq 0 ] || kill "${loads[@]}" 2>/dev/null || true; }

"$editor" --demo &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; stop_load' EXIT

xdotool search --sync --name "Quick Start Guide" >/dev/null
sleep 1
xdotool key Escape

# The main window alone again; then a person's moment to move the mouse.
for i in $(seq 50); do
    xdotool search --name "Quick Start Guide" >/dev/null 2>&1 || break
    sleep 0.1
done
sleep 0.3

main="$(xdotool search --name "^Vandorium Editor$" | head -1)"
X="$(xwininfo -id "$main" | awk '/Absolute upper-left X/ { print $4 }')"
Y="$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ { print $4 }')"

if [ "$busy" = "--busy" ]; then
    for core in $(seq "$(nproc)"); do
        bash -c 'while :; do :; done' &
        loads+=($!)
    done
fi

# The lists' middles in the window's content at scale 1, below the 24-pixel menu bar.
lists=("520 224" "520 369" "520 518" "520 669")
# How long the button stays down, in seconds: a quick click to a slow one.
holds=(0.012)
[ -n "$slow" ] && holds=(0.05 0.15 0.3)
popups () { xwininfo -root -children | grep -c '^\s*0x'; }
milliseconds () { date +%s%3N; }

base="$(popups)"
late=0 nothing=0 closed=0

for round in $(seq 50); do
    read -r x y <<<"${lists[$(( (round - 1) % 4 ))]}"
    hold="${holds[$(( (round - 1) % ${#holds[@]} ))]}"
    xdotool mousemove $((X + x)) $((Y + y)) mousedown 1 sleep "$hold" mouseup 1
    released="$(milliseconds)"

    # Up to 3 s for the list; after 0.5 s it counts as late.
    opened=-1
    while [ $(( $(milliseconds) - released )) -lt 3000 ]; do
        if [ "$(popups)" -gt "$base" ]; then
            opened=$(( $(milliseconds) - released ))
            break
        fi
        sleep 0.02
    done

    if [ $opened -lt 0 ]; then
        kill -0 "$pid" 2>/dev/null || { echo "the editor ended"; exit 1; }
        echo "click $round on the list at $x,$y (held ${hold} s) opened nothing"
        nothing=$((nothing + 1))
        continue
    fi

    [ $opened -gt 500 ] && echo "click $round on the list at $x,$y opened it late, after $opened ms" && late=$((late + 1))

    # It stays open until the user chooses.
    sleep 0.4
    if [ "$(popups)" -le "$base" ]; then
        echo "click $round on the list at $x,$y (held ${hold} s): the list closed by itself"
        closed=$((closed + 1))
        continue
    fi

    xdotool key Down Return

    for i in $(seq 20); do
        [ "$(popups)" -le "$base" ] && break
        sleep 0.05
    done

    # At a person's pace: the next click comes a moment after the choice.
    sleep 0.15
done

stop_load
echo "of 50 clicks: $((50 - nothing - closed)) opened their list ($late of them late, after 0.5 s)," \
     "$closed lists closed by themselves, $nothing clicks opened nothing"
[ $((nothing + closed)) -eq 0 ]

#!/usr/bin/env bash
# On a desktop with a window manager: starts the editor in demo mode, closes
# the quick start guide with Escape (after which the framework once took the
# editor for a background program and closed the next list as it opened),
# then clicks the four list boxes of the basic view in turn, 50 times, each
# time choosing an item with the keyboard. Every click must open its list.
#   list-clicks-test.sh EDITOR   (run under run-under-desktop.sh)
set -euo pipefail
editor="$1"

"$editor" --demo &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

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

# The lists' middles in the window's content at scale 1, below the 24-pixel menu bar.
lists=("520 224" "520 369" "520 518" "520 669")
popups () { xwininfo -root -children | grep -c '^\s*0x'; }

base="$(popups)"
missed=0

for round in $(seq 50); do
    read -r x y <<<"${lists[$(( (round - 1) % 4 ))]}"
    xdotool mousemove $((X + x)) $((Y + y)) click 1

    opened=0
    for i in $(seq 20); do
        if [ "$(popups)" -gt "$base" ]; then
            opened=1
            break
        fi
        sleep 0.05
    done

    if [ $opened -eq 0 ]; then
        echo "click $round on the list at $x,$y opened nothing"
        missed=$((missed + 1))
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

if [ $missed -gt 0 ]; then
    echo "$missed of 50 clicks opened no list"
    exit 1
fi

echo "50 of 50 clicks opened their list"

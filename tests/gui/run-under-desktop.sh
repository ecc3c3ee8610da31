#!/usr/bin/env bash
# Runs a program on a virtual display with a window manager (openbox), as a
# user's desktop would: windows get their frames, the keyboard focus and
# their placement from the window manager, not from the program alone.
#   run-under-desktop.sh WIDTHxHEIGHT PROGRAM [ARGS...]
set -euo pipefail
size="$1"
shift

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"

xvfb-run -a -s "-screen 0 ${size}x24 -noreset" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    # The window manager owns the screen before the first window appears.
    for i in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    status=0
    "$@" || status=$?
    kill "$wm" 2>/dev/null || true
    exit $status
' _ "$@"

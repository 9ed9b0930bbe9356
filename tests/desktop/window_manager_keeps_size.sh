#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the calculator under a real window manager (xfwm4, which makes any
# window fullscreen when asked) and asks for its window to be made fullscreen
# and maximized, as a desktop's keys or a pager do: the window must keep its
# one size and not stay in either state.
# Usage: window_manager_keeps_size.sh program
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/xsession.sh"
need_tools Xvfb xdotool xprop xwininfo wmctrl xfwm4 dbus-run-session

fail() {
    echo "$*"
    exit 1
}

size_of() {
    xwininfo -id "$1" | awk '/Width:/ { width = $2 } /Height:/ { height = $2 } END { print width "x" height }'
}

start_xserver
start_xfwm4

start_program "$program"
window=$(find_window Resistor)
size=$(size_of "$window")
echo "the window is $size"

for state in fullscreen maximized_vert,maximized_horz; do
    wmctrl -i -r "$window" -b add,"$state"
    # The window manager may apply the state for a moment, within a second
    # of the request; the window then takes its own size back and leaves it.
    for _ in $(seq 10); do
        [[ $(size_of "$window") != "$size" || $(xprop -id "$window" _NET_WM_STATE) == *_NET_WM_STATE_* ]] && break
        sleep 0.1
    done
    for _ in $(seq $((patience * 10))); do
        shown=$(size_of "$window")
        states=$(xprop -id "$window" _NET_WM_STATE)
        [[ $shown == "$size" && $states != *FULLSCREEN* && $states != *MAXIMIZED* ]] && break
        sleep 0.1
    done
    [[ $shown == "$size" ]] || fail "asked for $state, the window became $shown"
    [[ $states != *FULLSCREEN* && $states != *MAXIMIZED* ]] || fail "asked for $state, the window stays $states"
    echo "asked for $state, the window stays $shown in no such state"
done

close_from_menu
wait_exit
[[ $status == 0 ]] || { echo "exit code $status"; cat "$workdir/stderr"; exit 1; }

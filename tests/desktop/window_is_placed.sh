#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the calculator under a real window manager (openbox or xfwm4) with
# each setting given, a scale or a font resolution that grows the window as it
# starts: the framed window lies whole on the screen, its title bar among it,
# where the window manager places a plain window of the same size, unless
# that one would not lie whole on the screen. A window that fills its screen
# keeps room for a frame of 6 px a side and 32 px on top until the window
# manager names its own, and is fitted again then: it may stand as far from
# there as half that room, or the frame's own thickness.
# Usage: window_is_placed.sh program plain-window openbox|xfwm4 screen-size setting...
#   window_is_placed.sh resistor plain_window openbox 1280x1024 QT_SCALE_FACTOR=1.25
set -euo pipefail
program=$1 plain=$2 manager=$3 size=$4
shift 4
screen_width=${size%x*} screen_height=${size#*x}
source "$(dirname "$0")/../support/xsession.sh"
need_tools Xvfb xdotool xprop xwininfo wmctrl "$manager"
[[ $manager == openbox ]] || need_tools dbus-run-session

whole() { # x y width height
    (($1 >= 0 && $2 >= 0 && $1 + $3 <= screen_width && $2 + $4 <= screen_height))
}

start_xserver "$size"
if [[ $manager == openbox ]]; then
    start_openbox
else
    start_xfwm4
fi

failures=0
for setting in "$@"; do
    start_program env QT_QPA_PLATFORM=xcb "$setting" "$program"
    window=$(find_window Resistor)
    read -r x y width height client_width client_height across down < <(framed_and_still "$window")
    kill "$pid"
    wait "$pid" 2>/dev/null || true

    start_program env QT_QPA_PLATFORM=xcb "$plain" "$client_width" "$client_height"
    read -r px py pwidth pheight _ < <(framed_and_still "$(find_window Plain)")
    kill "$pid"
    wait "$pid" 2>/dev/null || true

    # Half the room kept for a frame, or the frame's own thickness.
    ((across >= 6)) || across=6
    ((down >= 19)) || down=19
    echo "$setting on $size under $manager: the framed window is ${width}x$height at $x,$y;" \
        "a plain one of its size ${pwidth}x$pheight at $px,$py"
    if ! whole "$x" "$y" "$width" "$height"; then
        echo "  the window lies off the screen"
        failures=$((failures + 1))
    elif whole "$px" "$py" "$pwidth" "$pheight" &&
        ((x < px - across || x > px + across || y < py - down || y > py + down)); then
        echo "  the window is not where the window manager places a window of its size"
        failures=$((failures + 1))
    fi
done
((failures == 0))

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the calculator under a real window manager (xfwm4, which frames its
# windows) on a screen too small for its form at the desktop's font, as GNOME
# gives it through Qt's GTK theme (16 and 20 pt on 800 × 600), or at a scale
# too large for it (QT_FONT_DPI=400 on 1280 × 1024): the whole window, frame
# included, must lie on the screen.
# Usage: window_stays_on_screen.sh program screen-size points [variable=value ...]
set -euo pipefail
program=$1 size=$2 points=$3
shift 3
screen_width=${size%x*} screen_height=${size#*x}
source "$(dirname "$0")/../support/xsession.sh"
need_tools Xvfb xdotool xprop xwininfo wmctrl xfwm4 dbus-run-session

fail() {
    echo "$*"
    exit 1
}

start_xserver "$size"
# GNOME's font, which Qt's GTK theme reads from GTK's settings.
export XDG_CONFIG_HOME=$workdir/config
mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
printf '[Settings]\ngtk-font-name=DejaVu Sans %s\n' "$points" >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
start_xfwm4

start_program env QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 "$@" "$program"
window=$(find_window Resistor)
read -r x y width height _ < <(framed_and_still "$window")
echo "at $points pt${*:+ $*} on $size, the framed window is ${width}x$height at $x,$y"
((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
    fail "the window lies off the screen"
# Grown as far as the screen leaves room for: that the font took effect.
((width >= screen_width - 8 || height >= screen_height - 8)) ||
    fail "the window has room to grow"

close_from_menu
wait_exit
[[ $status == 0 ]] || { echo "exit code $status"; cat "$workdir/stderr"; exit 1; }

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the calculator in a real X server and reads what its window tells the
# window manager: the class in WM_CLASS must be the desktop entry's
# StartupWMClass, by which docks match the window to its launcher, and the Motif
# hints must offer closing and minimizing but not maximizing the fixed-size window,
# and the icon must come in each size drawn for it.
# Usage: x11_window_hints.sh program desktop-entry
set -euo pipefail
program=$1 entry=$2
source "$(dirname "$0")/../support/xsession.sh"
need_tools Xvfb xdotool xprop

fail() {
    echo "$*"
    exit 1
}

wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $wm_class ]] || fail "$(basename "$entry") has no StartupWMClass"

start_xserver
start_program "$program"
window=$(find_window Resistor)

# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[[ $class == "$wm_class" ]] || fail "WM_CLASS is '$(xprop -id "$window" WM_CLASS)', the entry says $wm_class"
echo "WM_CLASS names the class $class, as the desktop entry does"

# _MOTIF_WM_HINTS = flags, functions, decorations, input mode, status.
read -r flags functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/^.* = //p' | tr -d ,)
[[ -n ${decorations:-} ]] || fail "the window sets no _MOTIF_WM_HINTS"
((flags & 0x1 && flags & 0x2)) || fail "the Motif hints set no functions or decorations: flags $flags"
((functions & 0x10)) && fail "the Motif hints offer the function maximize: functions $functions"
((decorations & 0x40)) && fail "the Motif hints ask for a maximize button: decorations $decorations"
((functions & 0x20 && functions & 0x08)) || fail "the Motif hints do not offer closing and minimizing: functions $functions"
echo "the Motif hints offer closing and minimizing, not maximizing"

# _NET_WM_ICON holds each size drawn for the icon, so that a title bar or a
# panel takes the one made for it rather than one scaled down.
sizes=$(xprop -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)):.*/\1x\2/p' | sort -n | tr '\n' ' ')
[[ $sizes == "16x16 22x22 24x24 32x32 48x48 " ]] || fail "_NET_WM_ICON holds the sizes '$sizes'"
echo "_NET_WM_ICON holds the sizes drawn: $sizes"

close_from_menu
wait_exit
[[ $status == 0 ]] || { echo "exit code $status"; cat "$workdir/stderr"; exit 1; }

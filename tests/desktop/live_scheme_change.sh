#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the calculator under Plasma's platform theme in a real X server with a
# window manager and a session bus, then changes the desktop while it runs as
# Plasma's settings do (kdeglobals written, the change announced): Breeze Light
# to Breeze Dark, the style to Oxygen and back to Breeze under the dark scheme,
# and back to light. After each step the menu titles must stand out from their
# bar by WCAG's 4.5:1 as the X server shows them.
# Usage: live_scheme_change.sh program plasma_stand_in
set -euo pipefail
program=$1
stand_in=$2
# Plasma's theme makes a slow start slower while other tests run beside it.
patience=30
source "$(dirname "$0")/../support/xsession.sh"
need_tools Xvfb openbox xdotool dbus-daemon
"$stand_in" has-theme || skip "Plasma's platform theme for this Qt is not installed"

export XDG_CONFIG_HOME=$workdir/config QT_QPA_PLATFORMTHEME=kde
mkdir -p "$XDG_CONFIG_HOME"
cp "$(dirname "$0")"/../window/still-styles/*rc "$XDG_CONFIG_HOME/"
write_kdeglobals BreezeLight Breeze
start_xserver
start_session_bus
openbox >"$workdir/openbox.log" 2>&1 &
cleanup_pids+=($!)
start_program "$program"
window=$(find_window Resistor) || { echo "--- the program's stderr:"; cat "$workdir/stderr"; exit 1; }

failed=0
look() {
    local step=$1 contrast
    sleep 1.5
    contrast=$("$stand_in" menu-contrast "$window")
    if awk -v c="$contrast" 'BEGIN { exit !(c >= 4.5) }'; then
        echo "PASS: $step: menu titles at $contrast:1"
    else
        echo "FAIL: $step: menu titles at $contrast:1, under 4.5:1"
        failed=1
    fi
}
change() {
    local step=$1 scheme=$2 style=$3 announced=$4
    write_kdeglobals "$scheme" "$style"
    "$stand_in" announce "$announced"
    look "$step"
}

look "Breeze Light"
change "Breeze Dark" BreezeDark Breeze colours
change "Oxygen under Breeze Dark" BreezeDark Oxygen style
change "Breeze again under Breeze Dark" BreezeDark Breeze style
change "Breeze Light again" BreezeLight Breeze colours
((failed == 0)) || { echo "--- the program's stderr:"; cat "$workdir/stderr"; }
exit "$failed"

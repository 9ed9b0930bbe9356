#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the calculator under Plasma's platform theme in a real X server with a
# window manager and a session bus, then changes the desktop while it runs as
# Plasma's settings do (kdeglobals written, the change announced): Breeze Light
# to Breeze Dark, the style to Oxygen and back to Breeze under the dark scheme,
# and back to light. After each step the menu bar must take the scheme's look
# and its titles stand out from it by WCAG's 4.5:1, as the X server shows them.
# Usage: live_scheme_change.sh program plasma_stand_in
set -euo pipefail
program=$1
stand_in=$2
# Plasma's theme makes a slow start slower while other tests run beside it:
# at a load of 60 on 15 processors, now and then more than 30 seconds.
patience=90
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
shown=()
# Waits until the menu bar's pixels are no longer those of before (where
# given), the bar has the look the step gives it, dark or light, and its titles
# stand out from it by 4.5:1, then tells how the bar was last seen.
look() {
    local step=$1 expected=$2 before=${3:-} waited
    for ((waited = 0; waited < patience * 5; ++waited)); do
        read -r -a shown < <("$stand_in" menu-bar "$window") || shown=()
        [[ -n ${shown[2]:-} && ${shown[2]} != "$before" && ${shown[0]} == "$expected" ]] &&
            awk -v c="${shown[1]}" 'BEGIN { exit !(c >= 4.5) }' && break
        sleep 0.2
    done
    if [[ -n $before && ${shown[2]:-} == "$before" ]]; then
        echo "FAIL: $step: the menu bar did not change"
        failed=1
    elif [[ ${shown[0]:-} != "$expected" ]]; then
        echo "FAIL: $step: the menu bar is ${shown[0]:-not to be read}, not $expected"
        failed=1
    elif awk -v c="${shown[1]}" 'BEGIN { exit !(c >= 4.5) }'; then
        echo "PASS: $step: a $expected menu bar, its titles at ${shown[1]}:1"
    else
        echo "FAIL: $step: a $expected menu bar, its titles at ${shown[1]}:1, under 4.5:1"
        failed=1
    fi
}
change() {
    local step=$1 scheme=$2 style=$3 announced=$4 expected=$5
    local before=${shown[2]:-}
    write_kdeglobals "$scheme" "$style"
    "$stand_in" announce "$announced"
    look "$step" "$expected" "$before"
}

look "Breeze Light" light
change "Breeze Dark" BreezeDark Breeze colours dark
change "Oxygen under Breeze Dark" BreezeDark Oxygen style dark
change "Breeze again under Breeze Dark" BreezeDark Breeze style dark
change "Breeze Light again" BreezeLight Breeze colours light
((failed == 0)) || { echo "--- the program's stderr:"; cat "$workdir/stderr"; }
exit "$failed"

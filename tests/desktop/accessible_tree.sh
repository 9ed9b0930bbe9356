#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the calculator in a real X server with a private D-Bus session and the
# AT-SPI accessibility bus, as a desktop with a screen reader has them, and
# checks with accessible_tree.py what a screen reader reads of it.
# Usage: accessible_tree.sh program
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/xsession.sh"
need_tools Xvfb xdotool dbus-daemon
bus_launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $bus_launcher ]] || skip "at-spi2-core is not installed"
# Debian's pyatspi is for Debian's own Python.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

start_xserver
start_session_bus
"$bus_launcher" --launch-immediately >"$workdir/at-spi.log" 2>&1 &
cleanup_pids+=($!)
# Qt speaks to the bus as it does when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
start_program "$program"
window=$(find_window Resistor)
xdotool windowfocus --sync "$window"

status=0
"$python" "$(dirname "$0")/accessible_tree.py" || status=$?
((status == 0)) || { echo "--- the program's stderr:"; cat "$workdir/stderr"; }
exit "$status"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the calculator on a real Wayland compositor, weston without a screen
# (its headless backend), and reads the protocol traffic of the program
# (WAYLAND_DEBUG): its window must give the app id of the desktop entry, by
# which the compositor finds the entry's name and icon, and the same minimum
# and maximum size, which tells the compositor that it cannot be maximized.
# Usage: wayland_app_id.sh program app-id
set -euo pipefail
program=$1 app_id=$2
source "$(dirname "$0")/../support/xsession.sh"
need_tools weston

fail() {
    echo "$*"
    exit 1
}

export XDG_RUNTIME_DIR=$workdir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=wayland-resistor-test
# No configuration of whoever runs it, and no idle timeout that would blank the output.
weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
    >"$workdir/weston.log" 2>&1 &
cleanup_pids+=($!)
for _ in $(seq $((patience * 10))); do
    [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
    sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/$socket ]] || { cat "$workdir/weston.log"; fail "weston did not start"; }

unset DISPLAY
export WAYLAND_DISPLAY=$socket
# The headless compositor draws in software, on a machine that may have no
# graphics device; Mesa, which Qt 5 sets up for OpenGL as it starts, is told
# so, or it warns of each device it looks for in vain.
WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland LIBGL_ALWAYS_SOFTWARE=1 start_program "$program"

# The window is shown once the program acknowledges the compositor's first configure.
# An object is written xdg_surface@14 by libwayland before 1.23, xdg_surface#14 after.
traffic=$workdir/stderr
for _ in $(seq $((patience * 10))); do
    grep -q 'xdg_surface[@#][0-9]*\.ack_configure' "$traffic" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if grep -q 'Could not find the Qt platform plugin "wayland"' "$traffic"; then
    skip "Qt's Wayland platform plugin is not installed"
fi
grep -q 'xdg_surface[@#][0-9]*\.ack_configure' "$traffic" || { cat "$traffic"; fail "no window was shown"; }

sent=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_app_id("[^"]*")' "$traffic" | sed 's/.*("\(.*\)")/\1/')
[[ $sent == "$app_id" ]] || fail "the window sends the app id '$sent', not $app_id"
echo "the window sends the app id $sent"

minimum=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_min_size([0-9]*, [0-9]*)' "$traffic" | tail -n 1 | sed 's/.*(//; s/)//')
maximum=$(grep -o 'xdg_toplevel[@#][0-9]*\.set_max_size([0-9]*, [0-9]*)' "$traffic" | tail -n 1 | sed 's/.*(//; s/)//')
[[ -n $minimum && $minimum == "$maximum" && $minimum != "0, 0" ]] ||
    fail "the window's minimum size is '$minimum' and its maximum size '$maximum'"
echo "the window has one size, $minimum"

# libwayland starts each line of traffic with its time: seconds ("[ 1234.567]")
# before 1.24, the time of day ("[04:41:50.438738]") since.
grep -v -E '^\[ *[0-9:]+\.[0-9]+\] ' "$traffic" >"$workdir/messages" || true
foreign=$(foreign_stderr "$workdir/messages")
[[ -z $foreign ]] || fail "unexpected output on stderr:"$'\n'"$foreign"

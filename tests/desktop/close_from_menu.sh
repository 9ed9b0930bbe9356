#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the calculator in a real X server, opens "Файл" and chooses
# "Закрыть" from the keyboard, as a person would, and expects a clean exit.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/xsession.sh"
need_tools Xvfb xdotool

start_xserver
start_program "$program"
window=$(find_window Resistor)
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
# As wide as the form, and at least as tall as it was drawn: taller where the bars need it.
[[ $geometry =~ ^494x([0-9]+)$ ]] && ((BASH_REMATCH[1] >= 207)) ||
    { echo "window is $geometry, not 494 wide and at least 207 tall"; exit 1; }

close_from_menu
wait_exit
[[ $status == 0 ]] || { echo "exit code $status"; cat "$workdir/stderr"; exit 1; }
foreign=$(foreign_stderr "$workdir/stderr")
[[ -z $foreign ]] || { echo "unexpected output on stderr:"; echo "$foreign"; exit 1; }
echo "closed from the menu with exit code 0"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshot.png from the real calculator in a private X server:
# six bands, yellow violet black brown gold brown, read as 4.7 kilo-ohm.
# Usage: scripts/screenshot.sh [path/to/resistor]  (default: the dev build)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build/dev/src/app/resistor}
source "$root/tests/desktop/xsession.sh"
need_tools Xvfb xdotool import

start_xserver
start_program "$program"
window=$(find_window Resistor)

pick 185 98 3   # band count "6"
pick 50 128 7   # "Желтый"
pick 140 128 10 # "Фиолетовый"
pick 230 128 3  # "Черный"
pick 50 158 4   # "Коричневый"
pick 140 158 2  # "Золото"
pick 230 158 4  # "Коричневый"
xdotool mousemove --window "$window" 480 200
sleep 0.3
import -window "$window" "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a picture of the real calculator in a private X server: six bands,
# yellow violet black brown gold brown, read as 4.7 kilo-ohm, in the style
# given (the build's own by default), into docs/screenshot.png or the file given.
# Usage: scripts/screenshot.sh [path/to/resistor [style [picture]]]  (default: the dev build)
#   scripts/screenshot.sh build/dev/src/app/resistor Windows docs/screenshot-windows.png
#   scripts/screenshot.sh build/ci-qt5/src/app/resistor Breeze docs/screenshot-breeze.png
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build/dev/src/app/resistor}
style=${2:-}
picture=${3:-$root/docs/screenshot.png}
source "$root/tests/support/xsession.sh"
need_tools Xvfb xdotool import

start_xserver
start_program "$program" ${style:+-style "$style"}
window=$(find_window Resistor)

# From the keyboard, which reaches every box in every style: Tab from the value
# field to the band count, then from band to band.
xdotool windowfocus --sync "$window"
keys() { xdotool key --delay 40 "$@"; }
down() { for ((step = 0; step < $1; ++step)); do keys Down; done; }
keys Tab Tab Tab Tab
down 3      # band count "6"
keys Tab
down 7      # "Желтый"
keys Tab
down 10     # "Фиолетовый"
keys Tab
down 3      # "Черный"
keys Tab
down 4      # "Коричневый"
keys Tab
down 2      # "Золото"
keys Tab
down 4      # "Коричневый"
# The focus on to the value field, whose text cursor is all it shows.
keys Tab
sleep 0.3
import -window "$window" "$picture"
echo "wrote $picture"

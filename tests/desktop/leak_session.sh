#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real calculator in a private X server through a short session with
# the mouse and the keyboard: a value typed in a unit, a band count and
# colours, the about box, then "Файл" → "Закрыть". It must exit with code 0
# and lose no byte for good. The checker is valgrind's memcheck, or, for a
# build with AddressSanitizer (which valgrind cannot run), its LeakSanitizer.
# Usage: leak_session.sh program valgrind|lsan [valgrind suppressions]
set -euo pipefail
program=$1 checker=$2 suppressions=${3:-}
source "$(dirname "$0")/../support/xsession.sh"
need_tools Xvfb xdotool

# Under valgrind the program runs some twenty times slower.
patience=120
case $checker in
valgrind)
    need_tools valgrind
    run=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite
        --errors-for-leak-kinds=definite --error-exitcode=99 --num-callers=40
        --log-file="$workdir/valgrind.log" ${suppressions:+--suppressions="$suppressions"})
    ;;
lsan)
    patience=30
    run=()
    ;;
*)
    echo "unknown checker '$checker'"
    exit 2
    ;;
esac

start_xserver
start_program "${run[@]}" "$program"

window=$(find_window Resistor)
wait_windows 1

# From the keyboard, which reaches every box in every style and font: the
# focus starts in the value field, and Tab goes from box to box.
keys 4 comma 7
keys Tab; choose_entry 2   # unit "КОм": the bands take yellow, violet, black, brown
keys Tab Tab Tab; choose_entry 3   # band count "6"
keys Tab Tab; choose_entry 5   # band 2 "Красный": 4.2 kilo-ohm
keys Tab Tab; choose_entry 6   # band 4 "Оранжевый": 420 kilo-ohm
keys Tab; choose_entry 2   # band 5 "Золото", tolerance 5 %
keys Tab; choose_entry 12  # band 6 "Белый", TCR 1
keys Tab Tab Tab Tab; choose_entry 2   # TCR "ТКС - 50": band 6 turns red

choose_from_menu 1   # "О программе" in "Справка"
wait_windows 2
# The about box takes the keys once the X server gives it the focus.
for _ in $(seq $((patience * 10))); do
    [[ $(xdotool getwindowfocus 2>/dev/null) != "$window" ]] && break
    sleep 0.1
done
xdotool key Escape
wait_windows 1

close_from_menu
wait_exit

if [[ $checker == valgrind ]]; then
    sed -n '/LEAK SUMMARY/,/suppressed:/p; /ERROR SUMMARY/p' "$workdir/valgrind.log" | cut -d' ' -f2-
    grep -q 'definitely lost: 0 bytes\|no leaks are possible' "$workdir/valgrind.log" || status=99
    ((status == 0)) || cat "$workdir/valgrind.log"
fi
[[ $status == 0 ]] || { echo "exit code $status"; cat "$workdir/stderr"; exit 1; }
echo "session ended with exit code 0 and nothing definitely lost"

#!/usr/bin/env bash
# Runs the real calculator in a private X server through a short session with
# the mouse and the keyboard: a value typed in a unit, a band count and
# colours, the about box, then "Файл" → "Закрыть". It must exit with code 0
# and lose no byte for good. The checker is valgrind's memcheck, or, for a
# build with AddressSanitizer (which valgrind cannot run), its LeakSanitizer.
# Usage: leak_session.sh program valgrind|lsan [valgrind suppressions]
set -euo pipefail
program=$1 checker=$2 suppressions=${3:-}
source "$(dirname "$0")/xsession.sh"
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
"${run[@]}" "$program" 2>"$workdir/stderr" &
pid=$!
cleanup_pids+=("$pid")

# Waits until the program shows that many windows: its popups and dialogs are windows of their own.
wait_windows() {
    local count=$1
    for _ in $(seq $((patience * 10))); do
        (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) == count)) && return 0
        sleep 0.1
    done
    echo "the calculator did not come to $count visible windows"
    exit 1
}

# Clicks at (x, y) of the main window and waits for the popup or dialog it opens.
open_at() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    wait_windows 2
    sleep 0.3
}

# Opens the box under (x, y), goes to its first entry and down to the one at index.
pick() {
    local x=$1 y=$2 index=$3
    open_at "$x" "$y"
    xdotool key Home
    for ((step = 0; step < index; ++step)); do xdotool key Down; done
    xdotool key Return
    wait_windows 1
}

window=$(find_window Resistor "$patience")
wait_windows 1

xdotool mousemove --window "$window" 150 58 click 1
xdotool type --delay 100 "4,7"
pick 230 58 2   # unit "КОм": the bands take yellow, violet, black, brown
pick 185 98 3   # band count "6"
pick 140 128 5  # band 2 "Красный": 4.2 kilo-ohm
pick 50 158 6   # band 4 "Оранжевый": 420 kilo-ohm
pick 140 158 2  # band 5 "Золото", tolerance 5 %
pick 230 158 7  # band 6 "Белый", TCR 1
pick 435 58 2   # TCR "ТКС - 50": band 6 turns red

open_at 70 11   # "Справка"
xdotool mousemove --window "$window" 100 30 click 1   # "О программе"
wait_windows 2
sleep 0.3
xdotool key Escape
wait_windows 1

open_at 15 11   # "Файл"
xdotool mousemove --window "$window" 30 36 click 1    # "Закрыть"

status=0
timeout "$patience" tail --pid="$pid" -f /dev/null || { echo "the calculator did not exit"; exit 1; }
wait "$pid" || status=$?

if [[ $checker == valgrind ]]; then
    sed -n '/LEAK SUMMARY/,/suppressed:/p; /ERROR SUMMARY/p' "$workdir/valgrind.log" | cut -d' ' -f2-
    grep -q 'definitely lost: 0 bytes\|no leaks are possible' "$workdir/valgrind.log" || status=99
    ((status == 0)) || cat "$workdir/valgrind.log"
fi
[[ $status == 0 ]] || { echo "exit code $status"; cat "$workdir/stderr"; exit 1; }
echo "session ended with exit code 0 and nothing definitely lost"

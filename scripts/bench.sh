#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the calculator against its Designer form alone and the Qt floor and
# prints the ratios: first the benchmarks of bench/ inside one process
# (start-up to first paint in 9 and 20 pt, a band pick and a typed character
# painted, a font and a style change settled, the sweep of all band
# combinations), then the whole program's start-up and memory beside a bare Qt
# window's, under Xvfb.
# Usage: scripts/bench.sh [--callgrind] [--runs N]
#   --callgrind  instruction counts under valgrind instead of times (about a minute)
#   --runs N     start each program N times (default 21)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

benchmark_options=(-median 5)
runs=21
while (($#)); do
    case $1 in
        --callgrind) benchmark_options=(-callgrind) ;;
        --runs) runs=$2; shift ;;
        *) echo "usage: scripts/bench.sh [--callgrind] [--runs N]" >&2; exit 2 ;;
    esac
    shift
done

scripts/deps.sh build test bench
cmake --preset release -DRESISTOR_BENCH=ON >/dev/null
cmake --build --preset release --target resistor bench_window floor_window startup_probe
bin=$root/build/release
# The design font, whatever the machine has, as the tests have it.
export FONTCONFIG_FILE=$bin/tests/fonts/DejaVuSans.conf

# shellcheck source=tests/support/xsession.sh
source tests/support/xsession.sh
start_xserver

echo
echo "== One process, offscreen: Qt Test benchmarks"
# Valgrind leaves its per-thread profiles in the working directory.
(cd "$workdir" && QT_QPA_PLATFORM=offscreen "$bin/bench/bench_window" "${benchmark_options[@]}")

echo
echo "== Whole process under Xvfb, $runs runs each, taken in turn"
median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
for ((run = 1; run <= runs; ++run)); do
    "$bin/bench/startup_probe" "$bin/src/app/resistor" >>"$workdir/calculator"
    "$bin/bench/startup_probe" "$bin/bench/floor_window" >>"$workdir/floor"
done
calculator_ms=$(cut -d' ' -f1 "$workdir/calculator" | median)
floor_ms=$(cut -d' ' -f1 "$workdir/floor" | median)
calculator_kib=$(cut -d' ' -f2 "$workdir/calculator" | median)
floor_kib=$(cut -d' ' -f2 "$workdir/floor" | median)
awk -v cms="$calculator_ms" -v fms="$floor_ms" -v ckib="$calculator_kib" -v fkib="$floor_kib" 'BEGIN {
    printf "%-34s%12s%12s%12s\n", "medians", "calculator", "floor", "ratio"
    printf "%-34s%12.1f%12.1f%12.2f\n", "launch to mapped window, ms", cms, fms, cms / fms
    printf "%-34s%12.1f%12.1f%12.2f\n", "settled resident memory, MiB", ckib / 1024, fkib / 1024, ckib / fkib
}'

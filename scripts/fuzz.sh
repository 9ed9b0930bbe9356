#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of the band model (the reading of a typed value)
# and runs each, from its seed corpus in fuzz/corpus/, for a bounded time;
# fails on any finding.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}
targets=(typed_value)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

# The targets run side by side; new inputs go to a scratch corpus, so the
# committed seeds stay as they are.
pids=()
for target in "${targets[@]}"; do
    mkdir "$workdir/$target"
    build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$workdir/$target-" "$workdir/$target" "fuzz/corpus/$target" \
        >"$workdir/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for index in "${!targets[@]}"; do
    target=${targets[$index]}
    status=0
    wait "${pids[$index]}" || status=$?
    findings=$(find "$workdir" -maxdepth 1 -name "$target-*" | wc -l)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$workdir/$target.log")
    echo "fuzz_$target: ${runs:-?} executions in $seconds s, findings: $findings"
    if ((status != 0 || findings != 0)); then
        failed=1
        grep -E -A3 '^(property broken|==[0-9]+==ERROR)|runtime error' "$workdir/$target.log" || tail -n 30 "$workdir/$target.log"
        for finding in "$workdir/$target"-*; do
            [[ -e $finding ]] && { echo "finding $(basename "$finding"):"; od -A d -c "$finding" | head -n 20; }
        done
    fi
done
exit "$failed"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the tests need, builds the calculator and runs every test.
# Under continuous integration (CI=true) it runs the parts named, all of them
# by default:
#   builds      the builds with warnings as errors, against Qt 6 and Qt 5.15
#               with the benchmarks, and the optimised one that the Debian
#               package is made from, each with its tests
#   format      the licensing and the formatting of the sources
#   lint        those, and the clang-tidy and clazy findings of the sources
#               (scripts/lint.sh)
#   sanitizers  the build under the address and undefined-behaviour
#               sanitizers, with its tests, and the fuzzing of the band model
#   tools       only the installing of what the other parts need, which each
#               of them does first
# Usage: scripts/test.sh, or CI=true scripts/test.sh [PART...]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

parts=("$@")
if [[ ${CI:-} != true ]]; then
    ((${#parts[@]} == 0)) || { echo "test.sh: parts are chosen under CI=true only" >&2; exit 2; }
elif ((${#parts[@]} == 0)); then
    parts=(builds lint sanitizers)
fi
for part in "${parts[@]}"; do
    [[ $part == @(builds|format|lint|sanitizers|tools) ]] || { echo "test.sh: no part '$part'" >&2; exit 2; }
done
wants() { [[ " ${parts[*]} " == *" $1 "* ]]; }

skipped=$(mktemp)

# Each test of the build that did not run, with the reason it gave, from the
# log that CTest keeps of every test's output.
note_skipped() {
    local preset=$1 build=$2 output=$3 names
    names=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$output")
    [[ -n $names ]] || return 0
    awk -v preset="$preset" -v names="$names" '
        BEGIN { n = split(names, list, "\n"); for (i = 1; i <= n; ++i) wanted[list[i]] = 1 }
        function close_test() { if (name in wanted && !told) print "  " preset " " name ": no reason given" }
        /^[0-9]+\/[0-9]+ Testing: / { close_test(); name = $3; told = 0; next }
        name in wanted && !told && /^SKIP(: |   : )/ {
            reason = $0; sub(/^SKIP(: |   : [^ ]+ )/, "", reason)
            print "  " preset " " name ": " reason; told = 1 }
        END { close_test() }' "$build/Testing/Temporary/LastTest.log" | LC_ALL=C sort >>"$skipped"
}

build_and_test() {
    local preset=$1 output
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    output=$(mktemp)
    local status=0
    # The desktop tests mostly wait for servers and windows, so they run side by side.
    ctest --preset "$preset" --parallel "$(nproc)" | tee "$output" || status=${PIPESTATUS[0]}
    note_skipped "$preset" "build/$preset" "$output"
    rm -f "$output"
    return "$status"
}

# The tests that did not run, last, with what would let them run.
report_skipped() {
    [[ -s $skipped ]] || return 0
    echo
    echo "Tests that did not run, each with its reason:"
    cat "$skipped"
    echo "What they need, where this Debian release has it, is installed by: scripts/deps.sh test ci"
}
# However the run ends.
trap 'report_skipped; rm -f "$skipped"' EXIT

if [[ ${CI:-} != true ]]; then
    scripts/deps.sh build test
    build_and_test dev
    exit 0
fi

scripts/deps.sh build test ci bench
# The quick check first, so that a slip of form shows before the builds.
if wants format && ! wants lint; then
    scripts/lint.sh --format
fi
if wants builds; then
    build_and_test ci
    build_and_test ci-qt5
    build_and_test release
fi
if wants lint; then
    # The compile commands and generated headers that lint reads, which the
    # builds above have made already when they ran.
    cmake --preset ci >/dev/null
    cmake --build --preset ci
    scripts/lint.sh build/ci
fi
if wants sanitizers; then
    build_and_test asan
    scripts/fuzz.sh
fi

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the tests need, builds the calculator and runs every test.
# Under continuous integration (CI=true) it builds with warnings as errors,
# checks the licensing, formatting and clang-tidy findings of the sources
# (scripts/lint.sh), and also tests against Qt 5.15, under the sanitizers and
# in the optimised build that the Debian package is made from, and fuzzes the
# band model.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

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
build_and_test ci
scripts/lint.sh build/ci
build_and_test ci-qt5
build_and_test asan
scripts/fuzz.sh
build_and_test release

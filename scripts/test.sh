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
# JUnit report that the test presets have CTest write.
note_skipped() {
    local preset=$1 report=build/$1/junit.xml
    [[ -f $report ]] || return 0
    python3 - "$preset" "$report" <<'EOF' | LC_ALL=C sort >>"$skipped"
import re
import sys
import xml.etree.ElementTree as tree

preset, report = sys.argv[1:]
for case in tree.parse(report).iter("testcase"):
    if case.get("status") == "notrun":
        told = re.search(r"^SKIP(?:: |   : \S+ )(.*)$", case.findtext("system-out") or "", re.M)
        print(f"  {preset} {case.get('name')}: {told.group(1) if told else 'no reason given'}")
EOF
}

# Configures, builds and tests the preset's workflow. The desktop tests mostly
# wait for servers and windows, so they run side by side.
build_and_test() {
    local preset=$1 status=0
    echo "== $preset"
    rm -f "build/$preset/junit.xml"
    CTEST_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset "$preset" || status=$?
    note_skipped "$preset"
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

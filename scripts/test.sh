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

build_and_test() {
    local preset=$1
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    # The desktop tests mostly wait for servers and windows, so they run side by side.
    ctest --preset "$preset" --parallel "$(nproc)"
}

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

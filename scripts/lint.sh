#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file states its copyright and licence (reuse lint), and that
# the sources are formatted by .clang-format and clean under .clang-tidy, against
# the compile commands of the given build (default: dev).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build/dev}

log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Only reuse's verdict, unless it finds a file without copyright or licence.
reuse lint >"$log" 2>&1 || { cat "$log"; exit 1; }
tail -n 1 "$log"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"

if ! git ls-files 'src/*.cpp' 'tests/*.cpp' \
    | xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet --warnings-as-errors='*' >"$log" 2>&1; then
    grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log"
    exit 1
fi
echo "formatted and clean under clang-tidy"

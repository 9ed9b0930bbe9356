#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file states its copyright and licence (reuse lint), and that
# the sources of src, tests, bench and fuzz are formatted by .clang-format and
# clean under .clang-tidy and clazy, against the compile commands of the given
# build (default: dev), and those of the fuzz preset for fuzz/, which only
# clang builds. With --format, only the licensing and the formatting, which
# need no build.
# Usage: scripts/lint.sh [--format | BUILD]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build/dev}
[[ $build != -* || $build == --format ]] || { echo "usage: scripts/lint.sh [--format | BUILD]" >&2; exit 2; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Only reuse's verdict, unless it finds a file without copyright or licence.
reuse lint >"$log" 2>&1 || { cat "$log"; exit 1; }
tail -n 1 "$log"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
if [[ $build == --format ]]; then
    echo "formatted by .clang-format"
    exit 0
fi

# The fuzz target's compile commands, without building it.
cmake --preset fuzz >/dev/null

# clazy's checks of levels 0 to 2, but for those that the code answers otherwise:
# - old-style-connect: the window's own connections are made by signature on
#   purpose, so that its callers can undo them by signature.
# - ctor-missing-parent-argument: Qt Test makes each suite's object without a
#   parent, and each helper of the window takes as parent what it serves.
# - function-args-by-value: the code passes QRect, QSize and small structs by
#   const reference, as Qt's own API does; by value gains nothing measured.
# - qstring-ref: it asks for midRef(), which Qt 6 no longer has.
clazy_checks=level2,no-old-style-connect,no-ctor-missing-parent-argument,no-function-args-by-value,no-qstring-ref

# clazy parses with clang, which under the builds' -Wpedantic reports Qt
# Test's QSKIP, whose variadic argument no caller passes: as a GNU extension
# in clang 14, as a C++20 one in clang 19.
clazy_arguments=(-extra-arg=-Werror -extra-arg=-Wno-unknown-warning-option
    -extra-arg=-Wno-gnu-zero-variadic-macro-arguments -extra-arg=-Wno-c++20-extensions)

# Each file's findings, with the build its compile commands come from.
check_each() {
    local compile_commands=$1
    shift
    printf '%s\n' "$@" | xargs -P "$(nproc)" -I{} bash -c '
        clang-tidy -p "$1" --quiet --warnings-as-errors="*" "$3" &&
        clazy-standalone -p "$1" -checks="$2" -ignore-dirs=/build/ "${@:4}" "$3"' \
        check "$compile_commands" "$clazy_checks" {} "${clazy_arguments[@]}"
}

mapfile -t built < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
mapfile -t fuzzed < <(git ls-files 'fuzz/*.cpp')
if ! { check_each "$build" "${built[@]}" && check_each build/fuzz "${fuzzed[@]}"; } >"$log" 2>&1; then
    grep -v -E '^[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.$' "$log"
    exit 1
fi
echo "formatted and clean under clang-tidy and clazy"

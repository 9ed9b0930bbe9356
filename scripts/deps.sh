#!/usr/bin/env bash
# Installs the Debian packages that the named needs call for, and only those
# missing: "build" to build and run the calculator, "test" for its tests,
# "ci" for the further builds that continuous integration makes, "bench" for
# the speed measurements.
set -euo pipefail

declare -A needs=(
    [build]="cmake ninja-build g++ qt6-base-dev"
    [test]="xvfb xauth xdotool x11-utils desktop-file-utils"
    [ci]="qtbase5-dev clang libclang-rt-dev clang-format clang-tidy valgrind lintian appstream dpkg-dev file"
    [bench]="libxcb1-dev valgrind"
)

wanted=()
for need in "$@"; do
    [[ -v needs[$need] ]] || { echo "deps.sh: unknown need '$need'" >&2; exit 2; }
    read -r -a packages <<<"${needs[$need]}"
    wanted+=("${packages[@]}")
done

missing=()
declare -A seen=()
for package in "${wanted[@]}"; do
    [[ -v seen[$package] ]] && continue
    seen[$package]=1
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing Debian packages: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

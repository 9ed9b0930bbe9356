#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the named needs call for, and only those
# missing: "build" to build and run the calculator, "test" for its tests,
# "ci" for the further builds that continuous integration makes, "bench" for
# the speed measurements. "test" also makes sure the Russian system locale
# exists, under which the conversions are tested once more.
set -euo pipefail

declare -A needs=(
    [build]="cmake ninja-build g++ qt6-base-dev"
    [test]="xvfb xauth xdotool x11-utils wmctrl xfwm4 openbox qt6-gtk-platformtheme dbus at-spi2-core python3-pyatspi desktop-file-utils locales fonts-dejavu-core fonts-noto-core fonts-cantarell weston qt6-wayland qt6-translations-l10n"
    [ci]="qtbase5-dev qtwayland5 qttranslations5-l10n qt5-gtk-platformtheme plasma-integration kde-style-breeze kde-style-oxygen-qt5 clang libclang-rt-dev clang-format clang-tidy clazy valgrind lintian appstream dpkg-dev file devscripts reuse"
    [bench]="libxcb1-dev valgrind"
)

# Debian 13 splits KDE's styles by Qt: kde-style-breeze is Breeze for Qt 6
# there, with Oxygen for Qt 6 beside it, and Qt 5's Breeze is a package of its
# own; so is Plasma's own platform theme, which is for Qt 5 in Debian 12 and
# for Qt 6 in Debian 13.
declare -A needs_since_debian13=(
    [ci]="kde-style-breeze-qt5 kde-style-oxygen-qt6 plasma5-integration"
)
release=$(. /etc/os-release 2>/dev/null && [[ ${ID:-} == debian ]] && echo "${VERSION_ID:-}" || true)

wanted=()
for need in "$@"; do
    [[ -v needs[$need] ]] || { echo "deps.sh: unknown need '$need'" >&2; exit 2; }
    read -r -a packages <<<"${needs[$need]} ${release:+$( ((release >= 13)) && echo "${needs_since_debian13[$need]:-}")}"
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
as_root=()
((EUID == 0)) || as_root=(sudo)

if ((${#missing[@]})); then
    echo "Installing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

test_locale=ru_RU.UTF-8
if [[ " $* " == *" test "* ]] && ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
    echo "Generating the $test_locale locale"
    "${as_root[@]}" localedef -i ru_RU -c -f UTF-8 "$test_locale"
fi

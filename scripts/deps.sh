#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the named needs call for, and only those
# missing: "build" to build and run the calculator, "package" to make its
# Debian package (cpack finds the dependencies with them), "test" for its tests,
# "ci" for the further builds that continuous integration makes, and for the
# roots of other Debian releases that it makes them in, "bench" for the speed
# measurements. "test" also makes sure the Russian system locale exists, under
# which the conversions are tested once more, and unpacks the font families
# that the tests measure from Debian's own packages into a cache of their own,
# installing none of them: the desktop goes on picking the fonts it picked.
set -euo pipefail

declare -A needs=(
    [build]="cmake ninja-build g++ qt6-base-dev"
    [package]="dpkg-dev file"
    [test]="xvfb xauth xdotool x11-utils wmctrl xfwm4 openbox qt6-gtk-platformtheme dbus at-spi2-core python3-pyatspi desktop-file-utils locales weston man-db qt6-wayland qt6-translations-l10n"
    [ci]="qtbase5-dev qtwayland5 qttranslations5-l10n qt5-gtk-platformtheme clang libclang-rt-dev clang-format clang-tidy clazy valgrind lintian appstream dpkg-dev file devscripts reuse debootstrap"
    [bench]="libxcb1-dev valgrind"
)
# KDE's styles and Plasma's platform theme, taken where the release has them,
# since each release names them by Qt in its own way: Debian 12 has them for
# Qt 5 alone (kde-style-breeze, plasma-integration), Debian 13 for both Qt 5
# and Qt 6 (Qt 6 under the old names, Qt 5 as kde-style-breeze-qt5 and
# plasma5-integration), and testing for Qt 6 alone. The tests of a style that
# is not there say so and are skipped.
declare -A needs_where_there=(
    [ci]="kde-style-breeze kde-style-breeze-qt5 kde-style-oxygen-qt5 kde-style-oxygen-qt6 plasma-integration plasma5-integration"
)

# Testing and unstable name no version; their archive may be in transition,
# with a package that apt cannot install for a while.
release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-unknown}${VERSION_ID:+ $VERSION_ID}" || true)
rolling=false
[[ $release == *" "* ]] || rolling=true

wanted=()
optional=()
for need in "$@"; do
    [[ -v needs[$need] ]] || { echo "deps.sh: unknown need '$need'" >&2; exit 2; }
    read -r -a packages <<<"${needs[$need]}"
    wanted+=("${packages[@]}")
    read -r -a packages <<<"${needs_where_there[$need]:-}"
    optional+=("${packages[@]}")
done

is_installed() {
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}
has_candidate() {
    [[ $(LC_ALL=C apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ { print $2 }') =~ ^[0-9] ]]
}

missing=()
declare -A seen=()
for package in "${wanted[@]}" "${optional[@]}"; do
    [[ -v seen[$package] ]] && continue
    seen[$package]=1
    is_installed "$package" || missing+=("$package")
done
# sudo keeps no environment of its own caller's.
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo DEBIAN_FRONTEND=noninteractive)

is_optional() {
    [[ " ${optional[*]} " == *" $1 "* ]]
}
# Missing packages ask for apt's lists to be updated and installed, but for
# optional ones that apt knows no version of as things stand: those are left
# out quietly, as at every run on a release that lacks them.
stale=false
for package in "${missing[@]}"; do
    if ! is_optional "$package" || has_candidate "$package"; then
        stale=true
        break
    fi
done

if $stale; then
    "${as_root[@]}" apt-get update -qq
    installable=()
    absent=()
    for package in "${missing[@]}"; do
        if is_optional "$package" && ! has_candidate "$package"; then
            absent+=("$package")
        else
            installable+=("$package")
        fi
    done
    ((${#absent[@]} == 0)) || echo "Debian $release has no ${absent[*]}; the tests that need them are skipped"
    if ((${#installable[@]})); then
        echo "Installing Debian packages: ${installable[*]}"
        install=("${as_root[@]}" apt-get install -y -qq --no-install-recommends)
        if ! "${install[@]}" "${installable[@]}"; then
            $rolling || exit 1
            # One at a time, to name each that the archive cannot give now.
            refused=()
            for package in "${installable[@]}"; do
                "${install[@]}" "$package" >/dev/null 2>&1 || refused+=("$package")
            done
            ((${#refused[@]} == 0)) || echo "apt cannot install ${refused[*]} in Debian $release now;" \
                "the tests that need them are skipped, and a build that needs them fails"
        fi
    fi
fi

[[ " $* " == *" test "* ]] || exit 0

# The Debian way, which lasts: a locale that localedef alone makes is removed
# by the next locale-gen that any package runs.
test_locale=ru_RU.UTF-8
if ! grep -qx "$test_locale UTF-8" /etc/locale.gen 2>/dev/null; then
    echo "Adding the $test_locale locale to /etc/locale.gen"
    if grep -qx "# $test_locale UTF-8" /etc/locale.gen 2>/dev/null; then
        "${as_root[@]}" sed -i "s/^# $test_locale UTF-8\$/$test_locale UTF-8/" /etc/locale.gen
    else
        echo "$test_locale UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
fi
if ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
    echo "Generating the $test_locale locale"
    "${as_root[@]}" locale-gen
fi

# The families the tests measure, each from its Debian package, where
# tests/fonts/CMakeLists.txt finds them.
fonts=${RESISTOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/resistor}/fonts
declare -A font_files=([fonts-dejavu-core]='DejaVuSans*.ttf' [fonts-noto-core]='NotoSans-*.ttf'
    [fonts-cantarell]='Cantarell*.otf')
for package in "${!font_files[@]}"; do
    [[ -n $(find "$fonts/$package" -name "${font_files[$package]}" 2>/dev/null) ]] && continue
    echo "Unpacking $package into $fonts/$package"
    unpacked=$(mktemp -d)
    # apt downloads as its own user, into a folder it may write to.
    chmod 777 "$unpacked"
    (cd "$unpacked" && { apt-get download -qq "$package" 2>/dev/null ||
        { "${as_root[@]}" apt-get update -qq && apt-get download -qq "$package"; }; })
    dpkg-deb -x "$unpacked"/"$package"_*.deb "$unpacked/root"
    mkdir -p "$fonts/$package"
    find "$unpacked/root/usr/share/fonts" -name "${font_files[$package]}" -exec cp {} "$fonts/$package/" \;
    rm -rf "$unpacked"
done

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of the source's last commit twice, as
# scripts/install.sh makes it, in two clones in folders of different depths, whose files
# carry different times, built in different time zones, and checks that the
# two .deb files are the same, byte for byte.
# Usage: package_reproducible.sh source-directory
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/../support/xsession.sh"
need_tools git cmake cpack dpkg-shlibdeps file
git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null || skip "the source is not a git clone"

made=()
# The second build at another time and place: its checkout's files a day
# older, the clock in another time zone.
for clone in "$workdir/a/resistor" "$workdir/b/deeper/down/resistor"; do
    git clone -q --no-local "$source_dir" "$clone"
    log=$clone.log
    zone=UTC
    if ((${#made[@]})); then
        find "$clone" -exec touch -h -d "-1 day" {} +
        zone=Pacific/Kiritimati
    fi
    (cd "$clone" && export TZ=$zone &&
        env -u SOURCE_DATE_EPOCH cmake --preset release -DBUILD_TESTING=OFF &&
        env -u SOURCE_DATE_EPOCH cmake --build --preset release &&
        cd build/release && env -u SOURCE_DATE_EPOCH cpack -G DEB) >"$log" 2>&1 ||
        { cat "$log"; echo "FAIL: the build in $clone failed"; exit 1; }
    packages=("$clone"/build/release/resistor_*.deb)
    ((${#packages[@]} == 1)) || { echo "FAIL: cpack made ${packages[*]} in $clone"; exit 1; }
    made+=("${packages[0]}")
done

sums=$(sha256sum "${made[@]}" | cut -d' ' -f1 | sort -u)
if [[ $(wc -l <<<"$sums") != 1 ]]; then
    echo "FAIL: the two packages differ:"
    sha256sum "${made[@]}"
    exit 1
fi
echo "PASS: both packages are $(basename "${made[0]}"), sha256 $sums"

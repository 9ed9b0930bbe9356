#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of the source's last commit twice, as the README's
# commands make it, in two clones at different depths whose files carry
# different times, and checks that the two .deb files are the same, byte for byte.
# Usage: package_reproducible.sh source-directory
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/../support/xsession.sh"
need_tools git cmake cpack dpkg-shlibdeps file
git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null || skip "the source is not a git clone"

made=()
for clone in "$workdir/a/resistor" "$workdir/b/deeper/down/resistor"; do
    git clone -q --no-local "$source_dir" "$clone"
    # A checkout made at another time: every file a day older.
    ((${#made[@]} == 0)) || find "$clone" -exec touch -h -d "-1 day" {} +
    (cd "$clone" &&
        env -u SOURCE_DATE_EPOCH cmake --preset release -DBUILD_TESTING=OFF >/dev/null &&
        env -u SOURCE_DATE_EPOCH cmake --build --preset release >"$workdir/build.log" 2>&1 &&
        cd build/release && env -u SOURCE_DATE_EPOCH cpack -G DEB >"$workdir/cpack.log" 2>&1) ||
        { cat "$workdir/build.log" "$workdir/cpack.log" 2>/dev/null; echo "FAIL: the build in $clone failed"; exit 1; }
    made+=("$(ls "$clone"/build/release/resistor_*.deb)")
done

sums=$(sha256sum "${made[@]}" | cut -d' ' -f1 | sort -u)
if [[ $(wc -l <<<"$sums") != 1 ]]; then
    echo "FAIL: the two packages differ:"
    sha256sum "${made[@]}"
    exit 1
fi
echo "PASS: both packages are $(basename "${made[0]}"), sha256 $sums"

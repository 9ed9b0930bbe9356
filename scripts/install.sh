#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building the Debian package needs, makes the package from the
# optimised build and installs it with apt: as root, or through sudo.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/deps.sh build package
cmake --preset release >/dev/null
cmake --build --preset release
rm -f build/release/resistor_*.deb
(cd build/release && cpack -G DEB >/dev/null)
deb=$(echo "$PWD"/build/release/resistor_*.deb)
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt install "$deb"

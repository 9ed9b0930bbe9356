#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The freedesktop entry passes desktop-file-validate, under its installed name.
set -euo pipefail
entry=$1 installed_name=$2
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate is not installed"; exit 77; }
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cp "$entry" "$workdir/$installed_name"
desktop-file-validate "$workdir/$installed_name"
echo "desktop entry is valid"

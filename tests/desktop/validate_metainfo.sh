#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metadata passes appstreamcli validate and announces the version being built.
set -euo pipefail
metainfo=$1 version=$2
command -v appstreamcli >/dev/null || { echo "SKIP: appstreamcli is not installed"; exit 77; }
offline=()
if appstreamcli validate --help | grep -q -e '--no-net'; then
    offline=(--no-net)
fi
appstreamcli validate "${offline[@]}" "$metainfo"
newest=$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | cut -d '"' -f 2)
[[ $newest == "$version" ]] || { echo "the newest release listed is $newest, not $version"; exit 1; }
echo "metadata is valid and lists release $version"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the PNG renders of the application icon from its SVG sources:
# data/icons/resistor-<size>.svg where a size is drawn for its own pixel grid
# (the panel and menu sizes), data/icons/resistor.svg for the others
# -> data/icons/png/resistor-<size>.png.
set -euo pipefail

script_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo_root="$(cd "${script_dir}/.." && pwd)"

icons="${repo_root}/data/icons"
out_dir="${repo_root}/data/icons/png"
sizes=(16 22 24 32 48 64 128 256)

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "error: rsvg-convert not found (install librsvg2-bin)" >&2
    exit 1
fi

mkdir -p "${out_dir}"
for size in "${sizes[@]}"; do
    src="${icons}/resistor-${size}.svg"
    [[ -f $src ]] || src="${icons}/resistor.svg"
    rsvg-convert --width "${size}" --height "${size}" --format png \
        --output "${out_dir}/resistor-${size}.png" "${src}"
    echo "rendered ${out_dir#"${repo_root}"/}/resistor-${size}.png"
done

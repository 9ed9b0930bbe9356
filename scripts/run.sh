#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/deps.sh build
cmake --preset dev >/dev/null
cmake --build --preset dev --target resistor
exec build/dev/src/app/resistor "$@"

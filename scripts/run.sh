#!/usr/bin/env bash
# Installs what the build needs, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/deps.sh build
cmake --preset dev >/dev/null
cmake --build --preset dev --target resistor
exec build/dev/src/app/resistor "$@"

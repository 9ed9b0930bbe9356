#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test in a real X server with a window manager (openbox) and Qt's GTK
# platform theme, as a GNOME desktop gives it to a Qt program, with the GTK
# theme named: Adwaita, or Adwaita:dark.
# Usage: with_desktop_theme.sh gtk-theme test [arguments]
set -euo pipefail
theme=$1
shift
source "$(dirname "$0")/../support/xsession.sh"
need_tools Xvfb openbox

start_xserver
openbox >"$workdir/openbox.log" 2>&1 &
cleanup_pids+=($!)
sleep 0.5
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$theme RESISTOR_PLATFORM_THEME=gtk3
"$@"

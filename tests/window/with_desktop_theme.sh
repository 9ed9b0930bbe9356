#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test in a real X server with a window manager (openbox) and a
# platform theme as a desktop gives it to a Qt program: Qt's GTK theme with a
# GTK theme named as GNOME names it (Adwaita, Adwaita:dark), or Plasma's own
# with a colour scheme of KDE's (BreezeLight, BreezeDark), put in kdeglobals
# as Plasma's settings put it.
# Usage: with_desktop_theme.sh gtk3|kde theme test [arguments]
set -euo pipefail
platform_theme=$1
theme=$2
shift 2
source "$(dirname "$0")/../support/xsession.sh"
need_tools Xvfb openbox wmctrl

case $platform_theme in
    gtk3)
        export GTK_THEME=$theme RESISTOR_PLATFORM_THEME=gtk3
        ;;
    kde)
        scheme=/usr/share/color-schemes/$theme.colors
        # The theme gives Breeze its style; a run that does not get it is skipped.
        export XDG_CONFIG_HOME=$workdir/config RESISTOR_PLATFORM_THEME=KDEPlasmaPlatformTheme RESISTOR_STYLE=Breeze
        mkdir -p "$XDG_CONFIG_HOME"
        # Breeze, still, as in the runs of the styles alone.
        cp "$(dirname "$0")/still-styles/breezerc" "$XDG_CONFIG_HOME/"
        write_kdeglobals "$theme" Breeze
        # The window colour the scheme gives, which the test finds in its palette.
        RESISTOR_WINDOW_COLOUR=$(awk -F= '/^\[/ { window = $0 == "[Colors:Window]" }
            window && $1 == "BackgroundNormal" { split($2, c, ","); printf "#%02x%02x%02x", c[1], c[2], c[3] }' "$scheme")
        export RESISTOR_WINDOW_COLOUR
        ;;
    *)
        echo "with_desktop_theme.sh: no platform theme $platform_theme" >&2
        exit 2
        ;;
esac

start_xserver
start_openbox
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=$platform_theme
"$@"

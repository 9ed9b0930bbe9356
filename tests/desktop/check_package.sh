#!/usr/bin/env bash
# Makes the Debian package of a build tree, checks it with lintian, unpacks it into
# a scratch root and runs the calculator installed there until it is closed from its menu.
# Usage: check_package.sh path/to/cpack build-directory version app-id
set -euo pipefail
cpack=$1 build=$2 version=$3 app_id=$4
here=$(dirname "$0")
source "$here/xsession.sh"
need_tools dpkg-deb dpkg-shlibdeps dpkg-parsechangelog file lintian Xvfb xdotool

fail() {
    echo "$*"
    exit 1
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$workdir/out" >"$workdir/cpack.log" 2>&1 ||
    { cat "$workdir/cpack.log"; fail "cpack failed"; }
deb=$workdir/out/resistor_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "cpack made no $(basename "$deb")"

[[ $(dpkg-deb --field "$deb" Version) == "$version" ]] ||
    fail "the package has version $(dpkg-deb --field "$deb" Version), not $version"
depends=$(dpkg-deb --field "$deb" Depends)
[[ $depends =~ libqt[56]widgets[56] ]] || fail "Depends names no Qt widgets library: $depends"

# Root privileges earn a warning from lintian that says nothing about the package.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian found neither errors nor warnings"

root=$workdir/root
dpkg -x "$deb" "$root"
doc=$root/usr/share/doc/resistor
zcat "$doc/changelog.gz" >"$workdir/changelog"
[[ $(dpkg-parsechangelog -l "$workdir/changelog" -S Version) == "$version" ]] ||
    fail "the changelog does not start with version $version"

# The menu entry and the metadata lead to the program and the icon that the package installs.
entry=$root/usr/share/applications/$app_id.desktop
[[ -f $entry ]] || fail "no desktop entry $app_id.desktop"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "the metadata does not launch $app_id.desktop"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -n $(find "$root/usr/share/icons/hicolor" -name "$icon.png" -o -name "$icon.svg") ]] ||
    fail "no icon $icon is installed"
program=$root/usr/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[[ -x $program ]] || fail "the desktop entry runs $program, which is not installed"

"$here/close_from_menu.sh" "$program"

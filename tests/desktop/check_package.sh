#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of a build tree, checks it with lintian at every level
# and its program with hardening-check, unpacks it into a scratch root and runs
# the calculator installed there: in an X server, where its window must match the
# installed desktop entry, until it is closed from its menu, and on a Wayland compositor.
# Usage: check_package.sh path/to/cpack build-directory version app-id qt-major hardening
#   hardening  what the build hardens: "fortified" (everything), "unfortified"
#              (everything but _FORTIFY_SOURCE, as unoptimised builds) or "none"
set -euo pipefail
cpack=$1 build=$2 version=$3 app_id=$4 qt_major=$5 hardening=$6
here=$(dirname "$0")
source "$here/../support/xsession.sh"
need_tools dpkg-deb dpkg-shlibdeps dpkg-parsechangelog dpkg-architecture file lintian \
    hardening-check readelf objdump Xvfb xdotool xprop
# Qt's own texts are Russian only where Qt's translations are installed, so the
# package recommends the Debian package that holds them.
translations=$(dpkg-query -S "qt$qt_major/translations/qtbase_ru.qm" 2>/dev/null | cut -d: -f1) ||
    skip "Qt's Russian translation for Qt $qt_major is not installed"

fail() {
    echo "$*"
    exit 1
}

# Made under a strict umask, which must not reach the package's folders:
# lintian checks their modes.
(umask 077 && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$workdir/out") >"$workdir/cpack.log" 2>&1 ||
    { cat "$workdir/cpack.log"; fail "cpack failed"; }
deb=$workdir/out/resistor_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "cpack made no $(basename "$deb")"

[[ $(dpkg-deb --field "$deb" Version) == "$version" ]] ||
    fail "the package has version $(dpkg-deb --field "$deb" Version), not $version"
depends=$(dpkg-deb --field "$deb" Depends)
[[ $depends =~ libqt${qt_major}widgets$qt_major ]] || fail "Depends names no Qt $qt_major widgets library: $depends"
recommends=$(dpkg-deb --field "$deb" Recommends)
[[ ", $recommends, " == *", $translations, "* ]] ||
    fail "Recommends does not name $translations, which holds Qt's Russian translation: $recommends"

# Errors and warnings fail the package; of the notes of the other levels, a
# hardening tag does. Root privileges earn a warning from lintian that says
# nothing about the package.
lintian --fail-on error,warning --display-level '>=pedantic' --display-experimental "$deb" \
    >"$workdir/lintian.log" 2> >(grep -v 'running with root privileges' >&2) ||
    { cat "$workdir/lintian.log"; fail "lintian found errors or warnings"; }
cat "$workdir/lintian.log"
if grep -E '^[A-Z]: [^ ]+: hardening-' "$workdir/lintian.log"; then
    fail "lintian finds the program unhardened"
fi
echo "lintian found neither errors, warnings nor hardening notes"

root=$workdir/root
dpkg -x "$deb" "$root"
doc=$root/usr/share/doc/resistor
zcat "$doc/changelog.gz" >"$workdir/changelog"
[[ $(dpkg-parsechangelog -l "$workdir/changelog" -S Version) == "$version" ]] ||
    fail "the changelog does not start with version $version"

# The documents hold together: each link of a guide leads to a file of the
# package or to a heading of the guide itself, as a Markdown viewer names it.
python3 - "$doc" <<'PY' || fail "a document links to what the package does not hold"
import gzip, pathlib, re, sys
doc = pathlib.Path(sys.argv[1])
guides = sorted(doc.glob("*.md.gz"))
if len(guides) < 2:
    sys.exit(f"{doc} holds {len(guides)} guides, not the Russian and the English one")
broken = []
for guide in guides:
    text = gzip.open(guide, "rt", encoding="utf-8").read()
    headings = {re.sub(r"[^\w\- ]", "", h.strip().lower()).replace(" ", "-")
                for h in re.findall(r"^#+ (.*)$", text, re.M)}
    for target in re.findall(r"\]\(([^)]+)\)", text):
        if re.match(r"(https?|mailto):", target):
            continue
        if target.startswith("#"):
            ok = target[1:] in headings
        else:
            ok = (doc / target).is_file()
        if not ok:
            broken.append(f"{guide.name}: {target}")
    print(f"{guide.name}: every link resolves")
if broken:
    sys.exit("\n".join(broken))
PY
man=$root/usr/share/man
for page in "$man/man1/resistor.1.gz" "$man/ru/man1/resistor.1.gz"; do
    [[ -f $page ]] || fail "no manual page ${page#"$root"}"
done
zcat "$man/ru/man1/resistor.1.gz" | grep -q '^\.SH ПАРАМЕТРЫ' || fail "the Russian manual page lists no options"
zcat "$man/man1/resistor.1.gz" | grep -qF 'user\-guide.md.gz' || fail "the manual page names no user guide"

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

# The hardening of Debian's own builds. hardening-check counts any memcpy,
# memmove or (from GCC 14) memset as a libc call left unfortified, though the
# compiler makes them of its own (moving or clearing vector elements) with no
# size to check; lintian leaves them out for that reason, and so does this check.
if [[ $hardening == none ]]; then
    echo "the build is not hardened; hardening-check is not run"
else
    checks=(--nofortify)
    # Branch protection (BTI and PAC) is an arm64 feature, which hardening-check
    # 2.25 asks of every program.
    if [[ $(dpkg-architecture -qDEB_HOST_ARCH) != arm64 ]] &&
        grep -q -e '--nobranchprotection' <(hardening-check --help 2>&1); then
        checks+=(--nobranchprotection)
    fi
    start_files=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/Scrt1.o
    if ! readelf -n "$start_files" 2>/dev/null | grep -q IBT; then
        # The linker marks a program as protected only when every object is,
        # and the C library's start files here are not: the program's own code must be.
        checks+=(--nocfprotection)
        (($(objdump -d "$program" | grep -c endbr64) > 0)) ||
            fail "the program's code has no control-flow protection"
        echo "the C library's start files carry no control-flow protection; the program's code does"
    fi
    hardening-check --verbose "${checks[@]}" "$program" >"$workdir/hardening.log" ||
        { cat "$workdir/hardening.log"; fail "hardening-check finds the program unhardened"; }
    cat "$workdir/hardening.log"
    if [[ $hardening == fortified ]]; then
        fortify=$(sed -n 's/^ Fortify Source functions: //p' "$workdir/hardening.log")
        unfortified=$(sed -n 's/^\tunprotected: //p' "$workdir/hardening.log" | grep -v -x -E 'w?mem(cpy|move|set)' || true)
        [[ $fortify == yes* || -z $unfortified ]] || fail "libc calls left unfortified:" $unfortified
    fi
fi

"$here/close_from_menu.sh" "$program"
"$here/x11_window_hints.sh" "$program" "$entry"
# Where weston or Qt's Wayland plugin is missing, that check alone is skipped.
status=0
"$here/wayland_app_id.sh" "$program" "$(basename "$entry" .desktop)" || status=$?
((status == 0 || status == 77)) || exit "$status"

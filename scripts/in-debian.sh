#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a fresh clone of this repository inside a root of another
# Debian release, as a newcomer on that release would run it. The root is made
# once with debootstrap from the Debian mirror that this machine's apt uses, and
# kept between runs under the cache folder, with what was installed in it; the
# clone, the mounts (/proc, /dev and a private /tmp) are gone after each run,
# however it ends. Needs root.
# Usage: scripts/in-debian.sh RELEASE COMMAND [ARGUMENTS...]
#   RELEASE is 12, 13 or testing
#   scripts/in-debian.sh 13 scripts/test.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
(($# >= 2)) || { echo "usage: scripts/in-debian.sh RELEASE COMMAND [ARGUMENTS...]" >&2; exit 2; }
release=$1
shift
((EUID == 0)) || { echo "in-debian.sh: making and entering a root needs root" >&2; exit 2; }

# Testing is named by its codename, which debootstrap may not know yet: its
# script for sid makes testing's root as well. Once forky is released, testing
# takes the next codename, to be written here.
declare -A codenames=([12]=bookworm [13]=trixie [testing]=forky)
[[ -v codenames[$release] ]] || { echo "in-debian.sh: no Debian $release known" >&2; exit 2; }
suite=${codenames[$release]}
script=/usr/share/debootstrap/scripts/$suite
[[ -e $script ]] || script=/usr/share/debootstrap/scripts/sid

# The first archive that apt's sources name for this machine's own Debian
# release, in either format, not another vendor's archive beside it; on a
# machine whose sources name its release by its role, as testing's often do,
# the first archive that names testing or unstable.
host_suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirror() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        awk -v suite="$host_suite" 'BEGIN { RS = ""; FS = "\n" }
            { uris = ""; ours = 0
              for (i = 1; i <= NF; ++i) {
                  if ($i ~ /^URIs:/) uris = $i
                  if ($i ~ /^Suites:/ && (" " $i " ") ~ (" " suite " ")) ours = 1
              }
              if (ours) { n = split(uris, u, /[ \t]+/)
                  for (j = 2; j <= n; ++j) if (u[j] !~ /security/) { print u[j]; exit } } }' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $file ]] || continue
        awk -v suite="$host_suite" '$1 == "deb" && $0 !~ /security/ {
            for (i = 2; i < NF; ++i) if ($i ~ /^[a-z]+:\/\// && $(i + 1) ~ ("^" suite "$")) { print $i; exit } }' "$file"
    done
}
archive=$(mirror | head -n 1 || true)
[[ -n $archive ]] || archive=$(host_suite='(testing|unstable|sid)' mirror | head -n 1 || true)
[[ -n $archive ]] || { echo "in-debian.sh: apt names no Debian archive to make the root from" >&2; exit 1; }

cache=${RESISTOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/resistor}
target=$cache/debian-$release
mkdir -p "$cache"
# One run at a time in a root.
exec {lock}>"$cache/debian-$release.lock"
flock "$lock"

if [[ ! -x $target/bin/bash ]]; then
    command -v debootstrap >/dev/null || {
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
    }
    echo "Making a Debian $release ($suite) root in $target from $archive"
    rm -rf "$target.new"
    debootstrap --variant=minbase --include=git,ca-certificates,locales "$suite" "$target.new" "$archive" "$script"
    if [[ $release == testing ]]; then
        # A mirror's snapshot of testing keeps the Release file it took, whose
        # Valid-Until passes before the snapshot is renewed; a stable
        # release's file has no such date.
        echo 'Acquire::Check-Valid-Until "false";' >"$target.new/etc/apt/apt.conf.d/99snapshot-release"
    fi
    mv "$target.new" "$target"
fi

clone=$target/root/work
mounted=()
cleanup() {
    local point
    for ((i = ${#mounted[@]} - 1; i >= 0; --i)); do
        point=${mounted[i]}
        umount -R "$point" 2>/dev/null || umount -R -l "$point" 2>/dev/null || true
    done
    rm -rf "$clone"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

for point in proc dev tmp; do
    mountpoint -q "$target/$point" && umount -R -l "$target/$point"
done
# A mount that fails stops the run; those made before it are undone on exit.
mount -t proc proc "$target/proc"
mounted+=("$target/proc")
mount --rbind /dev "$target/dev"
mounted+=("$target/dev")
mount --make-rslave "$target/dev"
mount -t tmpfs -o mode=1777 tmpfs "$target/tmp"
mounted+=("$target/tmp")
cp /etc/resolv.conf "$target/etc/resolv.conf" 2>/dev/null || true

rm -rf "$clone"
git clone -q --no-local "$root" "$clone"
quoted=$(printf ' %q' "$@")
chroot "$target" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
    /bin/bash -c "cd /root/work &&$quoted" </dev/null

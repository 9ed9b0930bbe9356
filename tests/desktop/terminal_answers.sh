#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a terminal: --version and --help answer without a display,
# in Russian under a Russian locale, and exit 0; started where no display can
# be reached (none named, none there, an X server that refuses it), it says
# so in one line naming the display it tried, and exits 1; Qt's own options
# still reach Qt.
# Usage: terminal_answers.sh program version
set -euo pipefail
program=$1
version=$2
source "$(dirname "$0")/../support/xsession.sh"
need_tools Xvfb xauth mcookie timeout

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs the program as a terminal would with no desktop around it, in the
# locale given, and sets status, out and err.
run() {
    local locale=$1
    shift
    status=0
    env -i PATH="$PATH" HOME="$workdir" LANG="$locale" XDG_RUNTIME_DIR="$workdir" "$@" \
        >"$workdir/out" 2>"$workdir/err" || status=$?
    out=$(cat "$workdir/out")
    err=$(cat "$workdir/err")
}

expect() {
    local what=$1 wanted_status=$2 stream=$3 pattern=$4
    [[ $status == "$wanted_status" ]] || fail "$what: exit code $status, not $wanted_status ($err)"
    [[ ${!stream} == $pattern ]] || fail "$what: $stream is '${!stream}'"
    echo "$what: exit $status"
}

for locale in C.UTF-8 ru_RU.UTF-8; do
    russian=false
    [[ $locale == ru_* ]] && russian=true
    run "$locale" "$program" --version
    expect "--version in $locale" 0 out "resistor $version"$'\n'"Copyright (C) 2026 Resistor developers"$'\n'*
    if $russian; then [[ $out == *"Лицензия GPLv3+"* ]]; else [[ $out == *"License GPLv3+"* ]]; fi ||
        fail "--version in $locale is not in its language"
    run "$locale" "$program" -h
    if $russian; then
        expect "-h in $locale" 0 out "Использование: resistor \[ПАРАМЕТР\]..."$'\n'*"-v, --version"*"-style СТИЛЬ"*
    else
        expect "-h in $locale" 0 out "Usage: resistor \[OPTION\]..."$'\n'*"-v, --version"*"-style STYLE"*
    fi
    [[ -z $err ]] || fail "-h in $locale wrote to stderr: $err"

    run "$locale" "$program"
    if $russian; then
        expect "no display named in $locale" 1 err "resistor: не удаётся открыть окно: *(DISPLAY не задан)*"
    else
        expect "no display named in $locale" 1 err "resistor: cannot open its window: *(DISPLAY is not set)*"
    fi
    [[ $err != *$'\n'* ]] || fail "more than one line: $err"
done

# A display that no server serves.
for ((free = 90; ; ++free)); do
    [[ -e /tmp/.X11-unix/X$free || -e /tmp/.X$free-lock ]] || break
done
run C.UTF-8 DISPLAY=":$free" "$program"
expect "a display no server serves" 1 err "*(the X server “:$free”)*"
[[ $err != *$'\n'* ]] || fail "more than one line: $err"

# A server that wants a cookie the program does not have.
xauth -f "$workdir/cookies" add ":$free" . "$(mcookie)" 2>/dev/null
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -auth "$workdir/cookies" -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
cleanup_pids+=($!)
read -r -t 20 display <&"$displayfd" || { cat "$workdir/xvfb.log"; fail "Xvfb did not start"; exit 1; }
run ru_RU.UTF-8 DISPLAY=":$display" XAUTHORITY="$workdir/none" "$program"
expect "an X server that refuses" 1 err "*(X-сервер «:$display»)*"
[[ $err != *$'\n'* ]] || fail "more than one line: $err"

# Qt's own options: the window opens on the platform asked for, and what Qt
# says of its start reaches the terminal as it comes.
run C.UTF-8 timeout 3 "$program" -platform offscreen -style Nonesuch
[[ $status == 124 ]] || fail "-platform offscreen: exit code $status ($err)"
[[ $err == *"invalid style override 'Nonesuch'"* ]] || fail "Qt's message is lost: '$err'"
echo "-platform offscreen -style Nonesuch: the window stays open, and Qt says it has no such style"

((failures == 0))

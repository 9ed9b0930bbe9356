#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a terminal: --version and --help answer without a display,
# in Russian under a Russian locale, and exit 0; started where no display can
# be reached (none named, none there, an X server that refuses it), it says
# so in one line naming the display it tried, and exits 1, as it does for a
# platform without a screen or a scale of nothing; an answer that cannot be
# written is said on standard error with exit 1; Qt's own options, and their
# values, still reach Qt, and its lines reach the terminal whatever /tmp is.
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
        expect "-h in $locale" 0 out "Использование: resistor \[ПАРАМЕТР\]..."$'\n'*"-v, --version"*"-style СТИЛЬ"*"man resistor"
    else
        expect "-h in $locale" 0 out "Usage: resistor \[OPTION\]..."$'\n'*"-v, --version"*"-style STYLE"*"man resistor"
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

one_line() {
    [[ $err != *$'\n'* ]] || fail "$1: more than one line: $err"
}

# An answer that cannot be written is a failure, said on standard error.
for locale in C.UTF-8 ru_RU.UTF-8; do
    words="write error"
    [[ $locale == ru_* ]] && words="ошибка записи"
    for option in --help --version; do
        status=0
        env -i PATH="$PATH" HOME="$workdir" LANG="$locale" "$program" "$option" \
            >/dev/full 2>"$workdir/err" || status=$?
        err=$(cat "$workdir/err")
        expect "$option to a full device in $locale" 1 err "resistor: $words: *"
        one_line "$option to a full device"
        status=0
        env -i PATH="$PATH" HOME="$workdir" LANG="$locale" "$program" "$option" \
            >&- 2>"$workdir/err" || status=$?
        err=$(cat "$workdir/err")
        expect "$option with standard output closed in $locale" 1 err "resistor: $words: *"
        one_line "$option with standard output closed"
    done
done

# The value of one of Qt's options is Qt's, however it begins.
run C.UTF-8 "$program" -platform --help
expect "-platform --help" 1 err "*(the platform “--help”)*"
[[ -z $out ]] || fail "-platform --help answered: $out"
for style in -style --style; do
    run C.UTF-8 "$program" "$style" -v
    expect "$style -v" 1 err "*(DISPLAY is not set)*"
    [[ -z $out ]] || fail "$style -v answered: $out"
done

# The display tried is the one -display names, before DISPLAY's.
run C.UTF-8 DISPLAY=:640 "$program" -display :659
expect "-display :659 over DISPLAY=:640" 1 err "*(the X server “:659”)*"

# What Qt cannot start on is said in one line too.
for scale in 0 -1 nan; do
    run C.UTF-8 QT_SCALE_FACTOR="$scale" timeout 10 "$program" -platform offscreen
    expect "QT_SCALE_FACTOR=$scale" 1 err "resistor: cannot open its window: QT_SCALE_FACTOR=$scale *"
    one_line "QT_SCALE_FACTOR=$scale"
done
run C.UTF-8 timeout 10 "$program" -platform linuxfb:fb=/dev/no-such-frame-buffer
expect "linuxfb without a frame buffer" 1 err "resistor: cannot open its window: *“linuxfb”*"
one_line "linuxfb without a frame buffer"

# Where /tmp cannot be written, the start's lines still reach the terminal:
# they are kept in memory. Only root may put another /tmp in place for one run.
if ((EUID == 0)) && unshare --mount true 2>/dev/null; then
    for tmp in "size=4k" "ro"; do
        status=0
        env -i PATH="$PATH" HOME="$workdir" LANG=C.UTF-8 unshare --mount bash -c "
            mount -t tmpfs -o $tmp tmpfs /tmp && { head -c 8192 /dev/zero >/tmp/fill 2>/dev/null || :; } &&
            exec timeout 3 \"\$0\" -platform offscreen -style Nonesuch" "$program" \
            >"$workdir/out" 2>"$workdir/err" || status=$?
        err=$(cat "$workdir/err")
        expect "-style Nonesuch with /tmp $tmp" 124 err "*invalid style override 'Nonesuch'*"
        status=0
        env -i PATH="$PATH" HOME="$workdir" LANG=C.UTF-8 unshare --mount bash -c "
            mount -t tmpfs -o $tmp tmpfs /tmp && exec \"\$0\"" "$program" \
            >"$workdir/out" 2>"$workdir/err" || status=$?
        err=$(cat "$workdir/err")
        expect "no display with /tmp $tmp" 1 err "resistor: cannot open its window: *"
        one_line "no display with /tmp $tmp"
    done
else
    echo "not root: the runs with another /tmp are left out"
fi

# Started with standard input and error closed, and Qt's platform logging on,
# the window appears: no file the program opens takes their place.
start_xserver
start_program env QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='qt.qpa.*=true' "$program" <&- 2>&-
window=$(find_window Resistor) || fail "with standard input and error closed, no window appears"
echo "standard input and error closed: the window appears"

# Qt's own options: the window opens on the platform asked for, and what Qt
# says of its start reaches the terminal as it comes.
run C.UTF-8 timeout 3 "$program" -platform offscreen -style Nonesuch
[[ $status == 124 ]] || fail "-platform offscreen: exit code $status ($err)"
[[ $err == *"invalid style override 'Nonesuch'"* ]] || fail "Qt's message is lost: '$err'"
echo "-platform offscreen -style Nonesuch: the window stays open, and Qt says it has no such style"

((failures == 0))

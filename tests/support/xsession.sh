# SPDX-FileCopyrightText: 2026 Resistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the desktop tests, the screenshots and the benchmarks: a private X
# server and the calculator's window in it.
# Source it; it defines the steps below and cleans up on exit. The steps that
# drive the program use $pid and $window, and wait up to $patience seconds.

skip() {
    echo "SKIP: $*"
    exit 77
}

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
}

cleanup_pids=()
# Ends what the test started, however it ends: the processes it named, then
# any still running that carry its mark, which every process it starts and
# all that they start in turn inherit, daemons and D-Bus services among them.
cleanup() {
    local pid signal marked
    for pid in "${cleanup_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for signal in TERM KILL; do
        marked=$(grep -lzx "RESISTOR_TEST_RUN=$workdir" /proc/[0-9]*/environ 2>/dev/null |
            cut -d/ -f3 | grep -vx -e "$$" -e "$BASHPID") || true
        [[ -n $marked ]] || break
        # shellcheck disable=SC2086
        kill -"$signal" $marked 2>/dev/null || true
        sleep 0.3
    done
    [[ -z ${workdir:-} ]] || rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

workdir=$(mktemp -d)
export RESISTOR_TEST_RUN=$workdir

# Starts Xvfb on a free display and exports DISPLAY.
start_xserver() {
    local size=${1:-1024x768}
    exec {displayfd}<> <(:)
    # Without -noreset the server resets whenever its last client leaves, as
    # each xdotool call does, and turns away a slow program connecting then.
    Xvfb -displayfd "$displayfd" -screen 0 "${size}x24" -nolisten tcp -noreset >"$workdir/xvfb.log" 2>&1 &
    cleanup_pids+=($!)
    local display
    read -r -t 20 display <&"$displayfd" || { cat "$workdir/xvfb.log"; echo "Xvfb did not start"; exit 1; }
    exec {displayfd}>&-
    export DISPLAY=":$display"
    # A runtime directory of its own keeps Qt from warning about a missing one.
    export XDG_RUNTIME_DIR="$workdir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # A session bus that is not there keeps Qt from launching one for this display.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$workdir/no-session-bus"
}

# Waits for the window manager just started, named and logged in
# $workdir/name.log, to take the screen: it names itself on the root window.
wait_for_window_manager() {
    local name=$1
    for _ in $(seq $((patience * 10))); do
        wmctrl -m >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    cat "$workdir/$name.log"
    echo "$name did not start"
    exit 1
}

# Starts xfwm4, a window manager that frames its windows and makes any window
# fullscreen when asked, and waits for it to take the screen.
start_xfwm4() {
    # xfwm4 reads its settings through xfconf, which needs a session bus of its own.
    dbus-run-session -- xfwm4 --compositor=off >"$workdir/xfwm4.log" 2>&1 &
    cleanup_pids+=($!)
    wait_for_window_manager xfwm4
}

# Starts openbox, a window manager of few settings, and waits for it to take the screen.
start_openbox() {
    openbox >"$workdir/openbox.log" 2>&1 &
    cleanup_pids+=($!)
    wait_for_window_manager openbox
}

# Prints "x y width height" of the window with its frame once the window
# manager has framed it and it has stopped moving, then "client-width client-height"
# and the frame's thickness across and down.
framed_and_still() {
    local id=$1 last="" now x y width height left right top bottom extents
    for _ in $(seq $((patience * 10))); do
        extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
        if [[ -n $extents ]]; then
            IFS=', ' read -r left right top bottom <<<"$extents"
            read -r x y width height < <(xwininfo -id "$id" | awk '
                /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
            now="$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
            now+=" $width $height $((left + right)) $((top + bottom))"
            [[ $now == "$last" ]] && { echo "$now"; return 0; }
            last=$now
        fi
        sleep 0.3
    done
    echo "the window was never framed and still" >&2
    return 1
}

# Starts a private D-Bus session bus, as a desktop session has one, and exports its address.
start_session_bus() {
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$workdir/bus.address" 4>"$workdir/bus.pid"
    cleanup_pids+=("$(cat "$workdir/bus.pid")")
    DBUS_SESSION_BUS_ADDRESS=$(cat "$workdir/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
}

# Writes $XDG_CONFIG_HOME/kdeglobals as Plasma's settings write it: a KDE colour
# scheme (BreezeLight, BreezeDark) with its colours, and a widget style. Skips
# where the scheme is not installed.
write_kdeglobals() {
    local theme=$1 style=$2 scheme=/usr/share/color-schemes/$1.colors
    [[ -f $scheme ]] || skip "the colour scheme $theme is not installed"
    { printf '[General]\nColorScheme=%s\n\n[KDE]\nwidgetStyle=%s\n\n' "$theme" "$style"
      awk '/^\[/ { own = $0 == "[General]" } !own' "$scheme"; } >"$XDG_CONFIG_HOME/kdeglobals.new"
    mv "$XDG_CONFIG_HOME/kdeglobals.new" "$XDG_CONFIG_HOME/kdeglobals"
}

# Prints the id of the visible window titled exactly as asked, waiting for it to map.
find_window() {
    local title=$1 id
    for _ in $(seq $((patience * 10))); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1) || true
        [[ -z $id ]] || { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no visible window titled '$title' appeared" >&2
    return 1
}

patience=${patience:-10}

# Starts the command given (the program, or a checker running it) with its
# stderr kept in $workdir/stderr, and sets pid.
start_program() {
    "$@" 2>"$workdir/stderr" &
    pid=$!
    cleanup_pids+=("$pid")
}

# Waits until the program shows that many windows: its popups and dialogs are windows of their own.
wait_windows() {
    local count=$1
    for _ in $(seq $((patience * 10))); do
        (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) == count)) && return 0
        sleep 0.1
    done
    echo "the calculator did not come to $count visible windows"
    exit 1
}

# Keys to the calculator, as a person types them: the window has the focus
# once it is given it, which no window manager does here.
keys() {
    xdotool windowfocus --sync "$window"
    xdotool key --delay 60 "$@"
}

# Sets the box that has the keyboard focus to the entry at index, one key a step.
choose_entry() {
    local index=$1 step
    keys Home
    for ((step = 0; step < index; ++step)); do keys Down; done
}

# Alt reaches the menu bar, whatever the style and font; the arrows go to the
# menu at position (0 "Файл", 1 "Справка"), Down opens it on its one entry,
# which Return chooses.
choose_from_menu() {
    local menu=$1 step
    keys alt
    for ((step = 0; step < menu; ++step)); do keys Right; done
    keys Down
    # Open, the menu takes the keys, whichever window the X server gives them.
    wait_windows 2
    keys Return
}

# "Закрыть", the one entry of "Файл".
close_from_menu() {
    choose_from_menu 0
}

# Waits for the program to end and sets status to its exit code.
wait_exit() {
    status=0
    timeout "$patience" tail --pid="$pid" -f /dev/null || { echo "the calculator did not exit"; exit 1; }
    wait "$pid" || status=$?
}

# Lines on stderr that are not Qt's own messages.
foreign_stderr() {
    grep -v -E '^(qt\.[a-z.]+: |QStandardPaths: )' "$1" || true
}

# Shared by the desktop tests: a private X server and the calculator's window in it.
# Source it; it defines start_xserver and find_window and cleans up on exit.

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
cleanup() {
    local pid
    for pid in "${cleanup_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    [[ -z ${workdir:-} ]] || rm -rf "$workdir"
}
trap cleanup EXIT

workdir=$(mktemp -d)

# Starts Xvfb on a free display and exports DISPLAY.
start_xserver() {
    exec {displayfd}<> <(:)
    # Without -noreset the server resets whenever its last client leaves, as
    # each xdotool call does, and turns away a slow program connecting then.
    Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp -noreset >"$workdir/xvfb.log" 2>&1 &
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

# Prints the id of the visible window titled exactly as asked, waiting for it
# to map for up to the given seconds (10 by default).
find_window() {
    local title=$1 seconds=${2:-10} id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1) || true
        [[ -z $id ]] || { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no visible window titled '$title' appeared" >&2
    return 1
}

# Lines on stderr that are not Qt's own messages.
foreign_stderr() {
    grep -v -E '^(qt\.[a-z.]+: |QStandardPaths: )' "$1" || true
}

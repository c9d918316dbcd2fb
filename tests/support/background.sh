# SPDX-License-Identifier: MIT
# Sourced by the test scripts that run servers and the game in the background: a private
# work folder, stopping what they started on every path, a failure that shows the logs,
# bounded polls, and the wait for the game to end by itself. The caller keeps the process ids of the game and of the display server it
# started in game_pid and server_pid (empty once a process has ended by itself).
work=$(mktemp -d)
chmod 700 "$work"
game_pid=
server_pid=

# Ends PID and waits for it; nothing when PID is empty.
stop() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

cleanup() {
    stop "$game_pid"
    stop "$server_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# Prints MESSAGE and the end of every log in the work folder, and fails the test.
fail() {
    echo "$*"
    local log
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 40 "$log"; }
    done
    exit 1
}

# Polls COMMAND every 0.1 s, up to SECONDS, until it succeeds.
poll() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Waits up to SECONDS for the game to end by itself, failing with "the program did not end
# WHEN" if it does not; its exit status is then in game_status.
wait_for_game_end() {
    local seconds=$1 when=$2
    game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
    poll "$seconds" game_ended || fail "the program did not end $when"
    wait "$game_pid"
    game_status=$?
    game_pid=
}

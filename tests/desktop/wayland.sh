#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program natively on Wayland, under weston's headless backend: it starts with no X
# display at all, shows its window (a titled, resizable toplevel carrying the launcher's
# app id, configured, acknowledged and drawn), and ends on SIGTERM in order, destroying its
# window before it exits with status 0. What passes between it and the compositor is read
# from the client's own protocol log (WAYLAND_DEBUG). Waits are bounded polls.
set -u
program=$1
# shellcheck source=../support/background.sh
source "$(dirname "$0")/../support/background.sh"

# The compositor, on a socket of its own in a runtime folder of its own.
export XDG_RUNTIME_DIR=$work
export WAYLAND_DISPLAY=drovana-test
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config \
    --width=1024 --height=768 >"$work/weston.log" 2>&1 &
server_pid=$!
socket_ready() { [ -S "$work/$WAYLAND_DISPLAY" ]; }
poll 30 socket_ready || fail "weston did not open its socket"

env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >"$work/game.log" 2>&1 &
game_pid=$!

# A request the program sent, or an event it received, in its protocol log.
said() { grep -Eq -e "$1" "$work/game.log"; }
shown() {
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended before its window was shown"
    said '-> xdg_surface@[0-9]+\.ack_configure\(' && said '-> wl_surface@[0-9]+\.attach\(wl_buffer@'
}
poll 60 shown || fail "the program did not show a window on Wayland"
said '-> xdg_toplevel@[0-9]+\.set_title\("Drovana"\)' || fail "no toplevel titled Drovana"
said '-> xdg_toplevel@[0-9]+\.set_app_id\("org\.drovana\.Drovana"\)' ||
    fail "the toplevel does not carry the launcher's app id org.drovana.Drovana"
min=$(grep -Eo 'xdg_toplevel@[0-9]+\.set_min_size\([0-9]+, [0-9]+\)' "$work/game.log" | tail -n1)
max=$(grep -Eo 'xdg_toplevel@[0-9]+\.set_max_size\([0-9]+, [0-9]+\)' "$work/game.log" | tail -n1)
# The field scales with the window: it may grow without bound and shrink below its size.
geometry=$(grep -Eo 'xdg_surface@[0-9]+\.set_window_geometry\([0-9]+, [0-9]+, [0-9]+, [0-9]+\)' \
    "$work/game.log" | head -n1 | sed 's/.*(//; s/)//')
read -r min_width min_height < <(echo "${min#*set_min_size}" | tr -d '(),')
read -r _ _ width height < <(echo "$geometry" | tr -d ',')
[ "${max#*set_max_size}" = "(0, 0)" ] && [ -n "$min_width" ] && [ -n "$width" ] &&
    [ "$min_width" -lt "$width" ] && [ "$min_height" -lt "$height" ] ||
    fail "the window does not scale: $min, $max, geometry $geometry"

kill -TERM "$game_pid"
wait_for_game_end 30 "on SIGTERM"
[ "$game_status" -eq 0 ] || fail "the program ended on SIGTERM with status $game_status"
said '-> xdg_toplevel@[0-9]+\.destroy\(\)' || fail "the program ended without closing its window"
echo "the program ran natively on Wayland, showed its window and ended in order on SIGTERM"

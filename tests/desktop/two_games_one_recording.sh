#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two games started with the same --record FILE: the one that has its window records, and
# the second is refused with one line and status 2, on a file system with unnamed files and
# without (NO_UNNAMED_FILES_LIBRARY preloaded); the first game's recording is whole once it
# ends. Waits are bounded polls; every path stops what it started.
#
#     two_games_one_recording.sh PROGRAM NO_UNNAMED_FILES_LIBRARY
set -u
program=$1
no_unnamed=$2
# The sanitizer build's runtime lets a preloaded library come before it.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
# shellcheck source=../support/background.sh
source "$(dirname "$0")/../support/background.sh"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server_pid=$!
display_ready() { grep -q '^[0-9]' "$work/display"; }
poll 20 display_ready || fail "Xvfb gave no display"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

for preload in "" "$no_unnamed"; do
    kind="unnamed files"
    [ -z "$preload" ] || kind="no unnamed files"
    recording=$work/game.txt
    printf 'an earlier recording\n' >"$recording"
    LD_PRELOAD=$preload "$program" --record "$recording" >"$work/first.log" 2>&1 &
    game_pid=$!
    window_shown() {
        kill -0 "$game_pid" 2>/dev/null || fail "$kind: the first game ended before its window"
        xdotool search --onlyvisible --name '^Drovana$' >/dev/null 2>&1
    }
    poll 60 window_shown || fail "$kind: the first game's window did not appear"
    LD_PRELOAD=$preload timeout 60 "$program" --record "$recording" >"$work/second.out" \
        2>"$work/second.err"
    status=$?
    said=$(cat "$work/second.err")
    [ "$status" -eq 2 ] || fail "$kind: the second game ended with status $status: $said"
    [ "$said" = "drovana: cannot write $recording: it is in use by a game that records it" ] ||
        fail "$kind: the second game said: $said"
    kill -TERM "$game_pid"
    wait_for_game_end 60 "after SIGTERM"
    [ "$game_status" -eq 0 ] || fail "$kind: the first game ended with status $game_status"
    head -n1 "$recording" | grep -q '^# Recording of drovana' &&
        [ "$(tail -n1 "$recording")" = "menu Exit" ] ||
        fail "$kind: the first game's recording is not whole: $(head -c 200 "$recording")"
    leftover=$(find "$work" -name '.drovana-*')
    [ -z "$leftover" ] || fail "$kind: left beside the recording: $leftover"
done
echo "the second game on one recording's name was refused; the first game's recording is whole"

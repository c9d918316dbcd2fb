#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game started with its standard streams closed (`drovana >&- 2>&-`, and with standard
# input closed too): each closed one holds /dev/null before anything opens a descriptor, so
# the pipe of the termination signals lies above 2, and a message written to the game's
# standard error while it plays ends nothing: the game goes on taking keys and ends on
# Ctrl+Q with status 0. Started so, --version has nowhere to print and says so. Waits are
# bounded polls; every path stops what it started.
set -u
program=$1
# shellcheck source=../support/background.sh
source "$(dirname "$0")/../support/background.sh"

# --version with standard output closed: its line is lost, so it is an error.
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" --version >&- 2>"$work/version.err"
status=$?
[ "$status" -eq 1 ] || fail "--version with standard output closed ended with status $status"
grep -qx 'drovana: cannot write to standard output: Bad file descriptor' "$work/version.err" ||
    fail "--version with standard output closed said '$(cat "$work/version.err")'"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server_pid=$!
display_ready() { grep -q '^[0-9]' "$work/display"; }
poll 20 display_ready || fail "Xvfb gave no display"
export DISPLAY=":$(head -n1 "$work/display")"

# What descriptor FD of the game is: "pipe:[...]", "/dev/null", a socket ...
descriptor() { readlink "/proc/$game_pid/fd/$1"; }

# The recording holds LINE: the game has taken the input.
recorded() { grep -qx "$1" "$work/game.txt"; }

window=
find_window() {
    kill -0 "$game_pid" 2>/dev/null || fail "$case: the program ended before its window appeared"
    window=$(xdotool search --onlyvisible --name '^Drovana$' 2>/dev/null | head -n1)
    [ -n "$window" ]
}

for case in "output and error closed" "all three closed"; do
    rm -f "$work/game.txt"
    if [ "$case" = "all three closed" ]; then
        env -u QT_QPA_PLATFORM "$program" --record "$work/game.txt" <&- >&- 2>&- &
    else
        env -u QT_QPA_PLATFORM "$program" --record "$work/game.txt" </dev/null >&- 2>&- &
    fi
    game_pid=$!
    poll 60 find_window || fail "$case: no window named Drovana appeared"

    for fd in 0 1 2; do
        what=$(descriptor $fd)
        [ "$what" = /dev/null ] || fail "$case: descriptor $fd is $what, not /dev/null"
    done
    pipes=$(for fd in /proc/$game_pid/fd/*; do
        [[ $(readlink "$fd") == pipe:* ]] && basename "$fd"
    done | sort -n | tr '\n' ' ')
    [ -n "$pipes" ] || fail "$case: the game holds no pipe (the termination signals' is one)"

    # A message on the game's standard error, then keys: the game takes them and goes on.
    echo "a message on standard error" >"/proc/$game_pid/fd/2" ||
        fail "$case: cannot write to the game's standard error"
    if ! timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null; then
        kill -0 "$game_pid" 2>/dev/null || fail "$case: the message on standard error ended the game"
        fail "$case: the window took no focus"
    fi
    xdotool key --clearmodifiers Left
    poll 20 recorded "key Left" || fail "$case: the game took no key after the message"
    kill -0 "$game_pid" 2>/dev/null || fail "$case: the message on standard error ended the game"
    xdotool key --clearmodifiers Right
    poll 20 recorded "key Right" || fail "$case: the game took no second key after the message"
    xdotool key --clearmodifiers ctrl+q
    wait_for_game_end 30 "after Ctrl+Q"
    [ "$game_status" -eq 0 ] || fail "$case: the program ended with status $game_status"
    echo "$case: 0, 1 and 2 held /dev/null, the pipes lay at $pipes, and the game went on"
done

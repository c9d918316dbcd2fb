#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the installed program on an X server of its own, waits for the game window, checks
# that it carries the game's icon and the WM_CLASS that the installed launcher entry names
# (StartupWMClass), so desktop shells group the window under the entry, and a maximise
# button in its hints to the window manager, presses Ctrl+Q and
# expects the program to end by itself with status 0. Waits are bounded polls; every path
# stops what it started.
set -u
program=$1
desktop_entry=$2
# shellcheck source=../support/background.sh
source "$(dirname "$0")/../support/background.sh"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server_pid=$!
display_ready() { grep -q '^[0-9]' "$work/display"; }
poll 20 display_ready || fail "Xvfb gave no display"
export DISPLAY=":$(head -n1 "$work/display")"

env -u QT_QPA_PLATFORM "$program" >"$work/game.log" 2>&1 &
game_pid=$!

window=
find_window() {
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended before its window appeared"
    window=$(xdotool search --onlyvisible --name '^Drovana$' 2>/dev/null | head -n1)
    [ -n "$window" ]
}
poll 60 find_window || fail "no window named Drovana appeared"

# The window manager's icon: the sizes up to 64 px while the window is made, every size of
# the installed icon theme once the first frame is shown.
has_every_icon_size() {
    # All of the property: xprop reads only its first 64 kB unless told more.
    xprop -len 4000000 -id "$window" _NET_WM_ICON >"$work/icon" 2>&1
    for size in 16 22 24 32 48 64 128 256; do
        grep -q "Icon ($size x $size)" "$work/icon" || return 1
    done
}
poll 20 has_every_icon_size || fail "the window lacks an icon size: $(grep -o 'Icon ([0-9]* x [0-9]*)' "$work/icon" | tr '\n' ' ')"

# WM_CLASS is "instance", "class"; shells match StartupWMClass against the class.
wm_class=$(xprop -id "$window" WM_CLASS 2>&1)
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$entry_class" ] || fail "the launcher entry names no StartupWMClass"
echo "$wm_class" | grep -q "^WM_CLASS(STRING) = \"[^\"]*\", \"$entry_class\"\$" ||
    fail "the window's $wm_class does not carry the launcher entry's class $entry_class"

# The field scales with the window, so it asks the window manager for a maximise button
# and function (Motif hints: functions, then decorations; maximise is 0x10 and 0x40).
motif=$(xprop -id "$window" _MOTIF_WM_HINTS 2>&1)
read -r functions decorations < <(echo "$motif" | sed -n 's/.* = 0x[0-9a-f]*, \(0x[0-9a-f]*\), \(0x[0-9a-f]*\),.*/\1 \2/p')
[ -n "$functions" ] || fail "the window gives no Motif hints: $motif"
[ $((functions & 0x10)) -ne 0 ] && [ $((decorations & 0x40)) -ne 0 ] ||
    fail "the window that scales does not offer to be maximised: $motif"

timeout 10 xdotool windowfocus --sync "$window" || fail "the window could not take the focus"
xdotool key --clearmodifiers ctrl+q

wait_for_game_end 30 "after Ctrl+Q"
[ "$game_status" -eq 0 ] || fail "the program ended with status $game_status"
echo "the installed program opened its window and ended on Ctrl+Q"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Started with no display to connect to, the program says so in one line, with what to do,
# and ends with status 1 (no abort, no core). Cases: no display named at all, an X display
# nobody serves, and Wayland asked for with no compositor running.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# An X display number with no server behind it: far above the numbers that the other
# tests' servers take (Xvfb -displayfd takes the lowest free one), so none of them can
# start serving it while this test runs.
free_display=41000
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
    free_display=$((free_display + 1))
done

check() {
    local case=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$program" \
        >"$work/out" 2>"$work/err"
    local status=$?
    local said
    said=$(cat "$work/err")
    if [ "$status" -ne 1 ]; then
        echo "$case: status $status, not 1; it said: $said"
        failures=$((failures + 1))
    elif [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q '^drovana: cannot open a display .*DISPLAY' "$work/err"; then
        echo "$case: not the one no-display line naming DISPLAY; it said: $said"
        failures=$((failures + 1))
    fi
}

check "no display" QT_QPA_PLATFORM=xcb
check "an X display without a server" DISPLAY=":$free_display" QT_QPA_PLATFORM=xcb
check "the toolkit's own choice of platform"
check "Wayland without a compositor" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="drovana-none-$$"

[ "$failures" -eq 0 ] || exit 1
echo "with no display the program said so in one line and ended with status 1"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Termination signals that come before the toolkit starts. A starter blocks SIGTERM, SIGINT
# or SIGHUP, sends it and execs the program: the signal waits pending through the exec, and
# the program, which catches and unblocks the three first thing, ends with status 0 before
# it reaches the toolkit; run with no display to open, it never says it cannot open one.
# A signal the starter ignores stays ignored: the program goes on to the toolkit, which
# finds no display.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The starter: blocks the three, ignores SIGNAL too if asked, sends it to itself, execs.
cat >"$work/starter.py" <<'PY'
import os, signal, sys
name, disposition, program = sys.argv[1:4]
number = getattr(signal, name)
signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT, signal.SIGHUP})
if disposition == "ignored":
    signal.signal(number, signal.SIG_IGN)
os.kill(os.getpid(), number)
os.execv(program, [program])
PY

# signal | its disposition at the start | status | the line on standard error (empty: none)
table=$(cat <<'ROWS'
SIGTERM | caught  | 0 |
SIGINT  | caught  | 0 |
SIGHUP  | caught  | 0 |
SIGHUP  | ignored | 1 | drovana: cannot open a display .*
ROWS
)

while IFS='|' read -r signal disposition status err; do
    signal=$(echo $signal)
    disposition=$(echo $disposition)
    status=$(echo $status)
    err=$(echo "$err" | sed 's/^ *//; s/ *$//')
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 /usr/bin/python3 \
        "$work/starter.py" "$signal" "$disposition" "$program" >"$work/out" 2>"$work/err"
    got=$?
    case="$signal $disposition"
    if [ "$got" -ne "$status" ]; then
        echo "$case: status $got, not $status; it said: $(cat "$work/err")"
        failures=$((failures + 1))
    elif [ -n "$err" ] && ! grep -Eqx "$err" "$work/err"; then
        echo "$case: standard error is '$(cat "$work/err")', not /$err/"
        failures=$((failures + 1))
    elif [ -z "$err" ] && [ -s "$work/err" ]; then
        echo "$case: wrote to standard error: $(cat "$work/err")"
        failures=$((failures + 1))
    fi
done <<<"$table"

[ "$failures" -eq 0 ] || exit 1
echo "signals pending at the start ended the program before the toolkit; an ignored one stayed ignored"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The files of --record and --replay before the game has its window. A recording takes its
# file's name only once the window is there: started with no display (status 1), or ended by
# a termination signal pending at the start (status 0), the program leaves an earlier file
# as it was (content, mode, owner) and makes no file where none was, nor any beside it.
# File names are bytes: a replay named by bytes that are not UTF-8 is found and read.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "$1: $2"
    failures=$((failures + 1))
}

# The starter of signals_at_start.sh: blocks the three, sends SIGNAL to itself, execs.
cat >"$work/starter.py" <<'PY'
import os, signal, sys
name, program = sys.argv[1], sys.argv[2]
signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT, signal.SIGHUP})
os.kill(os.getpid(), getattr(signal, name))
os.execv(program, sys.argv[2:])
PY

# Runs the program with no display to open, through the starter if a signal is named.
run() {
    local signal=$1
    shift
    if [ "$signal" = none ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" "$@"
    else
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 /usr/bin/python3 \
            "$work/starter.py" "$signal" "$program" "$@"
    fi >"$work/out" 2>"$work/err"
}

# Kind, owner, group, mode and content of every name in the folder.
describe() {
    (cd "$1" && for name in .* *; do
        [ -e "$name" ] || [ -L "$name" ] || continue
        case $name in . | ..) continue ;; esac
        printf '%s %s ' "$name" "$(stat -c '%F %u %g %a' "$name")"
        [ -f "$name" ] && sha256sum <"$name"
        echo
    done)
}

# signal before the window | status | an earlier file there
table=$(cat <<'ROWS'
none    | 1 | yes
none    | 1 | no
SIGTERM | 0 | yes
SIGINT  | 0 | no
SIGHUP  | 0 | yes
ROWS
)

while IFS='|' read -r signal status earlier; do
    signal=$(echo $signal)
    status=$(echo $status)
    earlier=$(echo $earlier)
    case="${signal/none/no display}, earlier file: $earlier"
    folder=$work/folder
    rm -rf "$folder" && mkdir "$folder"
    if [ "$earlier" = yes ]; then
        printf 'an earlier recording\n' >"$folder/game.txt"
        chmod 600 "$folder/game.txt"
        [ "$(id -u)" -ne 0 ] || chown 65534:65534 "$folder/game.txt"
    fi
    before=$(describe "$folder")
    run "$signal" --record "$folder/game.txt"
    got=$?
    [ "$got" -eq "$status" ] || fail "$case" "status $got, not $status; it said: $(cat "$work/err")"
    after=$(describe "$folder")
    [ "$after" = "$before" ] || fail "$case" "the folder went from '$before' to '$after'"
done <<<"$table"

# A name that is not UTF-8, byte for byte: the replay is found, read and checked (and then
# no display is found, status 1); the same name with the byte changed is not there.
name=$'bad\xff.txt'
printf '# Recording of drovana 1.0.0\nwait 10\nkey Left\n' >"$work/$name"
run none --replay "$work/$name"
got=$?
[ "$got" -eq 1 ] && grep -q '^drovana: cannot open a display' "$work/err" ||
    fail "--replay of a name not UTF-8" "status $got; it said: $(cat "$work/err")"
run none --replay "$work/bad"$'\xfe'".txt"
got=$?
[ "$got" -eq 2 ] && grep -q 'No such file or directory$' "$work/err" ||
    fail "--replay of a name that is not there" "status $got; it said: $(cat "$work/err")"

[ "$failures" -eq 0 ] || exit 1
echo "before the window no recording changed or made a file, and a name of any bytes was found"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The files of --record and --replay before the game has its window. A recording takes its
# file's name only once the window is there: started with no display (status 1), or ended by
# a termination signal pending at the start (status 0), the program leaves an earlier file
# as it was (content, mode, owner) and makes no file where none was, nor any beside it.
# The same on a file system without unnamed files (NO_UNNAMED_FILES_LIBRARY preloaded), where
# the writer makes a named file beside the name first: it is removed by those ends too, and
# the next recording to the folder removes those that writers killed outright left, and only
# those (the user's own, of a process that no longer runs, by the writer's own name).
# File names are bytes: a replay named by bytes that are not UTF-8 is found and read.
#
#     files_before_window.sh PROGRAM NO_UNNAMED_FILES_LIBRARY
set -u
program=$1
no_unnamed=$2
# The sanitizer build's runtime lets a preloaded library come before it.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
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

# Runs the program with no display to open, through the starter if a signal is named, on a
# file system with unnamed files or (PRELOAD set) without.
run() {
    local signal=$1
    shift
    if [ "$signal" = none ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LD_PRELOAD="${PRELOAD:-}" \
            timeout 20 "$program" "$@"
    else
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LD_PRELOAD="${PRELOAD:-}" \
            timeout 20 /usr/bin/python3 "$work/starter.py" "$signal" "$program" "$@"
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

# signal before the window | status | an earlier file there | unnamed files
table=$(cat <<'ROWS'
none    | 1 | yes | yes
none    | 1 | no  | yes
SIGTERM | 0 | yes | yes
SIGINT  | 0 | no  | yes
SIGHUP  | 0 | yes | yes
none    | 1 | yes | no
none    | 1 | no  | no
SIGTERM | 0 | yes | no
SIGINT  | 0 | no  | no
SIGHUP  | 0 | yes | no
ROWS
)

while IFS='|' read -r signal status earlier unnamed; do
    signal=$(echo $signal)
    status=$(echo $status)
    earlier=$(echo $earlier)
    unnamed=$(echo $unnamed)
    PRELOAD=
    [ "$unnamed" = yes ] || PRELOAD=$no_unnamed
    case="${signal/none/no display}, earlier file: $earlier, unnamed files: $unnamed"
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

# Files beside the name that writers killed outright left: the next recording to the folder
# removes the user's own of a process that is gone, and leaves the rest.
folder=$work/leftovers
rm -rf "$folder" && mkdir "$folder"
/bin/true &
gone=$!
wait "$gone"
mine_gone=".drovana-$gone-0.part"
mine_running=".drovana-$$-0.part"
# Names near ours that no writer of ours makes.
not_ours=".drovana-$gone-0.partial .drovana--0.part .drovana-$gone-.part .drovana-x$gone-0.part
.drovana-12345678901234567890-0.part"
for name in "$mine_gone" "$mine_running" $not_ours; do
    printf 'half a recording\n' >"$folder/$name"
done
kept="$mine_running $not_ours"
if [ "$(id -u)" -eq 0 ]; then
    others_gone=".drovana-$gone-1.part"
    printf 'half a recording\n' >"$folder/$others_gone"
    chown 65534:65534 "$folder/$others_gone"
    kept="$kept $others_gone"
fi
PRELOAD=$no_unnamed run none --record "$folder/game.txt"
got=$?
[ "$got" -eq 1 ] || fail "leftovers" "status $got, not 1; it said: $(cat "$work/err")"
[ ! -e "$folder/$mine_gone" ] ||
    fail "leftovers" "the file a killed writer left, $mine_gone, is still there"
for name in $kept; do
    [ -e "$folder/$name" ] || fail "leftovers" "$name, not a dead writer's own, was removed"
done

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

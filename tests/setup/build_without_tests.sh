#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What `make run` and `make build` do in a new build folder, and the README's commands after
# them. Configured without the tests, `make run` builds the program and the script tool: the
# program answers --version. `make build` builds the rest: a game recorded with --record
# (on the offscreen platform, ended by SIGTERM) replays headless through
# build/tools/drovana-script/drovana-script FILE to exactly the state its comment lines
# hold, and docs/screenshot.script writes its picture. Waits are bounded polls.
set -u
cmake=$1
source=$2
build=$3
rm -rf "$build" "$build.work"
mkdir -p "$build.work"
work=$build.work
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    rm -rf "$build" "$build.log" "$work"
}
trap cleanup EXIT
fail() {
    echo "$*"
    exit 1
}
log() { tail -n 30 "$build.log"; }

"$cmake" -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DDROVANA_BENCH=OFF >"$build.log" 2>&1 || { log; fail "configuring failed"; }
# make run
"$cmake" --build "$build" -j 4 --target drovana drovana-script >>"$build.log" 2>&1 ||
    { log; fail "building the program and the tool failed"; }
"$build/app/drovana" --version || fail "the program does not answer --version"
# make build
"$cmake" --build "$build" -j 4 >>"$build.log" 2>&1 || { log; fail "building failed"; }

tool=$build/tools/drovana-script/drovana-script
[ -x "$tool" ] || fail "$tool is not there after the build"

# A game recorded, ended by a signal once it plays: the recording ends with its state.
export QT_QPA_PLATFORM=offscreen
"$build/app/drovana" --record "$work/game.txt" >"$work/game.out" 2>&1 &
game_pid=$!
started() { grep -q '^# Recording of drovana ' "$work/game.txt" 2>/dev/null; }
tries=300
until started; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "the game wrote no recording: $(cat "$work/game.out")"
    sleep 0.1
done
sleep 0.3 # a moment of play, so that the recording waits before its end
kill -TERM "$game_pid"
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the recorded game ended with status $status: $(cat "$work/game.out")"
grep -q '^dump$' "$work/game.txt" || fail "the recording has no dump: $(cat "$work/game.txt")"

# The README's headless replay prints at the dump the state the comment lines hold.
(cd "$source" && "$tool" "$work/game.txt") >"$work/replayed" 2>"$work/replay.err" ||
    fail "$tool FILE failed: $(cat "$work/replay.err")"
# The state block: the comment lines after the dump, and what the tool prints up to the first
# blank line (after it, what the recording's last command gives).
sed -n '/^dump$/,$p' "$work/game.txt" | sed -n 's/^# //p' >"$work/recorded"
[ -s "$work/recorded" ] || fail "the recording holds no state after its dump"
sed '/^$/,$d' "$work/replayed" >"$work/replayed_state"
diff "$work/recorded" "$work/replayed_state" >"$work/diff" ||
    fail "the replay's state differs from the recording's: $(head -n 20 "$work/diff")"

# The README's picture, made as docs/screenshot.script says, in a folder of the test's own.
mkdir -p "$work/docs"
(cd "$work" && "$tool" "$source/docs/screenshot.script") >/dev/null 2>"$work/shot.err" ||
    fail "docs/screenshot.script failed: $(cat "$work/shot.err")"
[ -s "$work/docs/screenshot.png" ] || fail "docs/screenshot.script wrote no picture"
echo "the program, the recording replayed headless and the README's picture, without the tests"

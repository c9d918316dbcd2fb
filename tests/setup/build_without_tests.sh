#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's and the manual page's commands as a newcomer runs them, in a fresh clone (the
# files git tracks, as they are now): `make run` as the Makefile has it (its set-up skipped,
# the game it opens on the offscreen platform ended by SIGTERM), the README's install into
# ~/.local (HOME a folder of the test's own) with every file of the install, then `make
# build`. A game recorded with --record (ended by SIGTERM) replays headless through
# build/tools/drovana-script/drovana-script FILE to exactly the state its comment lines
# hold, and docs/screenshot.script writes its picture. Last, the README's command that turns
# the tests on gives ctest the tests its `ctest -L install` and `ctest -R startup/` run
# (configured and listed only: building them is the plain build's). Waits are bounded polls.
set -u
source=$1
work=$2
installed_files=$3
rm -rf "$work"
mkdir -p "$work/clone" "$work/home"
clone=$work/clone
build=$clone/build
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$*"
    exit 1
}
log() { tail -n 30 "$work/build.log"; }
# The README's command line that begins with PREFIX, as written (an indented code line).
readme_command() {
    sed -n 's/^    //p' "$source/README.md" | awk -v p="$1" 'index($0, p) == 1 { print; exit }' |
        grep . || { echo "the README no longer shows a command beginning with '$1'" >&2; return 1; }
}

# A clone holds what git tracks; where the source is no checkout, the files as they are.
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z | tar --null -T - --ignore-failed-read -cf - 2>/dev/null) |
        tar -C "$clone" -xf - || fail "copying the tracked files failed"
else
    cp -a "$source/." "$clone" || fail "copying the source failed"
    rm -rf "$build"
fi
# A make of the suite above hands on its jobs and flags, which are not a newcomer's.
unset MAKEFLAGS MFLAGS MAKELEVEL CMAKE_FLAGS
export HOME=$work/home QT_QPA_PLATFORM=offscreen
cd "$clone" || fail "no clone"

# make run, without its set-up (the packages are there): it opens the game, which a
# termination signal ends with status 0.
make -o setup-run run JOBS=4 >"$work/build.log" 2>&1 &
make_pid=$!
tries=6000
until game_pid=$(pgrep -P "$make_pid" -x drovana); do
    kill -0 "$make_pid" 2>/dev/null || { log; fail "make run ended without opening the game"; }
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || { log; fail "make run opened no game"; }
    sleep 0.1
done
kill -TERM "$game_pid"
game_pid=
wait "$make_pid" || { log; fail "make run failed"; }
"$build/app/drovana" --version || fail "the program does not answer --version"
"$build/app/drovana" --help >/dev/null || fail "the program does not answer --help"

# The README's install for oneself, after make run: every file there.
install_command=$(readme_command "cmake --install build --strip --prefix ~/.local") || exit 1
eval "$install_command" >>"$work/build.log" 2>&1 || { log; fail "$install_command failed"; }
diff -u <(sed 's|^usr/||' "$installed_files" | LC_ALL=C sort) \
    <(cd "$HOME/.local" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "$install_command after make run installs other files than the expected"

# make build
make -o setup build JOBS=4 >>"$work/build.log" 2>&1 || { log; fail "make build failed"; }

tool=$build/tools/drovana-script/drovana-script
[ -x "$tool" ] || fail "$tool is not there after the build"

# A game recorded, ended by a signal once it plays: the recording ends with its state.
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
(cd "$clone" && "$tool" "$work/game.txt") >"$work/replayed" 2>"$work/replay.err" ||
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
(cd "$work" && "$tool" "$clone/docs/screenshot.script") >/dev/null 2>"$work/shot.err" ||
    fail "docs/screenshot.script failed: $(cat "$work/shot.err")"
[ -s "$work/docs/screenshot.png" ] || fail "docs/screenshot.script wrote no picture"
# The README's command that turns the tests on, configured: ctest finds what its two
# commands of a part of the suite run.
turn_on=$(readme_command "cmake -S . -B build -DBUILD_TESTING=ON") || exit 1
configure=${turn_on%% && *}
eval "$configure" >>"$work/build.log" 2>&1 || { log; fail "$configure failed"; }
for part in "-L install" "-R startup/"; do
    readme_command "cd build && ctest $part" >/dev/null || exit 1
    # shellcheck disable=SC2086 # the part is two words
    listed=$(cd "$build" && ctest -N $part | sed -n 's/^Total Tests: //p')
    [ "${listed:-0}" -gt 0 ] || fail "after '$configure', ctest $part finds no test"
done
echo "make run, the install after it, make build, the recording replayed headless, the"
echo "README's picture and the tests turned on, from a fresh clone"

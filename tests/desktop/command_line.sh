#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's command line, as a user types it: --help and --version print to standard
# output with status 0; --sound-cues=on or off is taken (the game then opens, here to no
# display); --record and --replay without their FILE, or with one that cannot be written
# or read, --sound-cues without on or off, and anything else, the toolkit's own options
# included, are refused with one line on standard error naming it (escaped where a reader or
# a terminal would be fooled by it raw), status 2. "--" ends the options, and the operands
# after it are refused as the game takes none; a command line the game takes goes on to the
# toolkit, and so ends in the no-display line (status 1). None of them opens a window: the
# program runs with no display to open.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# arguments | status | first line of standard output | the line on standard error
# (patterns are extended regular expressions matched against the whole line)
table=$(cat <<'ROWS'
--help               | 0 | Usage: drovana .*       |
-h                   | 0 | Usage: drovana .*       |
--version            | 0 | drovana [0-9]+\.[0-9]+\.[0-9]+ |
-v                   | 0 | drovana [0-9]+\.[0-9]+\.[0-9]+ |
--help --version     | 0 | Usage: drovana .*       |
--frobnicate         | 2 |                         | drovana: unknown option "--frobnicate" \(see 'drovana --help'\)
-reverse             | 2 |                         | drovana: unknown option "-reverse" \(see 'drovana --help'\)
-stylesheet x.qss    | 2 |                         | drovana: unknown option "-stylesheet" .*see 'drovana --help'\)
-platform offscreen  | 2 |                         | drovana: unknown option "-platform" .*see 'drovana --help'\)
-session 1234        | 2 |                         | drovana: unknown option "-session" .*see 'drovana --help'\)
--help=full          | 2 |                         | drovana: unknown option "--help=full" .*
-hv                  | 2 |                         | drovana: unknown option "-hv" .*
--                   | 1 |                         | drovana: cannot open a display .*
--help --            | 0 | Usage: drovana .*       |
--record a --        | 1 |                         | drovana: cannot open a display .*
-- game.sav          | 2 |                         | drovana: unexpected argument "game.sav" \(see 'drovana --help'\)
-- --help            | 2 |                         | drovana: unexpected argument "--help" .*
-- -reverse          | 2 |                         | drovana: unexpected argument "-reverse" .*
--version -- -reverse | 2 |                         | drovana: unexpected argument "-reverse" .*
-- --                | 2 |                         | drovana: unexpected argument "--" .*
game.sav --          | 2 |                         | drovana: unexpected argument "game.sav" .*
--frob --            | 2 |                         | drovana: unknown option "--frob" .*
-- --record          | 2 |                         | drovana: unexpected argument "--record" .*
game.sav             | 2 |                         | drovana: unexpected argument "game.sav" \(see 'drovana --help'\)
-                    | 2 |                         | drovana: unexpected argument "-" \(see 'drovana --help'\)
--help extra         | 2 |                         | drovana: unexpected argument "extra" .*
--record             | 2 |                         | drovana: --record needs a FILE \(see 'drovana --help'\)
--replay=            | 2 |                         | drovana: --replay needs a FILE \(see 'drovana --help'\)
--record a --replay b | 2 |                        | drovana: --record and --replay cannot be given together .*
--record a --record b | 2 |                        | drovana: --record is given more than once .*
--record a extra     | 2 |                         | drovana: unexpected argument "extra" .*
--replay a --frob    | 2 |                         | drovana: unknown option "--frob" .*
game sav          | 2 |                         | drovana: unexpected argument "game\\u\{A0\}sav" \(see 'drovana --help'\)
--[2Jx           | 2 |                         | drovana: unknown option "--\\u\{1B\}\[2Jx" .*
--record /nonexistent/folder/game.txt | 2 |        | drovana: cannot write /nonexistent/folder/game.txt: No such file or directory
--record /           | 2 |                         | drovana: cannot write /: Is a directory
--replay /nonexistent.txt | 2 |                    | drovana: cannot read /nonexistent.txt: No such file or directory
--sound-cues=on      | 1 |                         | drovana: .*display.*
--sound-cues off     | 1 |                         | drovana: .*display.*
--sound-cues=loud    | 2 |                         | drovana: --sound-cues takes on or off \(see 'drovana --help'\)
--sound-cues=ON      | 2 |                         | drovana: --sound-cues takes on or off .*
--sound-cues         | 2 |                         | drovana: --sound-cues needs on or off \(see 'drovana --help'\)
--sound-cues=        | 2 |                         | drovana: --sound-cues needs on or off .*
--sound-cues=on --sound-cues=off | 2 |             | drovana: --sound-cues is given more than once .*
--sound-cues=on --help | 0 | Usage: drovana .*     |
ROWS
)

fail() {
    echo "drovana $1: $2"
    failures=$((failures + 1))
}

while IFS='|' read -r arguments status out err; do
    arguments=$(echo $arguments)
    status=$(echo $status)
    out=$(echo "$out" | sed 's/^ *//; s/ *$//')
    err=$(echo "$err" | sed 's/^ *//; s/ *$//')
    # shellcheck disable=SC2086 # the arguments are words
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" $arguments \
        >"$work/out" 2>"$work/err"
    got=$?
    [ "$got" -eq "$status" ] || fail "$arguments" "status $got, not $status; it said: $(cat "$work/err")"
    if [ -n "$out" ]; then
        head -n1 "$work/out" | grep -Eqx "$out" ||
            fail "$arguments" "standard output begins '$(head -n1 "$work/out")', not /$out/"
    else
        [ ! -s "$work/out" ] || fail "$arguments" "wrote to standard output: $(head -n1 "$work/out")"
    fi
    if [ -n "$err" ]; then
        [ "$(wc -l <"$work/err")" -eq 1 ] && grep -Eqx "$err" "$work/err" ||
            fail "$arguments" "standard error is '$(cat "$work/err")', not one line /$err/"
    else
        [ ! -s "$work/err" ] || fail "$arguments" "wrote to standard error: $(cat "$work/err")"
    fi
done <<<"$table"

# --help and --version that cannot be written say why, as the script tool does, status 1.
for arguments in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" $arguments \
        >/dev/full 2>"$work/err"
    got=$?
    [ "$got" -eq 1 ] || fail "$arguments >/dev/full" "status $got, not 1"
    [ "$(cat "$work/err")" = "drovana: cannot write to standard output: No space left on device" ] ||
        fail "$arguments >/dev/full" "standard error is '$(cat "$work/err")'"
done

# A file that is not a recording is refused before the window opens, naming its line, as is
# a recording with a line the script tool would refuse, whether by its words or by what the
# game holds when it comes (a button of a window not built), also after a text cut at its
# box's bound, which the check tells of first.
printf 'menu 1 Bomb\nwait 100\n' >"$work/plain.script"
{
    printf '# Recording of drovana 1.0.0\nmenu Difficulty\ntext frmSpeed.txtSpeed '
    head -c 32768 /dev/zero | tr '\0' 9
    printf '\nclick frmAbout.cmdOk\n'
} >"$work/cut.txt"
printf '# Recording of drovana 1.0.0\nwait 10\nkey Lefty\n' >"$work/bad.txt"
printf '# Recording of drovana 1.0.0\nmenu 1 Bomb\nwait 10\nclick frmAbout.cmdOk\n' >"$work/unbuilt.txt"
while IFS='|' read -r file message; do
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" --replay \
        "$work/$file" >"$work/out" 2>"$work/err"
    got=$?
    [ "$got" -eq 2 ] || fail "--replay $file" "status $got, not 2; it said: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "--replay $file" "wrote to standard output: $(cat "$work/out")"
    [ "$(cat "$work/err")" = "drovana: $work/$file $message" ] ||
        fail "--replay $file" "standard error is '$(cat "$work/err")', not '... $message'"
done <<'FILES'
plain.script|line 1: not a recording of drovana
bad.txt|line 3: unknown key "Lefty"
unbuilt.txt|line 4: frmAbout is not built
cut.txt|line 4: frmAbout is not built
FILES

# An empty FILE names no file: refused like a missing one, before anything is read or made.
for option in --record --replay; do
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" "$option" "" \
        >"$work/out" 2>"$work/err"
    got=$?
    [ "$got" -eq 2 ] || fail "$option ''" "status $got, not 2; it said: $(cat "$work/err")"
    [ "$(cat "$work/err")" = "drovana: $option needs a FILE (see 'drovana --help')" ] ||
        fail "$option ''" "standard error is '$(cat "$work/err")'"
done

# The usage says what the game is, how to record and replay, and where the manual is.
"$program" --help >"$work/usage"
for told in "arcade game" "--record FILE" "--replay FILE" "--sound-cues=on|off" "bug report" "QT_QPA_PLATFORM" \
    "QT_SCALE_FACTOR" "man 6 drovana"; do
    grep -qF -- "$told" "$work/usage" || fail --help "the usage does not mention '$told'"
done

[ "$failures" -eq 0 ] || exit 1
echo "every command line gave its output and status without opening a window"

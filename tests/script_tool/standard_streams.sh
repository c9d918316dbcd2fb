#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The script tool with its standard streams closed or failing, as a starter may hand them
# over. Output that cannot be written is an error (status 1, one line), never lost in
# silence; a closed standard input with no script file is refused (status 2, one line); a
# closed standard error leaves the exit status to tell.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
printf 'dump\n' >"$work/dump.script"
printf 'dump\nbogus\n' >"$work/dump_then_error.script"
printf 'wait 10\n' >"$work/quiet.script"

# case | script | redirections | status | the line on standard error (empty: none)
table=$(cat <<'ROWS'
output to a full disk        | dump            | >/dev/full  | 1 | drovana-script: cannot write to standard output: No space left on device
output closed                | dump            | >&-         | 1 | drovana-script: cannot write to standard output: Bad file descriptor
output closed, nothing lost  | quiet           | >&-         | 0 |
error after lost output      | dump_then_error | >/dev/full  | 1 | drovana-script: cannot write to standard output: No space left on device
input closed, no script file |                 | <&-         | 2 | drovana-script: standard input is closed: give the script as a file or on standard input
input closed, a script file  | dump            | <&-         | 0 |
error output closed          | dump_then_error | 2>&-        | 2 |
ROWS
)

fail() {
    echo "$1: $2"
    failures=$((failures + 1))
}

while IFS='|' read -r name script redirections status err; do
    name=$(echo $name)
    script=$(echo $script)
    redirections=$(echo $redirections)
    status=$(echo $status)
    err=$(echo "$err" | sed 's/^ *//; s/ *$//')
    arguments=()
    [ -z "$script" ] || arguments=("$work/$script.script")
    # The redirections apply to the tool alone; its standard error is kept where it is open.
    case $redirections in
    ">/dev/full") timeout 60 "$tool" "${arguments[@]}" >/dev/full 2>"$work/err" ;;
    ">&-") timeout 60 "$tool" "${arguments[@]}" >&- 2>"$work/err" ;;
    "<&-") timeout 60 "$tool" "${arguments[@]}" <&- >"$work/out" 2>"$work/err" ;;
    "2>&-") timeout 60 "$tool" "${arguments[@]}" >"$work/out" 2>&- ;;
    esac
    got=$?
    [ "$got" -eq "$status" ] || fail "$name" "status $got, not $status; it said: $(cat "$work/err")"
    if [ "$redirections" = "2>&-" ]; then
        :
    elif [ -n "$err" ]; then
        [ "$(wc -l <"$work/err")" -eq 1 ] && [ "$(cat "$work/err")" = "$err" ] ||
            fail "$name" "standard error is '$(cat "$work/err")', not one line '$err'"
    else
        [ ! -s "$work/err" ] || fail "$name" "wrote to standard error: $(cat "$work/err")"
    fi
    rm -f "$work/err" "$work/out"
done <<<"$table"

# With standard input closed and a script file, the script is read from the file and its
# dump comes out whole.
"$tool" "$work/dump.script" <&- >"$work/out" 2>/dev/null
head -n1 "$work/out" | grep -qx 'time 0' || fail "input closed, a script file" "no dump printed"

# A non-blocking pipe on standard input (as an event loop of the program that starts the tool
# may leave it) is waited on: the script that comes after a pause is read and run, with
# nothing on standard error.
cat >"$work/slow_writer.py" <<'PY'
import os, subprocess, sys, time
read_end, write_end = os.pipe()
os.set_blocking(read_end, False)
tool = subprocess.Popen(sys.argv[1:], stdin=read_end, stdout=subprocess.PIPE,
                        stderr=subprocess.PIPE)
os.close(read_end)
try:
    time.sleep(0.5)
    os.write(write_end, b"wait 20\n")
    time.sleep(0.2)
    os.write(write_end, b"dump\n")
except BrokenPipeError:  # the tool gave up early: what it said is the failure
    pass
os.close(write_end)
out, err = tool.communicate(timeout=60)
sys.stdout.write(out.decode())
sys.stderr.write(err.decode())
sys.exit(tool.returncode)
PY
for argument in "" "-"; do
    /usr/bin/python3 "$work/slow_writer.py" "$tool" $argument >"$work/out" 2>"$work/err"
    got=$?
    case="non-blocking standard input${argument:+ given as -}"
    if [ "$got" -ne 0 ] || [ -s "$work/err" ]; then
        fail "$case" "status $got; it said: $(cat "$work/err")"
    elif ! head -n1 "$work/out" | grep -qx 'time 20'; then
        fail "$case" "no dump at time 20 printed: $(head -n3 "$work/out")"
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "the script tool reported every lost output, refused a closed standard input and waited on a non-blocking one"

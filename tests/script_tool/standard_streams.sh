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

[ "$failures" -eq 0 ] || exit 1
echo "the script tool reported every lost output and refused a closed standard input"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The script tool's command line: --help and --version print to standard output with status 0
# (status 1 and one line when that output is lost), - names standard input, and any other
# option, or a second script, is refused with one line and status 2 before the game starts.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case | arguments | redirections | status | first line of standard output | standard error
table=$(cat <<'ROWS'
long help          | --help          |            | 0 | Usage: drovana-script [SCRIPT] |
short help         | -h              |            | 0 | Usage: drovana-script [SCRIPT] |
long version       | --version       |            | 0 | drovana-script 1.0.0 |
short version      | -v              |            | 0 | drovana-script 1.0.0 |
help to a full disk | --help         | >/dev/full | 1 | | drovana-script: cannot write to standard output: No space left on device
version, output closed | -v         | >&-        | 1 | | drovana-script: cannot write to standard output: Bad file descriptor
standard input     | -               |            | 0 | time 0 |
unknown option     | --fast          |            | 2 | | drovana-script: unknown option "--fast" (see 'drovana-script --help')
lone double dash   | --              |            | 2 | | drovana-script: unknown option "--" (see 'drovana-script --help')
two scripts        | a b             |            | 2 | | drovana-script: one script at a time (see 'drovana-script --help')
ROWS
)

while IFS='|' read -r name arguments redirections status out err; do
    name=$(echo $name)
    redirections=$(echo $redirections)
    status=$(echo $status)
    out=$(echo "$out" | sed 's/^ *//; s/ *$//')
    err=$(echo "$err" | sed 's/^ *//; s/ *$//')
    read -r -a words <<<"$arguments"
    echo dump >"$work/stdin"
    eval "\"\$tool\" \"\${words[@]}\" <\"\$work/stdin\" >\"\$work/out\" 2>\"\$work/err\" $redirections"
    got=$?
    [ "$got" = "$status" ] || { echo "$name: status $got, not $status"; failures=$((failures + 1)); }
    [ "$(head -n 1 "$work/out")" = "$out" ] ||
        { echo "$name: output begins '$(head -n 1 "$work/out")', not '$out'"; failures=$((failures + 1)); }
    [ "$(cat "$work/err")" = "$err" ] ||
        { echo "$name: standard error '$(cat "$work/err")', not '$err'"; failures=$((failures + 1)); }
done <<<"$table"

[ "$failures" = 0 ] && echo "all cases passed"
exit "$failures"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one script through drovana-script and compares what it prints with what is kept
# beside it: BASE.expected the standard output, BASE.status (if present) the exit status,
# else 0, and BASE.stderr (if present) the standard error, else none at all. BASE is the
# script without .script, or the third argument.
# With UPDATE_EXPECTED=1 in the environment, BASE.expected (and BASE.stderr where present)
# are rewritten from what the tool printed instead, for a reviewer to read in the diff.
set -u
tool=$1
script=$2
base=${3:-${script%.script}}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work"
"$tool" "$script" >"$work/out" 2>"$work/err"
status=$?

if [ "${UPDATE_EXPECTED:-0}" = 1 ]; then
    cp "$work/out" "$base.expected"
    [ -f "$base.stderr" ] && cp "$work/err" "$base.stderr"
fi

expected_status=0
[ -f "$base.status" ] && expected_status=$(cat "$base.status")
failed=0
if [ "$status" != "$expected_status" ]; then
    echo "exit status $status, expected $expected_status"
    cat "$work/err"
    failed=1
fi
if ! diff -u "$base.expected" "$work/out"; then
    failed=1
fi
if [ -f "$base.stderr" ]; then
    diff -u --label "$base.stderr" --label "standard error" "$base.stderr" "$work/err" || failed=1
elif [ -s "$work/err" ]; then
    echo "standard error, expected empty:"
    cat "$work/err"
    failed=1
fi
exit $failed

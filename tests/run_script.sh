#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one script through drovana-script and compares what it prints with the expected
# output kept beside it (NAME.expected); NAME.status, if present, holds the expected exit
# status and NAME.stderr the expected standard error.
set -u
tool=$1
script=$2
base=${script%.script}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work"
"$tool" "$script" >"$work/out" 2>"$work/err"
status=$?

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
if [ -f "$base.stderr" ] && ! diff -u "$base.stderr" <(grep '^drovana-script' "$work/err"); then
    failed=1
fi
exit $failed

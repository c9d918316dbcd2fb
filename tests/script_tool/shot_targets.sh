#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Where `shot` writes and where it refuses to, by the program's one way of writing a file.
# Refused with status 2 and one line, leaving the target as it was (owner, group, mode and
# content): a symbolic link to a file (it could write), a pipe with no reader, a socket, a
# read-only file, a path holding a NUL byte. Written: a new file, an existing file (replaced
# whole, keeping its owner, group and mode), a device (/dev/null, also through a link), and a
# pipe that a program reads.
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
cd "$work" || exit 1

fail() {
    echo "$1: $2"
    failures=$((failures + 1))
}

# Owner, group, mode, kind and content of a path, the link itself for a link.
describe() {
    stat -c '%u %g %a %F' "$1"
    [ -f "$1" ] && [ ! -L "$1" ] && sha256sum <"$1"
}

# A file that someone else owns where the test may give it away (as root), else its own.
old_file() {
    printf 'the old content\n' >"$1"
    chmod "$2" "$1"
    [ "$(id -u)" -ne 0 ] || chown 65534:65534 "$1"
}

# shot_refused NAME PATH LINE: the script shot to PATH fails with the line, PATH unchanged.
shot_refused() {
    local name=$1 path=$2 line=$3 before after
    before=$(describe "$path")
    printf 'shot frmMain %s\n' "$path" >script
    timeout 60 "$tool" script >out 2>err
    local status=$?
    [ "$status" -eq 2 ] || fail "$name" "status $status, not 2; it said: $(cat err)"
    [ "$(cat err)" = "drovana-script: line 1: cannot write \"$path\": $line" ] ||
        fail "$name" "standard error is '$(cat err)'"
    after=$(describe "$path")
    [ "$before" = "$after" ] || fail "$name" "the target changed from '$before' to '$after'"
}

old_file target 644
ln -s target link
shot_refused "a symbolic link" link "it is a symbolic link, which is followed only to a device or a pipe"
[ "$(describe target)" = "$(old_file check 644 && describe check)" ] ||
    fail "a symbolic link" "the file it points to changed"

mkfifo fifo
shot_refused "a pipe" fifo "no program reads the pipe (FIFO)"

python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind("socket")'
shot_refused "a socket" socket "it is a socket"

old_file read-only 444
shot_refused "a read-only file" read-only "the file is read-only"

# The part before the NUL names no file that is made.
printf 'shot frmMain made\0.png\n' >script
timeout 60 "$tool" script >out 2>err
status=$?
[ "$status" -eq 2 ] || fail "a NUL byte" "status $status, not 2"
[ "$(cat err)" = 'drovana-script: line 1: cannot write "made\0.png": the path holds a NUL byte' ] ||
    fail "a NUL byte" "standard error is '$(cat err)'"
[ ! -e made ] || fail "a NUL byte" "a file named by the part before it was made"

# Written: a new file, an old one replaced whole keeping who owns it and its mode, and
# /dev/null; nothing else is left in the folder.
old_file replaced 640
owners=$(stat -c '%u %g %a' replaced)
ln -s /dev/null null-link
exec 3<>fifo # a reader already there, holding what comes in the pipe's buffer
printf 'shot frmMain new.png\nshot frmMain replaced\nshot frmMain /dev/null\nshot frmMain null-link\n' >script
printf 'shot frmMain fifo\n' >>script
timeout 60 "$tool" script >out 2>err || fail "writing" "status $?: $(cat err)"
head -c 8 <&3 >from-pipe
exec 3<&-
[ -L null-link ] || fail "writing" "the link to /dev/null was replaced"
for png in new.png replaced from-pipe; do
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
        fail "writing" "$png is not a PNG"
done
[ "$(stat -c '%u %g %a' replaced)" = "$owners" ] ||
    fail "writing" "the replaced file's owner, group and mode went from $owners to $(stat -c '%u %g %a' replaced)"
leftovers=$(find . -name '.*.part')
[ -z "$leftovers" ] || fail "writing" "left behind: $leftovers"

[ "$failures" -eq 0 ] || exit 1
echo "shot wrote files and devices and refused links, pipes, sockets, read-only files and NUL bytes"

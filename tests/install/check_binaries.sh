#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the project's programs as a packager would.
#   check_binaries.sh search-path FILE|FOLDER...
#       No program carries a library search path (RPATH or RUNPATH) in its dynamic section:
#       its own libraries are static and Qt's are the system's, and an entry there, an empty
#       one meaning the current directory, would load a library lying about in place of the
#       system's. A folder stands for every program built in it.
#   check_binaries.sh hardening PROGRAM COMPILER LIBRARY...
#       hardening-check passes on the program. Where the C library's own start files carry no
#       control-flow protection note (Debian 12), the linker cannot give one to any program,
#       so that check is left to the project's own code: every object of the libraries must
#       carry it.
set -u
failed=0

# Every ELF file among the arguments, folders searched (CMake's own probes left out).
programs() {
    local item
    for item in "$@"; do
        if [ -d "$item" ]; then
            find "$item" -name CMakeFiles -prune -o -type f -perm -u+x -print
        else
            echo "$item"
        fi
    done | while read -r file; do
        if readelf -h "$file" >/dev/null 2>&1; then
            echo "$file"
        fi
    done
}

check_search_path() {
    local checked=0 file entries
    while read -r file; do
        checked=$((checked + 1))
        entries=$(readelf -d "$file" | grep -E '\((RPATH|RUNPATH)\)')
        if [ -n "$entries" ]; then
            echo "$file has a library search path:"
            echo "$entries"
            failed=1
        fi
    done < <(programs "$@")
    if [ "$checked" -eq 0 ]; then
        echo "no program found in $*"
        failed=1
    fi
    echo "$checked programs checked for a library search path"
}

has_cet_note() {
    readelf -n "$1" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'
}

check_hardening() {
    local program=$1 compiler=$2
    shift 2
    local options=() start_files member
    start_files=$("$compiler" -print-file-name=Scrt1.o)
    if [ "$(uname -m)" = x86_64 ] && ! has_cet_note "$start_files"; then
        echo "$start_files has no control-flow protection note: checking the project's objects"
        options+=(--nocfprotection)
        for library in "$@"; do
            local work path
            work=$(mktemp -d)
            path=$(realpath "$library")
            (cd "$work" && ar x "$path") || failed=1
            for member in "$work"/*.o; do
                if ! has_cet_note "$member"; then
                    echo "$(basename "$library"): $(basename "$member") is built without -fcf-protection"
                    failed=1
                fi
            done
            rm -rf "$work"
        done
    fi
    if ! hardening-check "${options[@]}" "$program"; then
        failed=1
    fi
}

case ${1:-} in
search-path)
    shift
    check_search_path "$@"
    ;;
hardening)
    shift
    check_hardening "$@"
    check_search_path "$1"
    ;;
*)
    echo "usage: check_binaries.sh search-path FILE|FOLDER... | hardening PROGRAM COMPILER LIBRARY..."
    exit 2
    ;;
esac
exit $failed

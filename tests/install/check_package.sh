#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as `make package` does, into a folder of its own, and checks
# it: its control fields, the dependencies that dpkg-shlibdeps computed, its files with
# their owners and modes, that it names no link the packager did not give (this build gives
# none) and a maintainer that says the build is local, what lintian says of it (pedantic and
# informational tags included: anything at all fails), and the hardening of its program
# (check_binaries.sh, given the compiler and the game's libraries).
set -u
build_dir=$1
version=$2
expected_files=$3
compiler=$4
shift 4
libraries=("$@")
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
architecture=$(dpkg --print-architecture)
deb="$work/drovana_${version}_${architecture}.deb"
if [ ! -f "$deb" ]; then
    echo "no $(basename "$deb") was made:"
    ls "$work"
    exit 1
fi

field() {
    dpkg-deb --field "$deb" "$1"
}
expect_field() {
    local name=$1 pattern=$2 value
    value=$(field "$name")
    if ! [[ $value =~ $pattern ]]; then
        echo "$name: '$value' does not match '$pattern'"
        failed=1
    fi
}
expect_field Package '^drovana$'
expect_field Version "^${version//./\\.}$"
expect_field Architecture "^${architecture}$"
expect_field Section '^games$'
expect_field Priority '^optional$'
expect_field Maintainer '^Local build [^<>]+ <[^@<> ]+@[^@<> ]+\.invalid>$'
if [ -n "$(field Homepage)" ]; then
    echo "Homepage: '$(field Homepage)', though no home page was given"
    failed=1
fi
expect_field Description '^arcade game: .+'$'\n'' .+'
# Computed from the libraries the program links, so Qt's widgets and the C library appear.
expect_field Depends '(^|, )libqt6widgets6 \(>= [0-9.]+\)(,|$)'
expect_field Depends '(^|, )libc6 \(>= [0-9.]+\)(,|$)'
# The face the windows' texts were measured in.
expect_field Depends '(^|, )fonts-liberation2 \| fonts-liberation(,|$)'
# Qt's Wayland platform, so the game runs natively on a Wayland desktop.
expect_field Recommends '(^|, )qt6-wayland(,|$)'
# PulseAudio's client library, which only the sound plugin needs: recommended, since the game
# plays without it (without cues, saying so), and so not depended on.
expect_field Recommends '(^|, )libpulse0 \(>= [0-9.]+\)(,|$)'
if [[ $(field Depends) =~ (^|, )libpulse0( |,|$) ]]; then
    echo "Depends: '$(field Depends)' names libpulse0, which the game plays without"
    failed=1
fi

dpkg-deb --contents "$deb" >"$work/contents"
if ! diff -u "$expected_files" <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | sort); then
    echo "the package's files differ from $expected_files"
    failed=1
fi
if awk '$2 != "root/root"' "$work/contents" | grep .; then
    echo "files not owned by root"
    failed=1
fi
if ! grep -q '^-rwxr-xr-x .* \./usr/games/drovana$' "$work/contents"; then
    echo "the program is not installed executable:"
    grep 'usr/games/' "$work/contents"
    failed=1
fi

dpkg-deb -x "$deb" "$work/root"
# No link anywhere but the copyright file's format, which Debian's own site holds (the
# drawings' XML namespaces are names, not links).
links=$(find "$work/root" -type f -exec sh -c 'case $1 in *.gz) zcat "$1" ;; *) cat "$1" ;; esac |
    grep -aEo "[a-z]+://[^ <>\"]*" | sed "s|^|${1#$2}: |"' link {} "$work/root" \; |
    grep -v -e '/usr/share/doc/drovana/copyright: https://www.debian.org/doc/packaging-manuals/' \
        -e '\.svg: http://www\.w3\.org/')
if [ -n "$links" ]; then
    echo "$links"

    echo "the package names links no one gave"
    failed=1
fi
changelog_signer=$(zcat "$work/root/usr/share/doc/drovana/changelog.gz" | sed -n 's/^ -- \(.*>\)  .*/\1/p')
if [ "$changelog_signer" != "$(field Maintainer)" ]; then
    echo "the changelog is signed by '$changelog_signer', not the maintainer '$(field Maintainer)'"
    failed=1
fi
if ! "$here/check_binaries.sh" hardening "$work/root/usr/games/drovana" "$compiler" \
    "${libraries[@]}"; then
    echo "the packaged program lacks hardening"
    failed=1
fi

lintian --pedantic -I -E "$deb" >"$work/lintian" 2>"$work/lintian.err"
if grep -E '^[EWIPXNO]: ' "$work/lintian"; then
    echo "lintian has something to say of the package"
    failed=1
fi
exit $failed

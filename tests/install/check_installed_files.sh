#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The staged install holds exactly the expected files, and each hicolor PNG has the size
# of the folder it is installed in.
set -u
stage=$1
expected=$2
failed=0

if ! diff -u <(sort "$expected") <(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | sort); then
    echo "the installed files differ from $expected"
    failed=1
fi

# Width and height are the big-endian words at bytes 16 and 20 of a PNG.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}
for png in "$stage"/usr/share/icons/hicolor/*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=$(png_size "$png")
    if [ "$size" != "$folder" ]; then
        echo "${png#"$stage"/} is $size"
        failed=1
    fi
done
exit $failed

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed launcher entry is valid, and its program and icon are installed beside it.
set -u
stage=$1
entry=$2
failed=0

desktop-file-validate "$stage/usr/share/applications/$entry" || failed=1

value() {
    sed -n "s/^$1=//p" "$stage/usr/share/applications/$entry"
}
program=$(value Exec)
if [ ! -x "$stage/usr/bin/${program%% *}" ]; then
    echo "Exec=$program is not an installed program"
    failed=1
fi
icon=$(value Icon)
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
    if [ ! -f "$stage/usr/share/icons/hicolor/$size/apps/$icon.png" ]; then
        echo "Icon=$icon has no $size picture"
        failed=1
    fi
done
if [ ! -f "$stage/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]; then
    echo "Icon=$icon has no scalable picture"
    failed=1
fi
exit $failed

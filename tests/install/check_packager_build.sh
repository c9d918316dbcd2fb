#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A packager's build, configured with the tests and the benchmarks off: configuring must not
# look for Qt Test, Google Benchmark or the X libraries the tests use (each is made
# unfindable here). The home page, the screenshot's address and the maintainer the packager
# gives reach the metainfo, which stays valid, the package's control data and its changelog.
set -u
cmake=$1
source=$2
build=$3
homepage=https://games.example/drovana/
screenshot=https://games.example/drovana/screenshot.png
maintainer="A Packager <packager@games.example>"
rm -rf "$build"
trap 'rm -rf "$build"' EXIT
failed=0
if ! "$cmake" -S "$source" -B "$build" -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON -DDROVANA_HOMEPAGE_URL="$homepage" \
    -DDROVANA_SCREENSHOT_URL="$screenshot" -DCPACK_DEBIAN_PACKAGE_MAINTAINER="$maintainer" \
    >"$build.log" 2>&1; then
    cat "$build.log"
    rm -f "$build.log"
    exit 1
fi
rm -f "$build.log"

expect() {
    local file=$1 line=$2
    grep -qxF -- "$line" "$build/$file" || { echo "$file lacks: $line"; failed=1; }
}
# As configured, before the translations are merged in at build time.
metainfo=packaging/untranslated/org.drovana.Drovana.metainfo.xml
read -r width height < <(file "$source/docs/screenshot.png" |
    sed -n 's/.*PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1 \2/p')
expect "$metainfo" "  <url type=\"homepage\">$homepage</url>"
expect "$metainfo" "      <image type=\"source\" width=\"$width\" height=\"$height\">$screenshot</image>"
appstreamcli validate --pedantic --no-net "$build/$metainfo" || failed=1
expect CPackConfig.cmake "set(CPACK_PACKAGE_HOMEPAGE_URL \"$homepage\")"
expect CPackConfig.cmake "set(CPACK_DEBIAN_PACKAGE_MAINTAINER \"$maintainer\")"
expect packaging/debian/copyright "Source: $homepage"
grep -q "^ -- $maintainer  " "$build/packaging/debian/changelog" ||
    { echo "the changelog is not signed by $maintainer"; failed=1; }
exit $failed

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A packager's build, configured with the tests and the benchmarks off: configuring must not
# look for Qt Test, Google Benchmark or the X libraries the tests use (each is made
# unfindable here). The home page, the screenshot's address and the maintainer the packager
# gives reach the metainfo, which stays valid, the package's control data and its changelog.
# Without po4a (as DROVANA_PO4A=OFF makes it) the manual page is installed in English only.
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
    -DDROVANA_PO4A=OFF >"$build.log" 2>&1; then
    cat "$build.log"
    rm -f "$build.log"
    exit 1
fi
grep -q "po4a not found: the manual page is installed in English only" "$build.log" ||
    { echo "configuring without po4a does not say the manual page stays in English"; failed=1; }
rm -f "$build.log"
install_script=$build/packaging/cmake_install.cmake
grep -q 'man/man6' "$install_script" || { echo "no English manual page is installed"; failed=1; }
if grep -E 'man/[a-z]{2}(_[A-Z]{2})?/man6' "$install_script"; then
    echo "translated manual pages are installed without po4a"
    failed=1
fi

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

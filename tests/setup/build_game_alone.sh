#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What `make run` does in a new build folder: configure without the tests and build the
# program alone. The program must come out whole and answer --version.
set -eu
cmake=$1
source=$2
build=$3
rm -rf "$build"
"$cmake" -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DDROVANA_BENCH=OFF >"$build.log" 2>&1 || { cat "$build.log"; exit 1; }
"$cmake" --build "$build" -j 4 --target drovana >>"$build.log" 2>&1 || { tail -n 30 "$build.log"; exit 1; }
"$build/app/drovana" --version
rm -rf "$build" "$build.log"

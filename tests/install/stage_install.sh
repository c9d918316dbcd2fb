#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the built game with prefix /usr into a fresh staging folder (DESTDIR), as a
# distribution's package build does; the other install tests look at what lands there.
set -euo pipefail
build_dir=$1
stage=$2
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >"$stage.log"
echo "installed into $stage"

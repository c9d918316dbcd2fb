#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Refreshes drovana.pot from the English manual page (packaging/drovana.6) and merges it into
# the CODE.po of every language of the game (translations/LINGUAS): run it after editing the
# English page, then
# translate the new or changed (fuzzy) paragraphs in each CODE.po.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
langs=$(grep -v '^#' "$here/../LINGUAS" | xargs)
pages=$(mktemp -d)
trap 'rm -rf "$pages"' EXIT
cd "$here"
po4a --force --no-translations --variable langs="$langs" --variable pages="$pages" po4a.cfg

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# drovana.pot holds exactly the paragraphs of the English manual page: a paragraph added to
# or changed in the page without refreshing the template (and so every language) fails here.
set -u
page=$1
template=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! po4a-updatepo --format man --master "$page" --master-charset UTF-8 --po "$work/page.pot" \
    >"$work/po4a.log" 2>&1; then
    cat "$work/po4a.log"
    exit 1
fi
if ! msgcmp --use-untranslated "$work/page.pot" "$template" ||
    ! msgcmp --use-untranslated "$template" "$work/page.pot"; then
    echo "the manual page's template is out of date: run translations/manual/update.sh, then"
    echo "translate the new or changed paragraphs in every translations/manual/CODE.po"
    exit 1
fi

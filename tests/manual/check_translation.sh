#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One language's manual page: its .po is valid and translates every paragraph, none fuzzy;
# the page made from the English one leaves no paragraph in English; and it
# renders as man shows it and as groff typesets it, without a warning.
set -u
po4a=$1
translations=$2
language=$3
po=$translations/$language.po
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
untranslated() {
    echo "$po: $1; run translations/manual/update.sh and translate every paragraph"
    failed=1
}

statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1) || {
    echo "$statistics"
    exit 1
}
case $statistics in
*fuzzy* | *untranslated*) untranslated "$statistics" ;;
esac
if ! "$translations/make_page.sh" "$po4a" "$language" "$work" 100 >"$work/po4a.log" 2>&1; then
    cat "$work/po4a.log"
    untranslated "the page is not fully translated"
    exit 1
fi
page=$work/$language/drovana.6
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
warnings+=$(groff -man -k -Tutf8 -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
    echo "the $language manual page renders with warnings:"
    echo "$warnings"
    failed=1
fi
exit $failed

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes one language's manual page, OUTDIR/CODE/drovana.6, from the English page and CODE.po,
# leaving in English any paragraph translated by less than KEEP percent of the page.
#
#     make_page.sh PO4A CODE OUTDIR KEEP
#
# groff breaks lines only at spaces, and Chinese and Japanese put none between words: a
# zero-width break point goes after each of their characters (not before a closing mark,
# which must not start a line), and their lines are set ragged, there being no spaces to
# stretch.
set -euo pipefail
po4a=$1
language=$2
outdir=$3
keep=$4
cd "$(dirname "$0")"
"$po4a" --quiet --no-update --keep "$keep" --variable langs="$language" \
    --variable pages="$outdir" po4a.cfg
page=$outdir/$language/drovana.6
[ -s "$page" ] || { echo "$language.po translates too little of the page" >&2; exit 1; }
perl -CSD -Mutf8 -e '
    my $cjk = qr/[\x{3000}-\x{30FF}\x{3400}-\x{4DBF}\x{4E00}-\x{9FFF}\x{FF00}-\x{FFEF}]/;
    my $closing = qr/[、。，．：；？！）」』】〕ー・ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ]/;
    my $opening = qr/[（「『【〔]/;
    my @lines = <>;
    my $cjk_page = grep { !/^\.\\"/ && /$cjk/ } @lines;
    for (@lines) {
        s/($cjk)(?<!$opening)(?=[^\s])(?!$closing)/$1\\:/g unless /^\.\\"/;
        $_ .= ".ad l\n" if $cjk_page && /^\.TH /;
        print;
    }' "$page" >"$page.broken"
mv "$page.broken" "$page"

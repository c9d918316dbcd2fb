#!/bin/sh
# SPDX-License-Identifier: MIT
# Every translation is complete and current, as lupdate and gettext see it: updating a copy
# of the .ts and .po files from the sources leaves no text unfinished, fuzzy or obsolete,
# and msgfmt --check passes every .po.
#     check_translations.sh SOURCE_DIR LUPDATE
set -eu
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/translations/drovana_*.ts "$source_dir"/translations/*.po "$work"/
LUPDATE=$2 "$source_dir/translations/update.sh" "$work"
status=0
for ts in "$work"/drovana_*.ts; do
    unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
    obsolete=$(grep -c -E 'type="(obsolete|vanished)"' "$ts" || true)
    if [ "$unfinished" -ne 0 ] || [ "$obsolete" -ne 0 ]; then
        echo "$(basename "$ts"): $unfinished unfinished, $obsolete obsolete" >&2
        status=1
    fi
done
for po in "$work"/*.po; do
    msgfmt --check --output-file=/dev/null "$po" || status=1
    for kind in untranslated only-fuzzy only-obsolete; do
        if [ -n "$(msgattrib --$kind --no-wrap "$po")" ]; then
            echo "$(basename "$po"): texts $kind" >&2
            status=1
        fi
    done
done
exit $status

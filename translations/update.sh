#!/bin/sh
# SPDX-License-Identifier: MIT
# Brings every translation up to date with the texts of the sources, as a translator does
# before translating: new texts come in unfinished, texts gone stay as obsolete.
#
#     translations/update.sh [FOLDER]
#
# FOLDER: where the .ts files are updated (the translations' own folder by default; the
# translations' check gives a copy). LUPDATE names Qt 6's lupdate if it is not found.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
folder=${1:-$here}
lupdate=${LUPDATE:-$(command -v lupdate6 || echo /usr/lib/qt6/bin/lupdate)}
# The sources with texts for the translators: the game's own list, and the programs' command
# lines, which translate theirs where they print them.
sources="translations/game_texts.cpp desktop/command_line.cpp app/program_info.h
tools/drovana-script/main.cpp"
cd "$root"
for language in $(grep -E '^[a-zA-Z]' "$here/LINGUAS"); do
    # shellcheck disable=SC2086
    "$lupdate" -silent -locations none -no-ui-lines -source-language en \
        -target-language "$language" \
        -tr-function-alias translate+=translated,QT_TRANSLATE_NOOP+=DROVANA_TRANSLATABLE \
        $sources -ts "$folder/drovana_$language.ts"
done

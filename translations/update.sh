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
# lines, the recording's messages and the sound plugin's note, which translate theirs where
# they print them.
sources="translations/game_texts.cpp desktop/command_line.cpp desktop/toolkit_start.cpp
desktop/trusted_file.cpp desktop/file_writer.cpp app/program_info.h app/game_files.cpp
script/recorder.cpp sound/speaker.cpp tools/drovana-script/main.cpp"
cd "$root"
for language in $(grep -E '^[a-zA-Z]' "$here/LINGUAS"); do
    # shellcheck disable=SC2086
    "$lupdate" -silent -locations none -no-ui-lines -source-language en \
        -target-language "$language" \
        -tr-function-alias translate+=translated,QT_TRANSLATE_NOOP+=DROVANA_TRANSLATABLE \
        $sources -ts "$folder/drovana_$language.ts"
done

# The desktop entry's and the metainfo's texts, as gettext reads them: the template
# drovana-desktop.pot, and each language's CODE.po brought up to date with it.
pot="$folder/drovana-desktop.pot"
cp packaging/org.drovana.Drovana.metainfo.xml.in "$folder/org.drovana.Drovana.metainfo.xml"
xgettext --language=Desktop -k -kGenericName -kComment -kKeywords --omit-header \
    --add-location=file packaging/org.drovana.Drovana.desktop -o "$folder/desktop.pot"
(cd "$folder" && xgettext --omit-header --add-location=never \
    org.drovana.Drovana.metainfo.xml -o metainfo.pot)
msgcat --add-location=never --sort-output "$folder/desktop.pot" "$folder/metainfo.pot" -o "$pot"
rm "$folder/desktop.pot" "$folder/metainfo.pot" "$folder/org.drovana.Drovana.metainfo.xml"
for language in $(grep -E '^[a-zA-Z]' "$here/LINGUAS"); do
    po="$folder/$language.po"
    if [ -f "$po" ]; then
        msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=never \
            "$po" "$pot"
    else
        msginit --no-translator --locale="$language.UTF-8" --input="$pot" --output-file="$po" \
            2>/dev/null
    fi
done

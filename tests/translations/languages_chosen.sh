#!/bin/sh
# SPDX-License-Identifier: MIT
# Which language each program speaks: the game the desktop's (LANGUAGE, LC_ALL,
# LC_MESSAGES, LANG), English where none fits; the script tool English whatever the
# locale, unless --language names a translation, which changes what shows and never the
# state.
#     languages_chosen.sh DROVANA DROVANA_SCRIPT
set -u
game=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "$*" >&2
    failed=1
}
unset LANGUAGE LC_ALL LC_MESSAGES LANG

# The game's --help in the desktop's language, in the order the desktop gives them.
first_line() { "$@" --help 2>&1 | head -n 1; }
[ "$(LANG=de_DE.UTF-8 first_line "$game")" = "Aufruf: drovana [--record DATEI | --replay DATEI] [--sound-cues=on|off]" ] ||
    fail "LANG=de_DE.UTF-8: --help is not German"
[ "$(LC_ALL=fr_FR.UTF-8 first_line "$game")" = "Utilisation : drovana [--record FICHIER | --replay FICHIER] [--sound-cues=on|off]" ] ||
    fail "LC_ALL=fr_FR.UTF-8: --help is not French"
[ "$(LANGUAGE=xx:pt_BR LANG=de_DE.UTF-8 first_line "$game")" = "Uso: drovana [--record ARQUIVO | --replay ARQUIVO] [--sound-cues=on|off]" ] ||
    fail "LANGUAGE=xx:pt_BR: --help is not the first language the game speaks"
[ "$(LANGUAGE=en_GB:de LANG=de_DE.UTF-8 first_line "$game")" = "Usage: drovana [--record FILE | --replay FILE] [--sound-cues=on|off]" ] ||
    fail "LANGUAGE=en_GB:de: --help is not English"
[ "$(LANG=sw_KE.UTF-8 first_line "$game")" = "Usage: drovana [--record FILE | --replay FILE] [--sound-cues=on|off]" ] ||
    fail "LANG=sw_KE.UTF-8: --help is not English"
message=$(LANG=ru_RU.UTF-8 "$game" --bogus 2>&1)
[ "$message" = "drovana: неизвестный параметр \"--bogus\" (см. «drovana --help»)" ] ||
    fail "LANG=ru_RU.UTF-8: the refusal reads: $message"

message=$(LANG=de_DE.UTF-8 timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$game" 2>&1)
case $message in
*"drovana: kann keine Anzeige öffnen (DISPLAY not set, WAYLAND_DISPLAY not set)"*) ;;
*) fail "LANG=de_DE.UTF-8, no display: $message" ;;
esac

# A recording refused in the desktop's language, the file's name as typed; the sound
# cues' switch too.
: >"$work/read-only" && chmod a-w "$work/read-only"
message=$(cd "$work" && LANG=de_DE.UTF-8 "$game" --record read-only 2>&1)
[ "$message" = "drovana: kann read-only nicht schreiben: die Datei ist schreibgeschützt" ] ||
    fail "LANG=de_DE.UTF-8: the recording's refusal reads: $message"
message=$(LANG=ja_JP.UTF-8 "$game" --sound-cues=maybe 2>&1)
[ "$message" = "drovana: --sound-cues には on か off を指定します ('drovana --help' を参照)" ] ||
    fail "LANG=ja_JP.UTF-8: the sound cues' refusal reads: $message"

# The script tool: the same state in every language; English pictures whatever the locale.
script='menu 2 Bombs
wait 400
key Left
key Left
key Up
menu Pause
menu Difficulty
type frmSpeed.txtSpeed 4
click frmSpeed.Command1
menu About
dump'
shots() { printf '%s\nshot frmMain %s/%s.png\nshot frmAbout %s/%s-about.png\n' "$script" "$work" "$1" "$work" "$1"; }
shots en | "$tool" >"$work/en.out" || fail "the English run failed"
shots de | LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$tool" >"$work/locale.out" ||
    fail "the run under a German locale failed"
shots he | "$tool" --language he >"$work/he.out" || fail "the run in Hebrew failed"
shots en_GB | "$tool" --language en >"$work/en_GB.out" || fail "--language en is refused"
cmp -s "$work/en-about.png" "$work/en_GB-about.png" || fail "--language en does not show English"
cmp -s "$work/en.out" "$work/he.out" || fail "--language he changed the state block"
cmp -s "$work/en.out" "$work/locale.out" || fail "a German locale changed the state block"
cmp -s "$work/en-about.png" "$work/de-about.png" || fail "a German locale changed what the tool shows"
cmp -s "$work/en-about.png" "$work/he-about.png" && fail "--language he shows the English about box"
grep -qx 'mnuPause.Caption "Unpause"' "$work/he.out" || fail "the state's caption is not the game's own"

# A language the game does not speak is refused, naming those it does.
message=$(echo dump | "$tool" --language xx 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] || fail "--language xx: status $status"
case $message in
"drovana-script: no translation \"xx\" (the game speaks: de "*) ;;
*) fail "--language xx: $message" ;;
esac
message=$("$tool" --language 2>&1 </dev/null)
status=$?
[ $status -eq 2 ] && [ "$message" = "drovana-script: --language needs a CODE (see 'drovana-script --help')" ] ||
    fail "--language without a CODE: status $status, $message"
exit $failed

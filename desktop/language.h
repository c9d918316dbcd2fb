// SPDX-License-Identifier: MIT
// The language the game speaks: its own translation and the toolkit's, for the language the
// desktop asks for or one named, English where none fits. Chosen before the command line is
// read, so --help and the messages speak it too; given to the toolkit once it runs.
#pragma once

#include <initializer_list>
#include <string>

// Marks a text for the translators where no Qt header is seen (lupdate reads it as
// QT_TRANSLATE_NOOP); the text stands as written, to be translated where it is shown.
#define DROVANA_TRANSLATABLE(context, text) text

namespace desktop {

// The translation for CODE ("de", "pt_BR"); with an empty CODE, the first of the desktop's
// languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) the game speaks, English coming first
// ending the search. False when CODE names no language of the game: English then.
bool chooseLanguage(const std::string& code);

// The chosen language's words for TEXT, in CONTEXT, before and after the toolkit runs.
std::string translated(const char* context, const char* text);

// WORDS with "%1", "%2"... filled in by VALUES in one pass, so a value that holds a "%2"
// (a path) stands as it is.
std::string filledIn(const std::string& words, std::initializer_list<std::string> values);

// Gives the chosen translations to the running toolkit, Qt's own standard texts included,
// and the reading direction the translation names to every window made after.
void installLanguage();

// The languages the game speaks, as the translations are named ("de", "pt_BR").
std::string languageList();

} // namespace desktop

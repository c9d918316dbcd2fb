// SPDX-License-Identifier: MIT
// The pieces a script line is read with: blanks, words, whole numbers, names matched
// regardless of case in every locale, and a line's text quoted safely in a message.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace script {

// The text without the blanks (spaces, tabs, carriage returns) around it.
std::string_view trimSpacesTabsReturns(std::string_view text);

// "word rest of line" split at the first space; the rest is empty without one.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text);

// True if the text holds a space or a tab.
bool hasBlank(std::string_view text);

// ASCII letters compared without regard to case, whatever the locale: a script means the
// same in Turkish as in English.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// A decimal whole number with nothing else around it.
bool parseWhole(std::string_view text, long long& value);

// The text in double quotes for an error message: at most a bounded part of it, whole
// characters, with quotes and backslashes escaped, a NUL and a tab written \0 and \t,
// every character a reader could not tell from a blank or from nothing (a control, a
// no-break space, a zero-width joiner, a direction override, a Hangul filler: see
// ui::looksBlankOrEmpty) written \u{A0}, and every byte that is not UTF-8 written \x{9B}.
std::string quotedForMessage(std::string_view text);

// The whole text escaped as quotedForMessage escapes it, without quotes: a file name in a
// message.
std::string shownInMessage(std::string_view text);

} // namespace script

// SPDX-License-Identifier: MIT
// The pieces a script line is read with: blanks, words, whole numbers, names matched
// regardless of case in every locale, and a line's text quoted safely in a message (the
// programs' one way, desktop/message_text.h).
#pragma once

#include "desktop/message_text.h"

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

// A name or a line's text in a message, as both programs show it.
using desktop::quotedForMessage;
using desktop::shownInMessage;

} // namespace script

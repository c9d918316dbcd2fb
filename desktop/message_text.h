// SPDX-License-Identifier: MIT
// A name or an argument as every message of both programs shows it (core::programMessage):
// whatever a reader could not tell from a blank or from nothing, and every byte that is not
// UTF-8, as an escape, so that a message never hides what it names nor lets a terminal act
// on it.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

// The text in double quotes for an error message: at most a bounded part of it, whole
// characters, with quotes and backslashes escaped, a NUL and a tab written \0 and \t,
// every character a reader could not tell from a blank or from nothing (a control, a
// no-break space, a zero-width joiner, a direction override, a Hangul filler: see
// looksBlankOrEmpty) written \u{A0}, and every byte that is not UTF-8 written \x{9B}.
std::string quotedForMessage(std::string_view text);

// The whole text escaped as quotedForMessage escapes it, without quotes: a file name in a
// message.
std::string shownInMessage(std::string_view text);

} // namespace desktop

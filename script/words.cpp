// SPDX-License-Identifier: MIT
#include "script/words.h"

#include <charconv>

namespace script {

namespace {

// A line ending in "\r\n" keeps its '\r' after ScriptSource::nextLine, so '\r' counts as a blank
// here.
constexpr std::string_view Blanks = " \t\r";

// Bytes outside A-Z pass unchanged, so non-ASCII letters match only byte for byte.
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

std::string_view trimSpacesTabsReturns(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // Cannot be npos, since a non-blank was found above: " ab\r" gives first 1, last 2, length 2.
    const auto last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return {text, {}};
    }
    // Only one space is dropped: "a  b" gives "a" and " b", and a leading space gives an empty
    // word.
    return {text.substr(0, blank), text.substr(blank + 1)};
}

bool hasBlank(std::string_view text) {
    return text.find_first_of(" \t") != std::string_view::npos;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

bool parseWhole(std::string_view text, long long& value) {
    if (text.empty()) {
        return false;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit, so "12x" is refused here, though value already
    // holds 12; on overflow value stays unchanged.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace script

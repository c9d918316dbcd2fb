// SPDX-License-Identifier: MIT
#include "words.h"

#include <charconv>

namespace script {

namespace {

// Helpers for cutting up script lines and for quoting them in error messages. Trimming and
// splitting return views into the caller's text, which must outlive them, while quoted builds a
// new string, shortened by cutPoint and escaped byte by byte. Letter case is folded for ASCII
// alone.
constexpr std::string_view Blanks = " \t\r";
constexpr std::size_t QuotedBytes = 80; // enough to recognise a line, short on the terminal

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Where to cut a text at most `limit` bytes long without splitting a UTF-8 character.
std::size_t cutPoint(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text.size();
    }
    std::size_t cut = limit;
    // Bytes of the form 10xxxxxx continue a character. With limit 80 and a two-byte character at
    // 79 and 80, the cut moves back to 79.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return cut;
}

void appendEscaped(std::string& out, char c) {
    static constexpr char Hex[] = "0123456789abcdef";
    // Unsigned, because where char is signed the UTF-8 bytes from 0x80 up would compare below 0x20
    // and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
    } else if (c == '\0') {
        out += "\\0";
    } else if (c == '\t') {
        out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
        out += "\\x";
        out += Hex[byte >> 4];
        out += Hex[byte & 0xF];
    } else {
        out += c;
    }
}

} // namespace

std::string_view trimSpacesTabsReturns(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return {text, {}};
    }
    // Further spaces stay in the second part: "a  b" with two spaces gives "a" and " b".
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
    // "12x" stops at the x and is refused, though value already holds 12; a leading plus sign or
    // space is refused too.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::string quoted(std::string_view text) {
    const std::size_t cut = cutPoint(text, QuotedBytes);
    std::string out = "\"";
    for (char c : text.substr(0, cut)) {
        appendEscaped(out, c);
    }
    out += '"';
    if (cut < text.size()) {
        // The count is that of the whole text before escaping, not of the part left out.
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

} // namespace script

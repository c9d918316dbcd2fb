// SPDX-License-Identifier: MIT
#include "script/words.h"

#include <charconv>
#include <cstdio>

namespace script {

namespace {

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
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return cut;
}

void appendEscaped(std::string& out, char c) {
    static constexpr char Hex[] = "0123456789abcdef";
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

// Characters a terminal draws as nothing or that turn the text around it: C1 controls, the
// soft hyphen, zero-width spaces and joiners, direction marks, embeddings, overrides and
// isolates, line and paragraph separators, the byte-order mark, interlinear annotations
// and tags. In a message they would make a wrong word look right.
bool isInvisible(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range Ranges[] = {
        {0x0080, 0x009F}, {0x00AD, 0x00AD},   {0x061C, 0x061C},   {0x180E, 0x180E},
        {0x200B, 0x200F}, {0x2028, 0x202E},   {0x2060, 0x206F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE007F},
    };
    for (const Range& range : Ranges) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

// The UTF-8 character that begins the text, and its length in bytes; length 0 when the
// text does not begin with a well-formed multi-byte character.
std::pair<char32_t, std::size_t> leadingCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length) {
        return {0, 0};
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return {0, 0};
        }
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

void appendCodePoint(std::string& out, char32_t c) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "\\u{%x}", unsigned(c));
    out += digits;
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
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::string quotedForMessage(std::string_view text) {
    const std::size_t cut = cutPoint(text, QuotedBytes);
    std::string out = "\"";
    const std::string_view shown = text.substr(0, cut);
    for (std::size_t i = 0; i < shown.size();) {
        const auto [c, length] = leadingCharacter(shown.substr(i));
        if (length > 0 && isInvisible(c)) {
            appendCodePoint(out, c);
            i += length;
        } else {
            appendEscaped(out, shown[i]);
            ++i;
        }
    }
    out += '"';
    if (cut < text.size()) {
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

} // namespace script

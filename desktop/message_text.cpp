// SPDX-License-Identifier: MIT
#include "desktop/message_text.h"

#include "desktop/characters.h"

#include <cstdio>

namespace desktop {

namespace {

constexpr std::size_t QuotedBytes = 80; // enough to recognise a line, short on the terminal

// One piece of a text: a well-formed UTF-8 character of `length` bytes, or, with
// `length` 1 and `valid` false, a byte that is not part of one.
struct Piece {
    char32_t c;
    std::size_t length;
    bool valid;
};

// The piece the text begins with. Well-formed as UTF-8 defines it: no overlong form, no
// surrogate, nothing past U+10FFFF.
Piece leadingPiece(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length) {
        return {lead, 1, false};
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {lead, 1, false};
        }
        c = (c << 6) | (byte(i) & 0x3F);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return {lead, 1, false};
    }
    return {c, length, true};
}

void appendHex(std::string& out, const char* prefix, char32_t value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%s{%X}", prefix, unsigned(value));
    out += digits;
}

// A piece as a message shows it: quotes and backslashes escaped, a NUL and a tab by their
// names, a character a reader could not tell from a blank or from nothing as \u{...}, a
// byte that is not UTF-8 as \x{...}; everything else as it is.
void appendShown(std::string& out, std::string_view text, const Piece& piece) {
    if (!piece.valid) {
        appendHex(out, "\\x", piece.c);
    } else if (piece.c == '"' || piece.c == '\\') {
        out += '\\';
        out += char(piece.c);
    } else if (piece.c == 0) {
        out += "\\0";
    } else if (piece.c == '\t') {
        out += "\\t";
    } else if (looksBlankOrEmpty(piece.c)) {
        appendHex(out, "\\u", piece.c);
    } else {
        out += text.substr(0, piece.length);
    }
}

// The text as a message shows it, at most `limit` bytes of it; sets `shownBytes` to how
// many were shown, whole characters only.
std::string shown(std::string_view text, std::size_t limit, std::size_t& shownBytes) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const Piece piece = leadingPiece(text.substr(i));
        if (i + piece.length > limit) {
            break;
        }
        appendShown(out, text.substr(i), piece);
        i += piece.length;
    }
    shownBytes = i;
    return out;
}

} // namespace

std::string quotedForMessage(std::string_view text) {
    std::size_t shownBytes = 0;
    std::string out = "\"" + shown(text, QuotedBytes, shownBytes) + "\"";
    if (shownBytes < text.size()) {
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

std::string shownInMessage(std::string_view text) {
    std::size_t shownBytes = 0;
    return shown(text, text.size(), shownBytes);
}

} // namespace desktop

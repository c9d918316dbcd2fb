// SPDX-License-Identifier: MIT
#include "desktop/characters.h"

#include <QChar>

namespace desktop {

namespace {

// The code points Unicode calls default-ignorable whose category is a letter or a mark, so
// that the category alone does not find them, and the one blank that is a symbol.
bool drawnAsNothing(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range Ranges[] = {
        {0x034F, 0x034F},   // combining grapheme joiner
        {0x115F, 0x1160},   // Hangul choseong and jungseong fillers
        {0x17B4, 0x17B5},   // Khmer inherent vowels
        {0x180B, 0x180D},   // Mongolian free variation selectors
        {0x180F, 0x180F},   // the fourth of them
        {0x2800, 0x2800},   // Braille pattern blank
        {0x3164, 0x3164},   // Hangul filler
        {0xFE00, 0xFE0F},   // variation selectors
        {0xFFA0, 0xFFA0},   // halfwidth Hangul filler
        {0xE0100, 0xE01EF}, // variation selectors supplement
    };
    for (const Range& range : Ranges) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

} // namespace

bool looksBlankOrEmpty(char32_t c) {
    if (c == U' ') {
        return false;
    }
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return drawnAsNothing(c);
    }
}

} // namespace desktop

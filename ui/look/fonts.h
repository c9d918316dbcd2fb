// SPDX-License-Identifier: MIT
// The windows' one default font and the labels' fonts, the same on every desktop whatever its
// theme and its font resolution.
#pragma once

#include "ui/look/font.h"

#include <QFont>

namespace ui::detail {

// The face "MS Sans Serif" is mapped to the nearest face installed. Sizes are kept at
// 96 dots per inch, the layout's 15 twips per pixel, so every text fits the box laid out
// for it whatever the desktop's font resolution; in a face wider than the layout's, they are
// smaller (see installFontSubstitutes).
QFont toQFont(const Font& font);
// What a window shows in its default font: labels, buttons, the text box, menus and the
// error report.
QFont defaultFont();
// Maps the classic face to the faces installed, and chooses the sizes the found face needs
// to fit the boxes. Run once at start, before any window is made.
void installFontSubstitutes();

} // namespace ui::detail

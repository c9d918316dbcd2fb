// SPDX-License-Identifier: MIT
// The standard scheme's system colours and the windows' one default font, the same on every
// desktop whatever its theme.
#pragma once

#include "ui/colour.h"
#include "ui/font.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace ui::detail {

// A system colour index as the standard scheme gives it; a fixed colour as it is.
QColor toQColor(const Colour& colour);

// The toolkit's own chrome (menu bar, menus, button frames, the text box) in the standard
// scheme's colours, so its texts read black on grey or black on white on every desktop.
QPalette standardSchemePalette();

// The face "MS Sans Serif" is mapped to the nearest face installed. Sizes are kept at
// 96 dots per inch, the layout's 15 twips per pixel, so every text fits the box laid out
// for it whatever the desktop's font resolution; in a face wider than the layout's, they are
// smaller (see installFontSubstitutes).
QFont toQFont(const Font& font);
// What a window shows in its default font: labels, buttons, the text box and menus.
QFont defaultFont();
// Maps the classic face to the faces installed, and chooses the sizes the found face needs
// to fit the boxes. Run once at start, before any window is made.
void installFontSubstitutes();

} // namespace ui::detail

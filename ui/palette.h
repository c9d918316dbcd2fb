// SPDX-License-Identifier: MIT
// System colours and fonts as the desktop gives them.
#pragma once

#include "ui/colour.h"
#include "ui/font.h"

#include <QColor>
#include <QFont>

namespace ui::detail {

// A system colour index mapped to the desktop palette's nearest role.
QColor toQColor(const Colour& colour);

// The face "MS Sans Serif" is mapped to the nearest face installed.
QFont toQFont(const Font& font);
void installFontSubstitutes();

} // namespace ui::detail

// SPDX-License-Identifier: MIT
// The standard scheme's system colours, the same on every desktop whatever its theme.
#pragma once

#include "ui/look/colour.h"

#include <QColor>
#include <QPalette>

namespace ui::detail {

// A system colour index as the standard scheme gives it; a fixed colour as it is.
QColor toQColor(const Colour& colour);

// The toolkit's own chrome (menu bar, menus, buttons, the text box, the error report) in the
// standard scheme's colours, so its texts read black on grey or black on white on every
// desktop.
QPalette standardSchemePalette();

} // namespace ui::detail

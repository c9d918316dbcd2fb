// SPDX-License-Identifier: MIT
#include "ui/program_description.h"

#include "ui/look/fonts.h"
#include "ui/look/program_icon.h"

#include <QApplication>

namespace ui::detail {

// The program's name, icon and fonts, and its end left to the game (no window's closing
// ends it by itself).
void describeProgram() {
    QApplication::setApplicationName("Drovana");
    // Ties the windows to the launcher entry, so the desktop shows its name and icon.
    QApplication::setDesktopFileName(DROVANA_APP_ID);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(detail::startIcon());
    detail::installFontSubstitutes();
}

} // namespace ui::detail

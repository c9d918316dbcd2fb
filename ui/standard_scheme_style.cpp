// SPDX-License-Identifier: MIT
#include "ui/standard_scheme_style.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace ui::detail {

void drawInStandardScheme(QWidget& widget) {
    // Qt builds the Windows style on every platform; should it be missing all the same, the
    // widget keeps the desktop's style.
    QStyle* style = QStyleFactory::create("Windows");
    if (!style) {
        return;
    }
    style->setParent(&widget);
    widget.setStyle(style);
}

} // namespace ui::detail

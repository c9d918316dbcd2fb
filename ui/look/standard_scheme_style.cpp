// SPDX-License-Identifier: MIT
#include "ui/look/standard_scheme_style.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace ui::detail {

// Qt builds the Windows style on every platform; should it be missing all the same, the
// widgets keep the desktop's style.
QStyle* makeStandardSchemeStyle() {
    return QStyleFactory::create("Windows");
}

void drawInStandardScheme(QWidget& widget) {
    QStyle* style = makeStandardSchemeStyle();
    if (!style) {
        return;
    }
    style->setParent(&widget);
    widget.setStyle(style);
}

} // namespace ui::detail

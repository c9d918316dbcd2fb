// SPDX-License-Identifier: MIT
// A widget's name and description for screen readers, as the rules described its control:
// Qt's own accessible name and description, which any reader of the widget finds.
#pragma once

#include "ui/accessible_text.h"

#include <QString>
#include <QWidget>

namespace ui::detail {

inline void describeWidget(QWidget& widget, const AccessibleText& text) {
    widget.setAccessibleName(QString::fromStdString(text.name));
    widget.setAccessibleDescription(QString::fromStdString(text.description));
}

} // namespace ui::detail

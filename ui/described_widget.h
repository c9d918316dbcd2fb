// SPDX-License-Identifier: MIT
// A widget's name and description for screen readers, as the rules described its control:
// Qt's own accessible name and description, which any reader of the widget finds, in the
// player's language.
#pragma once

#include "ui/accessible_text.h"
#include "ui/translated.h"

#include <QString>
#include <QWidget>

namespace ui::detail {

inline void describeWidget(QWidget& widget, const AccessibleText& text) {
    widget.setAccessibleName(translated(text.name));
    widget.setAccessibleDescription(translated(text.description));
}

} // namespace ui::detail

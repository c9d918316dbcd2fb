// SPDX-License-Identifier: MIT
#include "ui/screen_reader/announcer.h"

namespace ui::detail {

void Announcer::announce(const QString& text) {
    text_ = text;
    // Readers keep the names they were told: the new text reaches them first.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    shown_ = true;
    // Reaches the bus as the notification's "showing" state turning on.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessible::State Announcer::state() const {
    QAccessible::State state;
    state.invisible = !shown_;
    return state;
}

} // namespace ui::detail

// SPDX-License-Identifier: MIT
#include "ui/screen_reader/announcer.h"

namespace ui::detail {

void Announcer::show() {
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

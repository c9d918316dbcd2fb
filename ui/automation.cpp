// SPDX-License-Identifier: MIT
#include "ui/automation.h"

#include "ui/keys.h"
#include "ui/window.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QTest>

namespace ui {

void pressKey(Window& window, const KeyEvent& key) {
    QWidget& widget = window.widget();
    QApplication::setActiveWindow(&widget);
    QWidget* target = widget.focusWidget() ? widget.focusWidget() : &widget;
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, key.shift);
    modifiers.setFlag(Qt::ControlModifier, key.ctrl);
    modifiers.setFlag(Qt::AltModifier, key.alt);
    // QTest delivers through the shortcut map first, as the window system's keys arrive.
    QTest::keyClick(target, detail::qtKey(key.keyCode), modifiers);
}

} // namespace ui

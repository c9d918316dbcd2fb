// SPDX-License-Identifier: MIT
#include "ui/automation.h"

#include "ui/keys.h"
#include "ui/window.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QTest>

namespace ui {

namespace {

// The text a key types: letters, digits and the space bar; other keys type nothing.
QString typedText(int keyCode, bool shift) {
    if (keyCode == ' ' || (keyCode >= '0' && keyCode <= '9')) {
        return QString(QChar(keyCode));
    }
    if (keyCode >= 'A' && keyCode <= 'Z') {
        return shift ? QString(QChar(keyCode)) : QString(QChar(keyCode)).toLower();
    }
    return QString();
}

} // namespace

void pressKey(Window& window, const KeyEvent& key) {
    QWidget& widget = window.widget();
    QApplication::setActiveWindow(&widget);
    // An open menu list holds the keyboard, as it does on the screen.
    QWidget* target = QApplication::activePopupWidget();
    if (!target) {
        target = widget.focusWidget() ? widget.focusWidget() : &widget;
    }
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, key.shift);
    modifiers.setFlag(Qt::ControlModifier, key.ctrl);
    modifiers.setFlag(Qt::AltModifier, key.alt);
    // QTest delivers through the shortcut map first, as the window system's keys arrive.
    // The text is given, so keys without one of their own are delivered too.
    const Qt::Key code = detail::qtKey(key.keyCode);
    const QString text = typedText(key.keyCode, key.shift);
    QTest::sendKeyEvent(QTest::Press, target, code, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, code, text, modifiers);
}

} // namespace ui

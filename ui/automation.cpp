// SPDX-License-Identifier: MIT
#include "ui/automation.h"

#include "ui/qt_keys.h"
#include "ui/window.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QKeyEvent>

// The toolkit's own first step for a key from the window system: the key offered as a
// shortcut override to the focused control, then to the shortcut map. A private symbol,
// exported by Qt GUI for its own test library's synthetic keys: Qt 6.4 has no public call
// that offers a key to the shortcut map (QShortcutEvent can be sent, but only to a
// shortcut already found), so this stays until Qt gives one.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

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

// A press goes to the shortcut map first, as the window system's keys do; what no shortcut
// takes goes to the focused control.
void sendKey(QWidget& target, QEvent::Type type, Qt::Key code, const QString& text,
             Qt::KeyboardModifiers modifiers) {
    if (type == QEvent::KeyPress &&
        qt_sendShortcutOverrideEvent(&target, 0, code, modifiers, text, false, 1)) {
        return;
    }
    QKeyEvent event(type, code, modifiers, text);
    QCoreApplication::sendEvent(&target, &event);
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
    // The text is given, so keys without one of their own are delivered too.
    const Qt::Key code = detail::qtKey(key.keyCode);
    const QString text = typedText(key.keyCode, key.shift);
    sendKey(*target, QEvent::KeyPress, code, text, modifiers);
    sendKey(*target, QEvent::KeyRelease, code, text, modifiers);
}

} // namespace ui

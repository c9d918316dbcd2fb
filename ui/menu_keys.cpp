// SPDX-License-Identifier: MIT
#include "ui/menu_keys.h"

#include "core/key_codes.h"
#include "ui/qt_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace ui::detail {

MenuBarKeys::MenuBarKeys(QWidget& window, QMenuBar& bar)
    : QObject(&bar), window_(window), bar_(bar) {
    // The keys go to the focused control, whichever it is; the application sees them all
    // on their way, as it does the ones a script delivers straight to the control.
    qApp->installEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (auto* list = listOfBar(receiver)) {
            return keyPressedInList(*list, static_cast<const QKeyEvent&>(*event));
        }
        if (isOfWindow(receiver)) {
            keyPressed(static_cast<const QKeyEvent&>(*event));
        }
        break;
    case QEvent::KeyRelease:
        if (isOfWindow(receiver)) {
            keyReleased(static_cast<const QKeyEvent&>(*event));
        }
        break;
    // Alt held for a click, or while the window lost the keyboard (Alt+Tab, the window
    // manager's Alt+Space), was a modifier: its release opens nothing.
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
        altAlone_ = false;
        break;
    default:
        break;
    }
    return false; // the control still gets every key, Alt and F10 included
}

QMenu* MenuBarKeys::listOfBar(QObject* receiver) const {
    auto* list = qobject_cast<QMenu*>(receiver);
    return list && list->parent() == &bar_ ? list : nullptr;
}

// Left and Right go to the neighbouring list, its first item highlighted, as F10 opens the
// first. Qt's own way passes the keys through the menu bar, which takes the keyboard focus
// for a moment and gives it back to the control while the next list is open, so that a
// screen reader hears the control focused then; and the menu bar then keeps the keys once
// Escape has closed the list.
bool MenuBarKeys::keyPressedInList(QMenu& list, const QKeyEvent& key) {
    const bool plain = key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier;
    if (!plain || (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right)) {
        return false;
    }
    openNeighbourList(list, key.key() == Qt::Key_Right ? 1 : -1);
    return true;
}

void MenuBarKeys::openNeighbourList(const QMenu& list, int step) {
    const QList<QAction*> titles = bar_.actions();
    const qsizetype here = titles.indexOf(list.menuAction());
    if (here < 0) {
        return;
    }
    openList(*titles.at((here + step + titles.size()) % titles.size()));
}

bool MenuBarKeys::isOfWindow(QObject* receiver) const {
    return receiver->isWidgetType() && static_cast<QWidget*>(receiver)->window() == &window_;
}

void MenuBarKeys::keyPressed(const QKeyEvent& key) {
    if (key.isAutoRepeat()) {
        return; // a held key neither opens a list nor ends Alt's being alone
    }
    // The window system may or may not count Alt among the modifiers of its own press.
    const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::AltModifier;
    const int code = virtualKeyCode(key.key());
    altAlone_ = code == core::KeyAlt && others == Qt::NoModifier;
    if (code == core::KeyMenuBar && key.modifiers() == Qt::NoModifier) {
        openFirstList();
    }
}

void MenuBarKeys::keyReleased(const QKeyEvent& key) {
    if (virtualKeyCode(key.key()) == core::KeyAlt && !key.isAutoRepeat() && altAlone_) {
        altAlone_ = false;
        openFirstList();
    }
}

// As a click on the first menu does, and with its first item highlighted, so the keys act
// in the list at once. A list already open keeps the keys itself.
void MenuBarKeys::openFirstList() {
    if (QApplication::activePopupWidget() || bar_.actions().isEmpty()) {
        return;
    }
    openList(*bar_.actions().constFirst());
}

void MenuBarKeys::openList(QAction& title) {
    bar_.setActiveAction(&title);
    if (QMenu* list = title.menu(); list && !list->actions().isEmpty()) {
        list->setActiveAction(list->actions().constFirst());
    }
}

} // namespace ui::detail

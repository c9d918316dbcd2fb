// SPDX-License-Identifier: MIT
#include "ui/screen_reader/focus_report.h"

#include "ui/screen_reader/interfaces.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QMessageBox>
#include <QTimer>

namespace ui::detail {

namespace {

// Once the event loop runs again: a list that closed only for the next one to open (Left,
// Right) gives the keys back to nobody.
void tellFocusedOnceListsClose() {
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        QWidget* control = QApplication::focusWidget();
        if (control && !QApplication::activePopupWidget()) {
            QAccessibleEvent focused(control, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    });
}

// A report the game shows beside its window (the score's overflow): said by the window that
// holds the keys, as it opens without taking them.
void sayReport(const QMessageBox& report) {
    if (QWidget* window = QApplication::activeWindow(); window && window != &report) {
        announceIn(*window, report.text());
    }
}

} // namespace

// Looks at the event's kind first: asking whether a reader listens makes Qt start its
// bridge, whose own start sends events through this filter.
bool FocusReport::eventFilter(QObject* receiver, QEvent* event) {
    const bool listsClosed = event->type() == QEvent::FocusIn &&
                             static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
    const bool reportShown = event->type() == QEvent::Show && qobject_cast<QMessageBox*>(receiver);
    if ((!listsClosed && !reportShown) || !QAccessible::isActive()) {
        return false;
    }
    if (listsClosed) {
        tellFocusedOnceListsClose();
    } else {
        sayReport(static_cast<const QMessageBox&>(*receiver));
    }
    return false;
}

} // namespace ui::detail

// SPDX-License-Identifier: MIT
#include "ui/screen_reader/toolkit_watch.h"

#include "ui/screen_reader/interfaces.h"
#include "ui/window_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QMessageBox>
#include <QTimer>

namespace ui::detail {

namespace {

// A report the game shows beside its window (the score's overflow): said by the window that
// holds the keys, as it opens without taking them.
void sayReport(const QMessageBox& report) {
    if (QWidget* window = QApplication::activeWindow(); window && window != &report) {
        announceIn(*window, report.text());
    }
}

} // namespace

// Once the event loop runs again: a list that closed only for the next one to open (Left,
// Right) gives the keys back to nobody, and one whose item opened a window gives them to
// that window, which tells its own focus as it is activated.
void ToolkitWatch::tellFocusedOnceListsClose() {
    const int windowsBefore = windowsShown_;
    QTimer::singleShot(0, this, [this, windowsBefore] {
        QWidget* control = QApplication::focusWidget();
        if (control && !QApplication::activePopupWidget() && windowsShown_ == windowsBefore) {
            QAccessibleEvent focused(control, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        }
    });
}

// Looks at the event's kind first: asking whether a reader listens makes Qt start its
// bridge, whose own start sends events through this filter.
bool ToolkitWatch::eventFilter(QObject* receiver, QEvent* event) {
    const bool listsClosed = event->type() == QEvent::FocusIn &&
                             static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
    const bool reportShown = event->type() == QEvent::Show && qobject_cast<QMessageBox*>(receiver);
    auto* window = event->type() == QEvent::Show ? dynamic_cast<WindowWidget*>(receiver) : nullptr;
    if ((!listsClosed && !reportShown && !window) || !QAccessible::isActive()) {
        return false;
    }
    if (listsClosed) {
        tellFocusedOnceListsClose();
    } else if (reportShown) {
        sayReport(static_cast<const QMessageBox&>(*receiver));
    } else {
        ++windowsShown_;
        announceShownLabels(window->surface());
    }
    return false;
}

} // namespace ui::detail

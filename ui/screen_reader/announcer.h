// SPDX-License-Identifier: MIT
// What a window says to the player without taking the keys: a notification object of its
// client area, one per thing said, shown as it is made. Orca 43 presents the showing of a
// toolkit application's notification wherever the focus is, and no text change or showing
// of a label that is not the focus. It reads the notification's text when it comes to the
// event, which on a busy machine may be after the next thing was said: so each text has a
// notification of its own, which never changes, and the one before it is hidden, silently.
// Qt 6.8's QAccessibleAnnouncementEvent, read by the readers that hear AT-SPI's
// announcement signal, makes these objects unnecessary.
#pragma once

#include "ui/screen_reader/accessible_leaf.h"

#include <QPointer>
#include <QWidget>

namespace ui::detail {

class Announcer : public AccessibleLeaf {
  public:
    Announcer(QWidget* clientArea, const QString& text) : clientArea_(clientArea), text_(text) {}

    // Shows the notification: a listening reader says it.
    void show();
    // Hides it without a word: a newer one says what is now.
    void hide() { shown_ = false; }

    bool isValid() const override { return !clientArea_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return clientArea_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(clientArea_.data());
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? text_ : QString();
    }
    // Drawn nowhere: the labels on screen say the same.
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

  private:
    QPointer<QWidget> clientArea_;
    const QString text_;
    bool shown_ = false;
};

} // namespace ui::detail

// SPDX-License-Identifier: MIT
// What a window says to the player without taking the keys: a notification object of its
// client area. Each announcement renames it and shows it anew, two events only (Orca drops
// showings while many events wait), and a reader speaks a notification as it shows,
// wherever the focus is:
// Orca 43 presents the showing of a toolkit application's notification and no text change
// or showing of a label that is not the focus. Qt 6.8's QAccessibleAnnouncementEvent, read
// by the readers that hear AT-SPI's announcement signal, makes this object unnecessary.
#pragma once

#include "ui/screen_reader/accessible_leaf.h"

#include <QPointer>
#include <QWidget>

namespace ui::detail {

class Announcer : public AccessibleLeaf {
  public:
    explicit Announcer(QWidget* clientArea) : clientArea_(clientArea) {}

    // Shows `text` as the notification, in place of what it said before.
    void announce(const QString& text);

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
    QString text_;
    bool shown_ = false;
};

} // namespace ui::detail

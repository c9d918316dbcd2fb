// SPDX-License-Identifier: MIT
#include "ui/picture_box_widget.h"

#include "ui/controls.h"
#include "ui/look/picture_cache.h"
#include "ui/pixels.h"
#include "ui/qt_keys.h"

#include <QKeyEvent>
#include <QPainter>

namespace ui::detail {

PictureBoxWidget::PictureBoxWidget(QWidget* surface, const PictureBox& model)
    : QWidget(surface), model_(model) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const PictureSize size = pictureSize(model.picture());
    setFixedSize(size.width, size.height);
    move(toPixels(model.left()), toPixels(model.top()));
}

bool PictureBoxWidget::event(QEvent* event) {
    // Every key goes to the game, Tab included, so the focus never leaves the ship. The game
    // does nothing when a key is released; the release is kept here all the same, so it
    // never reaches the window.
    if (event->type() == QEvent::KeyPress) {
        model_.deliverKeyDown(toKeyEvent(static_cast<QKeyEvent&>(*event)));
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        return true;
    }
    return QWidget::event(event);
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pictureCache().pixmap(model_.picture(), devicePixelRatioF()));
}

} // namespace ui::detail

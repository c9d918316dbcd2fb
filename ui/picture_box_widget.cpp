// SPDX-License-Identifier: MIT
#include "ui/picture_box_widget.h"

#include "ui/controls.h"
#include "ui/look/picture_cache.h"
#include "ui/pixels.h"
#include "ui/qt_keys.h"
#include "ui/surface.h"

#include <QKeyEvent>
#include <QPainter>

namespace ui::detail {

PictureBoxWidget::PictureBoxWidget(QWidget* surface, const PictureBox& model)
    : QWidget(surface), model_(model) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    place();
}

QRect PictureBoxWidget::designedPlace() const {
    const PictureSize size = pictureSize(model_.picture());
    return QRect(toPixels(model_.left()), toPixels(model_.top()), size.width, size.height);
}

void PictureBoxWidget::place() {
    setGeometry(static_cast<const Surface&>(*parentWidget()).shown(designedPlace()));
}

// At its own size the picture as it is; scaled, made for the size it is shown at.
void PictureBoxWidget::drawAt(QPainter& painter, const QRect& place) const {
    const qreal ratio = devicePixelRatioF();
    if (place.size() == designedPlace().size()) {
        painter.drawPixmap(place.topLeft(), pictureCache().pixmap(model_.picture(), ratio));
    } else {
        painter.drawPixmap(place.topLeft(),
                           pictureCache().scaled(model_.picture(), place.size(), ratio));
    }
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
    drawAt(painter, rect());
}

} // namespace ui::detail

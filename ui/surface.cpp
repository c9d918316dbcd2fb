// SPDX-License-Identifier: MIT
#include "ui/surface.h"

#include "ui/look/fonts.h"
#include "ui/look/palette.h"
#include "ui/look/picture_cache.h"
#include "ui/look/program_icon.h"
#include "ui/observer.h"
#include "ui/pixels.h"
#include "ui/translated.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ui::detail {

Surface::Surface(QWidget* parent, const WindowLayout& layout)
    : QWidget(parent), background_(toQColor(layout.background)) {
    setFixedSize(toPixels(layout.clientWidth), toPixels(layout.clientHeight));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Surface::addElement(Element element) {
    elements_.push_back(std::move(element));
    update();
}

QRect Surface::spriteRect(const Sprite& sprite, const Box& box) const {
    if (sprite.stretched()) {
        return pixelRect(box);
    }
    const PictureSize size = pictureSize(sprite.picture());
    return QRect(toPixels(box.left), toPixels(box.top), size.width, size.height);
}

void Surface::spriteMoved(const Sprite& sprite, const Box& before) {
    if (!sprite.visible()) {
        return;
    }
    const QRect was = spriteRect(sprite, before);
    const QRect now = spriteRect(sprite, sprite.box());
    if (was == now) {
        return;
    }
    // A step overlaps the old place along a row or column: one rectangle covers both
    // exactly, and one repaint request costs Qt half the region work of two.
    const bool sameColumn = was.left() == now.left() && was.right() == now.right();
    const bool sameRow = was.top() == now.top() && was.bottom() == now.bottom();
    if (was.intersects(now) && (sameColumn || sameRow)) {
        update(was.united(now));
    } else {
        update(was);
        update(now);
    }
}

void Surface::spriteShown(const Sprite& sprite) {
    update(spriteRect(sprite, sprite.box()));
}

namespace {
Surface::LabelWatch labelWatch = nullptr;
} // namespace

void Surface::watchLabels(LabelWatch watch) {
    labelWatch = watch;
}

void Surface::labelChanged(const Label& label, const LabelBefore& before) {
    update(pixelRect(label.layout().box));
    if (labelWatch) {
        labelWatch(*this, label, before);
    }
}

void Surface::paintEvent(QPaintEvent* event) {
    if (Observer* observer = ui::detail::observer()) {
        observer->surfacePainted();
    }
    firstFrameShown();
    QPainter painter(this);
    // The region rectangle by rectangle, never its bounding rectangle, so that bombs far
    // apart do not redraw what lies between them. Each element is drawn once, clipped to its
    // own place: a moved sprite lies wholly in the region, so Qt draws it with a plain blit
    // under a rectangular clip instead of clipping span by span (spans it hands to a thread
    // pool once there are many, at a cost per call far above the drawing itself).
    const QRegion& region = event->region();
    for (const QRect& dirty : region) {
        painter.setClipRect(dirty);
        painter.fillRect(dirty, background_);
    }
    for (const Element& element : elements_) {
        const QRect place = placeOf(element);
        if (region.intersects(place)) {
            painter.setClipRect(place);
            draw(painter, region, element);
        }
    }
}

// Where an element draws, in pixels; nowhere while it is hidden.
QRect Surface::placeOf(const Element& element) const {
    if (const auto* sprite = std::get_if<const Sprite*>(&element)) {
        return (*sprite)->visible() ? spriteRect(**sprite, (*sprite)->box()) : QRect();
    }
    if (const auto* label = std::get_if<const Label*>(&element)) {
        return (*label)->visible() ? pixelRect((*label)->layout().box) : QRect();
    }
    if (const auto* shape = std::get_if<ShapeLayout>(&element)) {
        return pixelRect(shape->box);
    }
    const LineLayout& line = std::get<LineLayout>(element);
    return QRect(QPoint(toPixels(line.x1), toPixels(line.y1)),
                 QPoint(toPixels(line.x2), toPixels(line.y2)))
        .normalized();
}

void Surface::draw(QPainter& painter, const QRegion& dirty, const Element& element) const {
    if (const auto* sprite = std::get_if<const Sprite*>(&element)) {
        drawSprite(painter, **sprite);
    } else if (const auto* label = std::get_if<const Label*>(&element)) {
        drawLabel(painter, **label);
    } else if (const auto* shape = std::get_if<ShapeLayout>(&element)) {
        // The outline is the box's edge: a change inside it leaves the outline alone.
        if (!(dirty - pixelRect(shape->box).adjusted(1, 1, -1, -1)).isEmpty()) {
            drawShape(painter, *shape);
        }
    } else {
        drawLine(painter, std::get<LineLayout>(element));
    }
}

void Surface::drawSprite(QPainter& painter, const Sprite& sprite) const {
    // Pictures are opaque, drawn for the screen's device pixels and never smoothed.
    const QRect place = spriteRect(sprite, sprite.box());
    const qreal ratio = devicePixelRatioF();
    if (sprite.stretched()) {
        const QPixmap& fitted = pictureCache().stretched(sprite.picture(), place.size(), ratio);
        if (!fitted.isNull()) {
            painter.drawPixmap(place.topLeft(), fitted);
            return;
        }
    }
    painter.drawPixmap(place, pictureCache().pixmap(sprite.picture(), ratio));
}

namespace {

// How far a glyph of a fallback face pushes a one-line caption's baseline below where the
// label's own face puts it: the CJK faces stand taller than their em, and would take their
// strokes below the box laid out for the classic face. The line is lifted back by as much,
// as far as its tallest stroke allows; nothing changes for a caption in the label's face.
int fallbackRise(const QFont& font, const QString& caption) {
    QTextLayout layout(caption, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QFontMetrics metrics(font);
    const int ascent = int(std::lround(line.ascent()));
    // Never so far that the tallest stroke leaves the top of the box.
    const int roomAbove = ascent + metrics.tightBoundingRect(caption).top();
    return std::clamp(ascent - metrics.ascent(), 0, std::max(0, roomAbove));
}

} // namespace

void Surface::drawLabel(QPainter& painter, const Label& label) const {
    const LabelLayout& layout = label.layout();
    const QRect box = pixelRect(layout.box);
    if (layout.opaque) {
        painter.fillRect(box, toQColor(layout.background));
    }
    if (layout.caption.empty()) {
        return;
    }
    int flags = Qt::AlignTop;
    flags |= layout.align == Align::Left     ? Qt::AlignLeft
             : layout.align == Align::Centre ? Qt::AlignHCenter
                                             : Qt::AlignRight;
    if (layout.wordWrap) {
        flags |= Qt::TextWordWrap;
    }
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setFont(toQFont(layout.font));
    painter.setPen(toQColor(layout.text));
    const QString caption = translated(layout.caption);
    const int rise = layout.wordWrap ? 0 : fallbackRise(painter.font(), caption);
    // The lifted line's rectangle still ends with the box (drawText clips to it).
    painter.drawText(box.adjusted(0, -rise, 0, 0), flags, caption);
    painter.restore();
}

void Surface::drawShape(QPainter& painter, const ShapeLayout& shape) const {
    // A one-pixel border inside the box, drawn as four strips so it stays exact at any scale.
    const QRect box = pixelRect(shape.box);
    const QColor colour = toQColor(shape.border);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
}

void Surface::drawLine(QPainter& painter, const LineLayout& line) const {
    const QPoint from(toPixels(line.x1), toPixels(line.y1));
    const QPoint to(toPixels(line.x2), toPixels(line.y2));
    const QColor colour = toQColor(line.colour);
    if (from.y() == to.y() || from.x() == to.x()) {
        painter.fillRect(QRect(from, to).normalized(), colour);
        return;
    }
    painter.setPen(QPen(colour, 1));
    painter.drawLine(from, to);
}

} // namespace ui::detail

// SPDX-License-Identifier: MIT
#include "ui/surface.h"

#include "ui/look/fonts.h"
#include "ui/look/palette.h"
#include "ui/look/picture_cache.h"
#include "ui/look/program_icon.h"
#include "ui/observer.h"
#include "ui/picture_box_widget.h"
#include "ui/pixels.h"
#include "ui/translated.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ui::detail {

namespace {
// The smallest share of its designed size a scaling client area is shown at.
constexpr int SmallestShare = 4;
} // namespace

Surface::Surface(QWidget* parent, const WindowLayout& layout)
    : QWidget(parent), background_(toQColor(layout.background)),
      designed_(toPixels(layout.clientWidth), toPixels(layout.clientHeight)) {
    if (layout.scalesToWindow) {
        setMinimumSize(designed_ / SmallestShare);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        setFixedSize(designed_);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

// Each edge scaled on its own, so that what touches at the designed size touches scaled.
QRect Surface::shown(const QRect& designed) const {
    if (factor_ == 1) {
        return designed.translated(origin_);
    }
    const auto scaled = [this](int pixels) { return int(std::lround(pixels * factor_)); };
    const int left = scaled(designed.left());
    const int top = scaled(designed.top());
    return QRect(origin_.x() + left, origin_.y() + top,
                 scaled(designed.left() + designed.width()) - left,
                 scaled(designed.top() + designed.height()) - top);
}

// The largest factor at which the whole designed area fits, kept as long as the size is.
void Surface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const qreal factor =
        std::min(qreal(width()) / designed_.width(), qreal(height()) / designed_.height());
    const QPoint origin(int(std::lround((width() - designed_.width() * factor) / 2)),
                        int(std::lround((height() - designed_.height() * factor) / 2)));
    if (factor == factor_ && origin == origin_) {
        return;
    }
    if (factor != factor_) {
        pictureCache().forgetScaled(); // the pictures made for the size it had
    }
    factor_ = factor;
    origin_ = origin;
    placeControls(); // the surface itself is drawn anew whole, as after every change of size
}

void Surface::placeControls() {
    for (auto* box : findChildren<PictureBoxWidget*>(Qt::FindDirectChildrenOnly)) {
        box->place();
    }
}

QImage Surface::designedShot() {
    const qreal ratio = devicePixelRatioF();
    QImage shot((QSizeF(designed_) * ratio).toSize(), QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    const qreal factor = factor_;
    const QPoint origin = origin_;
    factor_ = 1;
    origin_ = QPoint();
    {
        QPainter painter(&shot);
        paintRegion(painter, QRegion(QRect(QPoint(), designed_)));
        painter.setClipping(false);
        for (auto* box : findChildren<PictureBoxWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!box->isHidden()) { // shown on its surface, whether the window is or not
                box->drawAt(painter, box->designedPlace());
            }
        }
    }
    factor_ = factor;
    origin_ = origin;
    return shot;
}

void Surface::addElement(Element element) {
    elements_.push_back(std::move(element));
    update();
}

QRect Surface::spriteRect(const Sprite& sprite, const Box& box) const {
    if (sprite.stretched()) {
        return shown(pixelRect(box));
    }
    const PictureSize size = pictureSize(sprite.picture());
    return shown(QRect(toPixels(box.left), toPixels(box.top), size.width, size.height));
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
Surface::Speech speech = nullptr;
} // namespace

void Surface::watchLabels(LabelWatch watch) {
    labelWatch = watch;
}

void Surface::speakThrough(Speech through) {
    speech = through;
}

void Surface::say(const std::string& text) {
    if (speech) {
        speech(*this, text);
    }
}

void Surface::labelChanged(const Label& label, const LabelBefore& before) {
    update(shown(pixelRect(label.layout().box)));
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
    paintRegion(painter, event->region());
}

void Surface::paintRegion(QPainter& painter, const QRegion& region) const {
    // The region rectangle by rectangle, never its bounding rectangle, so that bombs far
    // apart do not redraw what lies between them. Each element is drawn once, clipped to its
    // own place: a moved sprite lies wholly in the region, so Qt draws it with a plain blit
    // under a rectangular clip instead of clipping span by span (spans it hands to a thread
    // pool once there are many, at a cost per call far above the drawing itself).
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
        return (*label)->visible() ? shown(pixelRect((*label)->layout().box)) : QRect();
    }
    if (const auto* shape = std::get_if<ShapeLayout>(&element)) {
        return shown(pixelRect(shape->box));
    }
    const LineLayout& line = std::get<LineLayout>(element);
    return shown(QRect(QPoint(toPixels(line.x1), toPixels(line.y1)),
                       QPoint(toPixels(line.x2), toPixels(line.y2)))
                     .normalized());
}

void Surface::draw(QPainter& painter, const QRegion& dirty, const Element& element) const {
    if (const auto* sprite = std::get_if<const Sprite*>(&element)) {
        drawSprite(painter, **sprite);
    } else if (const auto* label = std::get_if<const Label*>(&element)) {
        drawLabel(painter, **label);
    } else if (const auto* shape = std::get_if<ShapeLayout>(&element)) {
        // The outline is the box's edge: a change inside it leaves the outline alone.
        if (!(dirty - shown(pixelRect(shape->box).adjusted(1, 1, -1, -1))).isEmpty()) {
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
    if (factor_ != 1) {
        painter.drawPixmap(place.topLeft(),
                           pictureCache().scaled(sprite.picture(), place.size(), ratio));
        return;
    }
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
    const QRect designed = pixelRect(layout.box);
    const QRect box = shown(designed);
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
    if (factor_ == 1 || designed.isEmpty()) {
        painter.drawText(box.adjusted(0, -rise, 0, 0), flags, caption);
    } else {
        // Scaled, the text is laid out as designed and drawn at the scaled size, so it breaks
        // and fits its box as it does at the designed size.
        painter.translate(box.topLeft());
        painter.scale(qreal(box.width()) / designed.width(),
                      qreal(box.height()) / designed.height());
        painter.drawText(QRect(QPoint(), designed.size()).adjusted(0, -rise, 0, 0), flags, caption);
    }
    painter.restore();
}

void Surface::drawShape(QPainter& painter, const ShapeLayout& shape) const {
    // A one-pixel border inside the box, drawn as four strips so it stays exact at any scale
    // of the screen, and as thick as the field's scale makes a pixel.
    const QRect outer = shown(pixelRect(shape.box));
    const QRect inner = shown(pixelRect(shape.box).adjusted(1, 1, -1, -1));
    const QColor colour = toQColor(shape.border);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()),
                     colour);
    painter.fillRect(
        QRect(outer.left(), inner.bottom() + 1, outer.width(), outer.bottom() - inner.bottom()),
        colour);
    painter.fillRect(QRect(outer.left(), outer.top(), inner.left() - outer.left(), outer.height()),
                     colour);
    painter.fillRect(
        QRect(inner.right() + 1, outer.top(), outer.right() - inner.right(), outer.height()),
        colour);
}

void Surface::drawLine(QPainter& painter, const LineLayout& line) const {
    const QPoint from(toPixels(line.x1), toPixels(line.y1));
    const QPoint to(toPixels(line.x2), toPixels(line.y2));
    const QColor colour = toQColor(line.colour);
    if (from.y() == to.y() || from.x() == to.x()) {
        painter.fillRect(shown(QRect(from, to).normalized()), colour);
        return;
    }
    painter.setPen(QPen(colour, std::max(1.0, factor_)));
    painter.drawLine(shown(QRect(from, QSize(1, 1))).topLeft(),
                     shown(QRect(to, QSize(1, 1))).topLeft());
}

} // namespace ui::detail

// SPDX-License-Identifier: MIT
// A window's client area: draws the windowless elements (images, labels, the shape and
// lines) back to front in the order they were added, and repaints only what changed. In a
// window that scales, the designed client area is drawn scaled by one factor that keeps its
// proportions, centred, the margin in the background colour.
#pragma once

#include "ui/controls.h"
#include "ui/window.h"

#include <QColor>
#include <QWidget>

#include <string>
#include <variant>
#include <vector>

namespace ui::detail {

class Surface : public QWidget {
  public:
    Surface(QWidget* parent, const WindowLayout& layout);

    // A rectangle of the designed client area, in pixels, where it is drawn now.
    QRect shown(const QRect& designed) const;
    // The designed client area as drawn at its own size, whatever size it is shown at.
    QImage designedShot();
    QSize sizeHint() const override { return designed_; }

    using Element = std::variant<const Sprite*, const Label*, ShapeLayout, LineLayout>;
    void addElement(Element element);
    const std::vector<Element>& elements() const { return elements_; }

    // What its sprites and labels tell of their changes.
    void spriteMoved(const Sprite& sprite, const Box& before);
    void spriteShown(const Sprite& sprite);
    // What a label showed before its caption or visibility changed.
    struct LabelBefore {
        std::string caption;
        bool visible;
    };
    void labelChanged(const Label& label, const LabelBefore& before);

    // Who hears of every change of a label's caption or visibility on any surface, once it
    // is drawn anew; none if null. The screen reader's view watches them this way.
    using LabelWatch = void (*)(Surface& surface, const Label& label, const LabelBefore& before);
    static void watchLabels(LabelWatch watch);

    // Says `text` to the player as a word of this window (Window::say), through whoever
    // speaks for the surfaces; nothing if none does. The screen reader's view speaks so.
    void say(const std::string& text);
    using Speech = void (*)(Surface& surface, const std::string& text);
    static void speakThrough(Speech speech);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void paintRegion(QPainter& painter, const QRegion& region) const;
    void placeControls();
    QRect placeOf(const Element& element) const;
    void draw(QPainter& painter, const QRegion& dirty, const Element& element) const;
    void drawSprite(QPainter& painter, const Sprite& sprite) const;
    void drawLabel(QPainter& painter, const Label& label) const;
    void drawShape(QPainter& painter, const ShapeLayout& shape) const;
    void drawLine(QPainter& painter, const LineLayout& line) const;
    QRect spriteRect(const Sprite& sprite, const Box& box) const;

    QColor background_;
    std::vector<Element> elements_;
    QSize designed_;   // the client area as laid out, in pixels
    qreal factor_ = 1; // the scale it is drawn at
    QPoint origin_;    // where its top-left corner is drawn
};

} // namespace ui::detail

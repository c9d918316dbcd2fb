// SPDX-License-Identifier: MIT
// The ship's widget: a focusable child of the surface that shows a picture box's picture and
// takes every key while its window is active.
#pragma once

#include <QWidget>

class QPainter;

namespace ui {
class PictureBox;
}

namespace ui::detail {

class PictureBoxWidget : public QWidget {
  public:
    // At the picture box's place and picture's size.
    PictureBoxWidget(QWidget* surface, const PictureBox& model);

    // Where the picture box stands in the designed client area, in pixels.
    QRect designedPlace() const;
    // Put where its surface shows that place, at the surface's scale.
    void place();
    // Draws its picture to fill `place`.
    void drawAt(QPainter& painter, const QRect& place) const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    const PictureBox& model_;
};

} // namespace ui::detail

// SPDX-License-Identifier: MIT
// The floor of the benchmarks: what a bare Qt 6 program costs for the game window's work.
// It has the game window's size and menu bar, and one 75 ms timer (Qt::PreciseTimer) that
// moves a 29 x 54 pixel rectangle, a bomb's size, one step down and repaints its old and new
// place. The round items of the File menu start the timer, Reset and Pause stop it, Exit
// (Ctrl+Q) ends the program; the arrow keys move the rectangle a step, as they move the ship.
#pragma once

#include <QRect>
#include <QTimer>
#include <QWidget>

namespace bench {
class Trace;
}

namespace floor_program {

// The rectangle's field, drawn as the game draws its surface: background, then the picture.
class Field : public QWidget {
  public:
    Field(QWidget* parent, bench::Trace* trace);
    const QRect& rectangle() const { return rectangle_; }
    void moveRectangle(int dx, int dy);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QRect rectangle_;
    bench::Trace* trace_;
};

// With a trace, its first paint and its timer go there as the watched game's do.
class FloorWindow : public QWidget {
  public:
    explicit FloorWindow(bench::Trace* trace = nullptr);
    Field& field() { return *field_; }
    QTimer& timer() { return timer_; }
    void tick();

  private:
    void startRound();
    Field* field_;
    QTimer timer_;
    bench::Trace* trace_;
};

} // namespace floor_program

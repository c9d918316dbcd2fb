// SPDX-License-Identifier: MIT
#include "bench/floor/floor_window.h"

#include "bench/trace/trace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace floor_program {

namespace {

// Shows a rectangle in a fixed-size field and moves it by timer or arrow keys. Menu items start
// and stop the timer; each timeout goes through tick to moveRectangle, which asks for a repaint
// that Qt later delivers to paintEvent. Field and FloorWindow both report to one optional trace
// they do not own, so it must outlive them.
constexpr int StepPixels = 7; // 100 twips
constexpr int TickMs = 75;

} // namespace

Field::Field(QWidget* parent, bench::Trace* trace)
    : QWidget(parent), rectangle_(96, 0, 29, 54), trace_(trace) {
    setFixedSize(534, 458);
    // Qt no longer clears the background first, so paintEvent must fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void Field::moveRectangle(int dx, int dy) {
    const QRect before = rectangle_;
    rectangle_.translate(dx, dy);
    // Wraps once the top is past the field's height: steps of 7 from 0 reach 455, then 462, which
    // exceeds 458 and becomes 0.
    if (rectangle_.top() > height()) {
        rectangle_.moveTop(0);
    }
    // The old place needs repainting too, or the rectangle would leave a trail. Both requests are
    // queued and normally merged into one paint event.
    update(before);
    update(rectangle_);
}

void Field::paintEvent(QPaintEvent* event) {
    if (trace_) {
        trace_->painted();
    }
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Button));
    if (event->rect().intersects(rectangle_)) {
        painter.fillRect(rectangle_, Qt::darkGreen);
    }
}

void Field::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveRectangle(-StepPixels, 0);
        break;
    case Qt::Key_Right:
        moveRectangle(StepPixels, 0);
        break;
    case Qt::Key_Up:
        moveRectangle(0, -StepPixels);
        break;
    case Qt::Key_Down:
        moveRectangle(0, StepPixels);
        break;
    default:
        // The base class ignores unhandled keys, which lets them pass on to the parent.
        QWidget::keyPressEvent(event);
    }
}

FloorWindow::FloorWindow(bench::Trace* trace) : trace_(trace) {
    setWindowTitle("Drovana floor");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Holds the window at the size its content needs, the field plus the menu bar.
    column->setSizeConstraint(QLayout::SetFixedSize);
    field_ = new Field(this, trace);
    column->addWidget(field_);

    auto* bar = new QMenuBar(this);
    // Keeps the bar inside the window instead of handing it to the desktop; without focus, it
    // leaves the arrow keys to the field.
    bar->setNativeMenuBar(false);
    bar->setFocusPolicy(Qt::NoFocus);
    column->setMenuBar(bar);
    QMenu* file = bar->addMenu("File");
    connect(file->addAction("Reset"), &QAction::triggered, [this] { timer_.stop(); });
    for (const char* round : {"1 Bomb", "2 Bombs", "3 Bombs"}) {
        connect(file->addAction(round), &QAction::triggered, [this] { startRound(); });
    }
    connect(file->addAction("Pause"), &QAction::triggered, [this] { timer_.stop(); });
    QAction* exit = file->addAction("Exit");
    exit->setShortcut(QKeySequence("Ctrl+Q"));
    connect(exit, &QAction::triggered, [] { QCoreApplication::exit(0); });
    QMenu* options = bar->addMenu("Options");
    options->addAction("Difficulty");
    options->addAction("Empty");
    QMenu* help = bar->addMenu("Help");
    help->addAction("Introduction");
    help->addAction("About");

    // Qt's default coarse timers may stray by 5% of the interval, almost 4 ms of these 75.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(TickMs);
    connect(&timer_, &QTimer::timeout, [this] {
        if (trace_) {
            // Noted before tick, so the recorded moment excludes the cost of the move.
            trace_->note(true, 0, TickMs, bench::monotonicNs());
        }
        tick();
    });
    move(0, 0);
    field_->setFocus();
}

void FloorWindow::tick() {
    field_->moveRectangle(0, StepPixels);
}

void FloorWindow::startRound() {
    // Starting a running timer restarts it with a full interval. The note's false marks an
    // enabling, from which the offsets of later ticks are counted.
    timer_.start();
    if (trace_) {
        trace_->note(false, 0, TickMs, bench::monotonicNs());
    }
}

} // namespace floor_program

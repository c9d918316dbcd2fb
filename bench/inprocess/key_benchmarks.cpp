// SPDX-License-Identifier: MIT
// Key to screen: from a key press delivered to the ship, through the game's handler and the
// ship's move, to the end of the paint that shows the ship in its new place. The ship goes
// right and left by turns, so it stays where it is on average.
#include "bench/floor/floor_window.h"
#include "bench/inprocess/fixture.h"
#include "core/key_codes.h"

#include "ui/window_widget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace bench {

namespace {

// Counts paint events of a top-level widget and its children.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& root) {
        root.installEventFilter(this);
        for (QWidget* child : root.findChildren<QWidget*>()) {
            child->installEventFilter(this);
        }
    }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The key goes in through QTest, which gives it to the shortcut map first as the window
// system's keys arrive; the posted update request then paints the change.
void keyToScreen(benchmark::State& state, QWidget& window, QWidget& target) {
    PaintCounter counter(window);
    bool right = true;
    for (auto _ : state) {
        settle();
        const int paintsBefore = counter.paints;
        timeOne(state, [&] {
            QTest::keyPress(&target, right ? Qt::Key_Right : Qt::Key_Left);
            QCoreApplication::sendPostedEvents();
        });
        if (counter.paints == paintsBefore) {
            state.SkipWithError("a key press painted nothing");
            return;
        }
        QTest::keyRelease(&target, right ? Qt::Key_Right : Qt::Key_Left);
        right = !right;
    }
}

void GameKey(benchmark::State& state) {
    auto game = makeGame();
    pressKey(*game, core::KeyLeft); // off the bound, so that both directions move
    keyToScreen(state, game->frmMain.widget(), shipWidget(*game));
}

void FloorKey(benchmark::State& state) {
    floor_program::FloorWindow floor;
    floor.show();
    floor.field().moveRectangle(0, 100);
    settle();
    keyToScreen(state, floor, floor.field());
}

} // namespace

void registerKeyBenchmarks(const Settings& settings) {
    const int n = settings.keyIterations;
    withSettings(benchmark::RegisterBenchmark("key/game", GameKey), n, settings);
    withSettings(benchmark::RegisterBenchmark("key/floor", FloorKey), n, settings);
}

} // namespace bench

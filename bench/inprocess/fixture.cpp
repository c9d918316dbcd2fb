// SPDX-License-Identifier: MIT
#include "bench/inprocess/fixture.h"
#include "core/key_codes.h"

#include "ui/automation.h"
#include "ui/window_widget.h"

#include <QCoreApplication>
#include <QWidget>

namespace bench {

// Builds the window on the shared application(), so main must have set that first, and moves the
// ship by key presses until its left edge reaches the bound. Settling before and after keeps this
// setup's paints out of the first timed section.
std::unique_ptr<game::GameWindow> makeGame() {
    auto game = std::make_unique<game::GameWindow>(application());
    settle();
    while (game->picShip.left() < game::ShipRightBound) {
        pressKey(*game, core::KeyRight);
    }
    settle();
    return game;
}

QWidget& shipWidget(game::GameWindow& game) {
    return *game.frmMain.widget().focusWidget();
}

void pressKey(game::GameWindow& game, int keyCode) {
    ui::pressKey(game.frmMain, {.keyCode = keyCode});
}

void settle() {
    application().processPendingEvents();
    QCoreApplication::sendPostedEvents();
}

benchmark::internal::Benchmark* withSettings(benchmark::internal::Benchmark* benchmark,
                                             int iterations, const Settings& settings) {
    // Manual time is what timeOne books, so untimed work in a benchmark's loop does not count.
    return benchmark->UseManualTime()
        ->Iterations(iterations)
        ->Repetitions(settings.repetitions)
        ->ReportAggregatesOnly(settings.repetitions > 1)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace bench

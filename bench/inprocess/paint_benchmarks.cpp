// SPDX-License-Identifier: MIT
// The cost of painting one tick's change. A three-bomb round runs with the shot kept in
// flight; at every moment where Timer3 and Timer8 tick together (each 150 ms: three bombs
// and the shot moved), the paint Qt then does is timed: the window's pending update request,
// delivered at once, paints the dirty region through the backing store and flushes it. The
// screen's scale applies (run once more with QT_SCALE_FACTOR=2 for scale 2). Each painted
// region is checked against the places the moved sprites left, passed and took: "extra_px"
// counts painted pixels outside them, "painted_px" the pixels painted per tick. Beside them,
// the same tick's paint with the window filling a 1920 x 1080 screen, and a whole frame at
// the designed size and at that one.
#include "bench/floor/floor_window.h"
#include "bench/inprocess/fixture.h"
#include "core/key_codes.h"

#include "ui/look/picture_cache.h"
#include "ui/pixels.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <map>

namespace bench {

namespace {

// Collects the regions of every paint event of a widget and its children, in its own
// coordinates.
class PaintCatcher : public QObject {
  public:
    explicit PaintCatcher(QWidget& root) : root_(root) {
        root.installEventFilter(this);
        for (QWidget* child : root.findChildren<QWidget*>()) {
            child->installEventFilter(this);
        }
    }
    QRegion region;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto& widget = static_cast<QWidget&>(*object);
            const QRegion own = static_cast<QPaintEvent*>(event)->region();
            region += own.translated(widget.mapTo(&root_, QPoint(0, 0)));
        }
        return false;
    }

  private:
    QWidget& root_;
};

std::int64_t area(const QRegion& region) {
    std::int64_t total = 0;
    for (const QRect& rect : region) {
        total += std::int64_t(rect.width()) * rect.height();
    }
    return total;
}

// Where each sprite of the game window is drawn, in pixels; hidden ones are nowhere.
std::map<const ui::Sprite*, QRect> spritePlaces(const game::GameWindow& game) {
    std::map<const ui::Sprite*, QRect> places;
    for (const ui::Sprite* sprite : std::initializer_list<const ui::Sprite*>{
             &game.imgBomb1, &game.imgBomb2, &game.imgBomb3, &game.imgBang2, &game.imgBang,
             &game.imgLaser, &game.img3, &game.img4, &game.img5, &game.img6, &game.img1, &game.img2,
             &game.picShip}) {
        places[sprite] = sprite->visible() ? ui::detail::pixelRect(sprite->box()) : QRect();
    }
    return places;
}

// The places a sprite left and took in one tick, and those it passed on the way, each Qt's
// to repaint: a respawning bomb falls a step, goes to the top edge, then across.
QRegion changedPlaces(const std::map<const ui::Sprite*, QRect>& before,
                      const std::map<const ui::Sprite*, QRect>& after) {
    constexpr int Step = 7; // 100 twips
    QRegion changed;
    for (const auto& [sprite, was] : before) {
        const QRect& now = after.at(sprite);
        if (now == was) {
            continue;
        }
        changed += was;
        changed += now;
        if (!was.isNull()) {
            changed += was.translated(0, Step);
            changed += was.translated(0, -Step);
            changed += QRect(QPoint(was.left(), now.top()), was.size());
            changed += QRect(QPoint(now.left(), was.top()), was.size());
        }
    }
    return changed;
}

// Tallies what the timed paints covered.
struct PaintTally {
    std::int64_t painted = 0;
    std::int64_t extra = 0;
    void add(const QRegion& painted, const QRegion& changed) {
        this->painted += area(painted);
        extra += area(painted - changed);
    }
    void report(benchmark::State& state, const QWidget& field) const {
        const double ticks = double(state.iterations());
        state.counters["painted_px"] = double(painted) / ticks;
        state.counters["extra_px"] = double(extra);
        state.counters["field_px"] = double(field.width()) * field.height();
    }
};

// Delivers the window's pending update request now: the paint of the last change. Kept out
// of line so that callgrind can be switched on around it alone (docs/performance.md).
[[gnu::noinline]] void paintPending(QWidget& window) {
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
}

void GameTickPaint(benchmark::State& state) {
    auto game = makeGame();
    QWidget& window = game->frmMain.widget();
    QWidget& field = game->frmMain.widget().surface();
    game->mnuThree.choose();
    application().virtualClock().advance(game::Launch2Ms); // all three bombs in play, in phase
    PaintTally tally;
    for (auto _ : state) {
        if (!game->Timer8.enabled()) {
            pressKey(*game, core::KeySpace);
        }
        application().virtualClock().advance(149);
        settle();
        const auto before = spritePlaces(*game);
        PaintCatcher catcher(field);
        application().virtualClock().advance(1);
        timeOne(state, [&] { paintPending(window); });
        tally.add(catcher.region, changedPlaces(before, spritePlaces(*game)) & field.rect());
    }
    tally.report(state, field);
}

// The game window as fullscreen on a 1920 x 1080 screen shows it: the field scaled to fit.
constexpr QSize FullScreen(1920, 1080);

// One tick's change, as in GameTickPaint, with the window filling a 1920 x 1080 screen: the
// pixels painted are the scaled places of what moved.
void GameTickPaintFullScreen(benchmark::State& state) {
    auto game = makeGame();
    QWidget& window = game->frmMain.widget();
    QWidget& field = game->frmMain.widget().surface();
    window.resize(FullScreen);
    settle();
    game->mnuThree.choose();
    application().virtualClock().advance(game::Launch2Ms);
    std::int64_t painted = 0;
    for (auto _ : state) {
        if (!game->Timer8.enabled()) {
            pressKey(*game, core::KeySpace);
        }
        application().virtualClock().advance(149);
        settle();
        PaintCatcher catcher(field);
        application().virtualClock().advance(1);
        timeOne(state, [&] { paintPending(window); });
        painted += area(catcher.region);
    }
    state.counters["painted_px"] = double(painted) / double(state.iterations());
}

// A whole frame of the game window, as an expose or a change of size asks for: at the
// designed size, or filling a 1920 x 1080 screen; the pictures made for the size are kept,
// as they are between two frames of the running game, or made anew, as in the first frame
// after the window changed its size.
void GameFramePaint(benchmark::State& state, QSize size, bool picturesMadeAnew) {
    auto game = makeGame();
    QWidget& window = game->frmMain.widget();
    if (size.isValid()) {
        window.resize(size);
    }
    settle();
    QWidget& field = game->frmMain.widget().surface();
    std::int64_t painted = 0;
    for (auto _ : state) {
        if (picturesMadeAnew) {
            ui::detail::pictureCache().forgetScaled();
        }
        field.update();
        PaintCatcher catcher(field);
        timeOne(state, [&] { paintPending(window); });
        painted += area(catcher.region);
    }
    state.counters["painted_px"] = double(painted) / double(state.iterations());
}

void FloorTickPaint(benchmark::State& state) {
    floor_program::FloorWindow floor;
    floor.show();
    settle();
    PaintTally tally;
    for (auto _ : state) {
        settle();
        const QRect before = floor.field().rectangle();
        PaintCatcher catcher(floor.field());
        floor.tick();
        timeOne(state, [&] { paintPending(floor); });
        tally.add(catcher.region, QRegion(before) + floor.field().rectangle());
    }
    tally.report(state, floor.field());
}

} // namespace

// The scale is the screen's, set for the whole program by QT_SCALE_FACTOR.
void registerPaintBenchmarks(const Settings& settings) {
    const int n = settings.paintIterations;
    const std::string scale = "scale" + std::to_string(qRound(qApp->devicePixelRatio()));
    withSettings(benchmark::RegisterBenchmark(("paint/game/" + scale).c_str(), GameTickPaint), n,
                 settings);
    withSettings(benchmark::RegisterBenchmark(("paint/floor/" + scale).c_str(), FloorTickPaint), n,
                 settings);
    withSettings(benchmark::RegisterBenchmark(("paint/game_fullscreen/" + scale).c_str(),
                                              GameTickPaintFullScreen),
                 n, settings);
    withSettings(benchmark::RegisterBenchmark(("paint/frame/designed/" + scale).c_str(),
                                              GameFramePaint, QSize(), false),
                 n, settings);
    withSettings(benchmark::RegisterBenchmark(("paint/frame/fullscreen/" + scale).c_str(),
                                              GameFramePaint, FullScreen, false),
                 n, settings);
    // Each of these makes every picture of the field again: fewer of them.
    withSettings(benchmark::RegisterBenchmark(("paint/frame/fullscreen_first/" + scale).c_str(),
                                              GameFramePaint, FullScreen, true),
                 std::max(1, n / 20), settings);
}

} // namespace bench

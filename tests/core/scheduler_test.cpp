// SPDX-License-Identifier: MIT
// The timers on the virtual clock: when each tick comes, in which order ticks due together
// run, and what enabling, disabling or destroying a timer inside another's tick does.
#include "core/scheduler.h"
#include "core/timer.h"
#include "core/virtual_clock.h"

#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Three timers A, B and C made in that order on one virtual clock; every tick is logged as
// "NAME@MS". A case sets their intervals, may give a timer an extra action to run in its
// tick, enables some of them and advances the clock.
class Bench {
  public:
    // The i-th interval belongs to the i-th letter, and timers are made in that order, which is
    // what the tie-break cases rely on. The tick lambda holds `this` and an index and looks its
    // action up when it runs, so onTick() can set one after construction and growing actions_ does
    // no harm. A Bench must stay at the address where it was built.
    explicit Bench(std::vector<int> intervals) {
        for (std::size_t i = 0; i < intervals.size(); ++i) {
            const char name = char('A' + i);
            actions_.emplace_back();
            timers_.push_back(
                std::make_unique<core::Timer>(scheduler_, intervals[i], [this, name, i] {
                    log_.push_back(std::string(1, name) + "@" + std::to_string(scheduler_.nowMs()));
                    // Most timers have no action, and calling an empty std::function would throw.
                    if (actions_[i]) {
                        actions_[i]();
                    }
                }));
        }
    }

    // A letter beyond the intervals given throws from at(); after destroy() the slot is null, so
    // that letter must not be asked for again.
    core::Timer& timer(char name) { return *timers_.at(std::size_t(name - 'A')); }
    void onTick(char name, std::function<void()> action) {
        actions_.at(std::size_t(name - 'A')) = std::move(action);
    }
    // Only the slot is emptied, not erased, so the later letters keep their timers.
    void destroy(char name) { timers_.at(std::size_t(name - 'A')).reset(); }
    core::Scheduler& scheduler() { return scheduler_; }
    core::VirtualClock& clock() { return clock_; }
    QString log() const {
        QStringList entries;
        for (const std::string& entry : log_) {
            entries << QString::fromStdString(entry);
        }
        return entries.join(' ');
    }

  private:
    // Order matters: the scheduler is built on the clock and the timers on the scheduler, and
    // destruction runs in reverse, so each goes before what it was built on.
    core::VirtualClock clock_;
    core::Scheduler scheduler_{clock_};
    std::vector<std::function<void()>> actions_;
    std::vector<std::unique_ptr<core::Timer>> timers_;
    std::vector<std::string> log_;
};

using Scenario = std::function<void(Bench&)>;

} // namespace

// Lets QTest store a Scenario in a data column and QFETCH take it out again.
Q_DECLARE_METATYPE(Scenario)

class SchedulerTest : public QObject {
    Q_OBJECT

  private slots:
    void ticks_data();
    void ticks();
    void clockMovesOnlyWhenAdvanced();
    void clockStopsAtItsEnd();
};

void SchedulerTest::ticks_data() {
    QTest::addColumn<QList<int>>("intervals");
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a period's ticks, the last one due exactly at the end of the wait")
        << QList<int>{75} << Scenario([](Bench& b) {
               b.timer('A').setEnabled(true);
               b.clock().advance(225);
           })
        << "A@75 A@150 A@225";

    QTest::newRow("a wait cut in pieces gives the same ticks as one wait")
        << QList<int>{75} << Scenario([](Bench& b) {
               b.timer('A').setEnabled(true);
               // Nine waits of 25 ms reach the same 225 ms; the ticks fall at the end of the
               // third, sixth and ninth.
               for (int i = 0; i < 9; ++i) {
                   b.clock().advance(25);
               }
           })
        << "A@75 A@150 A@225";

    QTest::newRow("advance(0) after a tick delivers it no second time")
        << QList<int>{100} << Scenario([](Bench& b) {
               b.timer('A').setEnabled(true);
               b.clock().advance(100);
               b.clock().advance(0);
               b.clock().advance(0);
           })
        << "A@100";

    QTest::newRow("advance(0) delivers nothing that is due later")
        << QList<int>{1} << Scenario([](Bench& b) {
               b.timer('A').setEnabled(true);
               b.clock().advance(0);
           })
        << "";

    QTest::newRow("enabling an enabled timer keeps its phase")
        << QList<int>{100} << Scenario([](Bench& b) {
               b.timer('A').setEnabled(true);
               b.clock().advance(60);
               // Were the phase restarted here at 60, the tick would come at 160; instead 100 and
               // 200 hold, and the wait ends at 220.
               b.timer('A').setEnabled(true);
               b.clock().advance(160);
           })
        << "A@100 A@200";

    QTest::newRow("enabling itself inside its own tick keeps its phase")
        << QList<int>{100} << Scenario([](Bench& b) {
               // The timer still counts as enabled while its own tick runs, so this call changes
               // nothing.
               b.onTick('A', [&b] { b.timer('A').setEnabled(true); });
               b.timer('A').setEnabled(true);
               b.clock().advance(300);
           })
        << "A@100 A@200 A@300";

    QTest::newRow("disabled and enabled again, a new phase starts then")
        << QList<int>{100} << Scenario([](Bench& b) {
               b.timer('A').setEnabled(true);
               b.clock().advance(150);
               // This drops the tick that was due at 200. Enabling again at 180 sets 280 and 380,
               // the last exactly at the end of the wait.
               b.timer('A').setEnabled(false);
               b.clock().advance(30);
               b.timer('A').setEnabled(true);
               b.clock().advance(200);
           })
        << "A@100 A@280 A@380";

    QTest::newRow("a one-shot timer disables itself in its first tick")
        << QList<int>{777} << Scenario([](Bench& b) {
               b.onTick('A', [&b] { b.timer('A').setEnabled(false); });
               b.timer('A').setEnabled(true);
               b.clock().advance(5000);
           })
        << "A@777";

    QTest::newRow("disabled at the moment its tick is due, no tick comes")
        << QList<int>{100, 100} << Scenario([](Bench& b) {
               // Both are due at 100 and A, made first, runs first. B's tick must then be dropped,
               // so the set of ticks to run cannot be fixed before the first of them has run.
               b.onTick('A', [&b] { b.timer('B').setEnabled(false); });
               b.timer('A').setEnabled(true);
               b.timer('B').setEnabled(true);
               b.clock().advance(250);
           })
        << "A@100 A@200";

    QTest::newRow("destroyed at the moment its tick is due, no tick comes")
        << QList<int>{100, 100} << Scenario([](Bench& b) {
               // As with disabling, but here the timer object is gone before its turn, so the
               // scheduler must not reach for it afterwards.
               b.onTick('A', [&b] { b.destroy('B'); });
               b.timer('A').setEnabled(true);
               b.timer('B').setEnabled(true);
               b.clock().advance(250);
           })
        << "A@100 A@200";

    QTest::newRow("ticks due together run in creation order, not enabling order")
        << QList<int>{50, 100, 25} << Scenario([](Bench& b) {
               // Enabled in reverse on purpose: at 100 all three are due and the log still reads
               // A, B, C.
               b.timer('C').setEnabled(true);
               b.timer('B').setEnabled(true);
               b.timer('A').setEnabled(true);
               b.clock().advance(100);
           })
        << "C@25 A@50 C@50 C@75 A@100 B@100 C@100";

    QTest::newRow("ticks due together keep creation order when enabled at different times")
        << QList<int>{100, 60} << Scenario([](Bench& b) {
               b.timer('A').setEnabled(true);
               b.clock().advance(40);
               // 40 + 60 = 100, the same moment as A's first tick, though B was enabled later.
               b.timer('B').setEnabled(true);
               b.clock().advance(60);
           })
        << "A@100 B@100";

    QTest::newRow("a timer enabled inside another's tick starts its phase then")
        << QList<int>{75, 50} << Scenario([](Bench& b) {
               // B is enabled at 75, so it is due at 125. A's second tick at 150 enables it again
               // without effect, and B follows at 175, not 200.
               b.onTick('A', [&b] { b.timer('B').setEnabled(true); });
               b.timer('A').setEnabled(true);
               b.clock().advance(180);
           })
        << "A@75 B@125 A@150 B@175";

    QTest::newRow("a later-made timer enabled inside a tick, due at the end of the wait")
        << QList<int>{60, 40} << Scenario([](Bench& b) {
               // B's deadline, 60 + 40 = 100, arises while the wait is already running and must
               // still be delivered by that same wait.
               b.onTick('A', [&b] { b.timer('B').setEnabled(true); });
               b.timer('A').setEnabled(true);
               b.clock().advance(100);
           })
        << "A@60 B@100";

    QTest::newRow("an earlier-made timer enabled inside a tick runs before it when due together")
        << QList<int>{50, 25} << Scenario([](Bench& b) {
               // A is enabled at 25 and due at 75, together with B's third tick; having been made
               // first, A goes ahead of the timer that enabled it.
               b.onTick('B', [&b] { b.timer('A').setEnabled(true); });
               b.timer('B').setEnabled(true);
               b.clock().advance(75);
           })
        << "B@25 B@50 A@75 B@75";

    QTest::newRow("stop: no timer ticks again, enabling included")
        << QList<int>{100, 100} << Scenario([](Bench& b) {
               b.timer('A').setEnabled(true);
               b.clock().advance(100);
               b.scheduler().stop();
               // Enabling after stop() is allowed but brings no tick, even over a wait ten periods
               // long.
               b.timer('B').setEnabled(true);
               b.clock().advance(1000);
           })
        << "A@100";

    // The clock holds LatestMs exactly; a deadline past it is never reached, without a wrap.
    QTest::newRow("near the clock's end: on time, and no tick whose deadline lies past it")
        << QList<int>{1000} << Scenario([](Bench& b) {
               // Leaves 1500 ms: the tick at LatestMs - 500 fits, while the next would be due at
               // LatestMs + 500.
               b.clock().advance(core::LatestMs - 1500);
               b.timer('A').setEnabled(true);
               b.clock().advance(1500);
           })
        << QString("A@%1").arg(core::LatestMs - 500);
}

void SchedulerTest::ticks() {
    QFETCH(QList<int>, intervals);
    QFETCH(Scenario, scenario);
    QFETCH(QString, expected);

    // A new Bench for each row, so every scenario starts at 0 ms with nothing enabled and an empty
    // log.
    Bench bench(std::vector<int>(intervals.begin(), intervals.end()));
    scenario(bench);
    QCOMPARE(bench.log(), expected);
}

void SchedulerTest::clockMovesOnlyWhenAdvanced() {
    Bench bench({75});
    QCOMPARE(bench.scheduler().nowMs(), 0);
    bench.timer('A').setEnabled(true);
    bench.clock().advance(0);
    QCOMPARE(bench.scheduler().nowMs(), 0);
    bench.clock().advance(100);
    // After the wait the clock reads its end, 100, and not 75, the time of the last tick
    // delivered.
    QCOMPARE(bench.scheduler().nowMs(), 100);
    // Stops at 149, one millisecond short of the second tick at 150, so the log holds only the
    // first.
    bench.clock().advance(49);
    QCOMPARE(bench.scheduler().nowMs(), 149);
    QCOMPARE(bench.log(), QString("A@75"));
}

// A wait that would carry the clock past its end, or back, is refused and changes nothing.
void SchedulerTest::clockStopsAtItsEnd() {
    Bench bench({75});
    bench.clock().advance(core::LatestMs - 10);
    // The deadline would be LatestMs + 65, which the clock cannot reach.
    bench.timer('A').setEnabled(true);
    // Only 10 ms are left, so 11 is one too many; the reading taken after both refusals shows that
    // neither moved the clock.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, bench.clock().advance(11));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, bench.clock().advance(-1));
    QCOMPARE(bench.scheduler().nowMs(), core::LatestMs - 10);
    bench.clock().advance(10);
    QCOMPARE(bench.scheduler().nowMs(), core::LatestMs);
    QCOMPARE(bench.log(), QString());
    // A timer whose deadline lies past the end stays enabled; it just never ticks.
    QVERIFY(bench.timer('A').enabled());
}

QTEST_APPLESS_MAIN(SchedulerTest)
#include "scheduler_test.moc"

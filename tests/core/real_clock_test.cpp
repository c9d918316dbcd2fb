// SPDX-License-Identifier: MIT
// The scheduler as the real clock runs it, on a clock the test moves by hand: wake-ups late by
// various amounts keep every tick on its deadline and deliver the missed ones in order, inputs
// are stamped between the ticks delivered before them and those after, a replayed input wakes
// the program at its own game time, and a game played that way replays on the virtual clock
// with the same ticks and inputs in the same order.
#include "hand_clock.h"

#include "core/scheduler.h"
#include "core/timer.h"
#include "core/virtual_clock.h"

#include <QTest>

#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t Ms = core::NsPerMs;

// Timers A, B, C ... made in that order on one scheduler; every tick is logged as "NAME@MS"
// and every input as "in@MS" (MS the game time it runs at). A timer may be given an action
// to run in its tick.
class Timers {
  public:
    Timers(core::ClockDriver& clock, std::vector<int> intervals) : scheduler_(clock) {
        for (std::size_t i = 0; i < intervals.size(); ++i) {
            actions_.emplace_back();
            timers_.push_back(std::make_unique<core::Timer>(scheduler_, intervals[i], [this, i] {
                note(std::string(1, char('A' + i)));
                if (actions_[i]) {
                    actions_[i]();
                }
            }));
        }
    }

    core::Timer& timer(char name) { return *timers_.at(std::size_t(name - 'A')); }
    void onTick(char name, std::function<void()> action) {
        actions_.at(std::size_t(name - 'A')) = std::move(action);
    }
    core::Scheduler& scheduler() { return scheduler_; }
    void input(const std::function<void()>& action = {}) {
        const core::Scheduler::Input input(scheduler_);
        note("in");
        if (action) {
            action();
        }
    }
    void note(const std::string& what) {
        log_ += (log_.empty() ? "" : " ") + what + "@" + std::to_string(scheduler_.nowMs());
    }
    void mark() { log_ += " |"; } // a wake-up's end, to show which ticks came together
    QString log() const { return QString::fromStdString(log_); }

  private:
    core::Scheduler scheduler_;
    std::vector<std::function<void()>> actions_;
    std::vector<std::unique_ptr<core::Timer>> timers_;
    std::string log_;
};

// Wakes the clock `count` times, each `lateNs` after its deadline, marking each wake-up.
void wakeLate(tests::HandClock& clock, Timers& timers, std::int64_t lateNs, int count = 1) {
    for (int i = 0; i < count; ++i) {
        clock.wakeLate(lateNs);
        timers.mark();
    }
}

using Scenario = std::function<void(tests::HandClock&, Timers&)>;

} // namespace

Q_DECLARE_METATYPE(Scenario)

class RealClockTest : public QObject {
    Q_OBJECT

  private slots:
    void lateWakeUps_data();
    void lateWakeUps();
    void phaseKeptOverManyLateWakeUps();
    void idleClockIsDisarmed();
    void inputs_data();
    void inputs();
    void replayWakeUps_data();
    void replayWakeUps();
    void replayRefusesThePast();
    void recordingReplaysOnVirtualClock_data();
    void recordingReplaysOnVirtualClock();
};

// Each case: the timers' intervals, what the clock and the player do, and the log.
void RealClockTest::lateWakeUps_data() {
    QTest::addColumn<QList<int>>("intervals");
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a wake-up late by less than a period: the next tick keeps its deadline")
        << QList<int>{10} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.timer('A').setEnabled(true);
               wakeLate(clock, t, 7 * Ms + 300'000);
               wakeLate(clock, t, 0, 2);
           })
        << "A@10 | A@20 | A@30 |";

    QTest::newRow("a wake-up late by several periods delivers each missed tick at its time")
        << QList<int>{10} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.timer('A').setEnabled(true);
               wakeLate(clock, t, 0);
               wakeLate(clock, t, 35 * Ms + 1);
               wakeLate(clock, t, 0);
           })
        << "A@10 | A@20 A@30 A@40 A@50 | A@60 |";

    QTest::newRow("a late wake-up within the same millisecond delivers only the tick due")
        << QList<int>{10} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.timer('A').setEnabled(true);
               wakeLate(clock, t, 999'999);
               wakeLate(clock, t, 0);
           })
        << "A@10 | A@20 |";

    QTest::newRow("missed ticks of two timers come in order of time, then of making")
        << QList<int>{75, 50} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.timer('B').setEnabled(true);
               t.timer('A').setEnabled(true);
               wakeLate(clock, t, 180 * Ms);
               wakeLate(clock, t, 0);
           })
        << "B@50 A@75 B@100 A@150 B@150 B@200 A@225 | B@250 |";

    QTest::newRow("a timer enabled in a late tick counts from that tick's due time")
        << QList<int>{75, 50} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.onTick('A', [&t] { t.timer('B').setEnabled(true); });
               t.timer('A').setEnabled(true);
               wakeLate(clock, t, 100 * Ms);
               wakeLate(clock, t, 0, 2);
           })
        << "A@75 B@125 A@150 B@175 | A@225 B@225 | B@275 |";

    QTest::newRow("a timer disabled by a late tick misses its own tick due at that moment")
        << QList<int>{100, 100} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.onTick('A', [&t] { t.timer('B').setEnabled(false); });
               t.timer('A').setEnabled(true);
               t.timer('B').setEnabled(true);
               wakeLate(clock, t, 250 * Ms);
           })
        << "A@100 A@200 A@300 |";

    QTest::newRow("a one-shot timer woken long after its deadline ticks once")
        << QList<int>{777, 75} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.onTick('A', [&t] { t.timer('A').setEnabled(false); });
               t.timer('A').setEnabled(true);
               wakeLate(clock, t, 3000 * Ms);
               QCOMPARE(clock.armedNs(), -1);
           })
        << "A@777 |";
}

// The tables' cases: the scenario run on the hand-moved clock, its log compared.
static void runCase() {
    QFETCH(QList<int>, intervals);
    QFETCH(Scenario, scenario);
    QFETCH(QString, expected);

    tests::HandClock clock;
    Timers timers(clock, std::vector<int>(intervals.begin(), intervals.end()));
    scenario(clock, timers);
    QCOMPARE(timers.log(), expected);
}

void RealClockTest::lateWakeUps() {
    runCase();
}

// Three hundred ticks of a 10 ms timer, each wake-up late by its own amount up to 9.99 ms:
// the 300th tick is due at exactly 3000 ms and the clock is armed for the 301st at 3010 ms.
void RealClockTest::phaseKeptOverManyLateWakeUps() {
    tests::HandClock clock;
    Timers timers(clock, {10});
    timers.timer('A').setEnabled(true);
    std::mt19937 lateness(17);
    std::vector<std::int64_t> dueAt;
    timers.onTick('A', [&] { dueAt.push_back(timers.scheduler().nowMs()); });
    for (int tick = 1; tick <= 300; ++tick) {
        QCOMPARE(clock.armedNs(), tick * 10 * Ms);
        clock.wakeLate(std::int64_t(lateness() % (10 * Ms - 10'000)));
    }
    QCOMPARE(dueAt.size(), std::size_t(300));
    QCOMPARE(dueAt.back(), 3000);
    QCOMPARE(clock.armedNs(), 3010 * Ms);
}

// Nothing enabled, nothing armed: the program sleeps without a wake-up.
void RealClockTest::idleClockIsDisarmed() {
    tests::HandClock clock;
    Timers timers(clock, {75, 50});
    QCOMPARE(clock.armedNs(), -1);
    timers.timer('A').setEnabled(true);
    timers.timer('B').setEnabled(true);
    QCOMPARE(clock.armedNs(), 50 * Ms);
    timers.timer('B').setEnabled(false);
    QCOMPARE(clock.armedNs(), 75 * Ms);
    timers.timer('A').setEnabled(false);
    QCOMPARE(clock.armedNs(), -1);
    timers.timer('A').setEnabled(true);
    timers.scheduler().stop();
    QCOMPARE(clock.armedNs(), -1);
}

void RealClockTest::inputs_data() {
    QTest::addColumn<QList<int>>("intervals");
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("expected");

    // The event loop hands over the input before the wake-up queued behind it.
    QTest::newRow("an input after a deadline, the wake-up still queued: the tick first")
        << QList<int>{100} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.timer('A').setEnabled(true);
               clock.setNowNs(100 * Ms + 900'000);
               t.input();
               wakeLate(clock, t, 0);
           })
        << "A@100 in@100 A@200 |";

    QTest::newRow("an input a hair before a deadline: stamped before the tick")
        << QList<int>{100} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.timer('A').setEnabled(true);
               clock.setNowNs(100 * Ms - 1);
               t.input();
               wakeLate(clock, t, 0);
           })
        << "in@99 A@100 |";

    QTest::newRow("a timer an input enables counts from the input's whole millisecond")
        << QList<int>{50} << Scenario([](tests::HandClock& clock, Timers& t) {
               clock.setNowNs(37 * Ms + 600'000);
               t.input([&t] { t.timer('A').setEnabled(true); });
               QCOMPARE(clock.armedNs(), 87 * Ms);
               wakeLate(clock, t, 3 * Ms);
               wakeLate(clock, t, 0);
           })
        << "in@37 A@87 | A@137 |";

    QTest::newRow("two inputs long after a deadline: the missed ticks, then both inputs")
        << QList<int>{30} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.timer('A').setEnabled(true);
               clock.setNowNs(95 * Ms);
               t.input();
               t.input();
               wakeLate(clock, t, 0);
           })
        << "A@30 A@60 A@90 in@95 in@95 A@120 |";

    QTest::newRow("an input inside a tick is handled at the tick's due time")
        << QList<int>{40} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.onTick('A', [&t] { t.input(); });
               t.timer('A').setEnabled(true);
               wakeLate(clock, t, 25 * Ms);
           })
        << "A@40 in@40 |";

    QTest::newRow("no tick comes while an input is handled, however long it takes")
        << QList<int>{10} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.timer('A').setEnabled(true);
               clock.setNowNs(5 * Ms);
               t.input([&] {
                   clock.setNowNs(50 * Ms);
                   QCOMPARE(t.scheduler().stampInput(), 5);
               });
               wakeLate(clock, t, 0);
           })
        << "in@5 A@10 A@20 A@30 A@40 A@50 |";
}

void RealClockTest::inputs() {
    runCase();
}

void RealClockTest::replayWakeUps_data() {
    QTest::addColumn<QList<int>>("intervals");
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a replayed input comes after the ticks due at its moment, before later ones")
        << QList<int>{50} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.timer('A').setEnabled(true);
               t.scheduler().wakeAt(100, [&t] {
                   QCOMPARE(t.scheduler().stampInputAt(100), 100);
                   t.input();
               });
               QCOMPARE(clock.armedNs(), 50 * Ms);
               wakeLate(clock, t, 130 * Ms);
           })
        << "A@50 A@100 in@100 A@150 |";

    QTest::newRow("replayed inputs due together run in the order asked; each can ask again")
        << QList<int>{} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.scheduler().wakeAt(20, [&t] {
                   t.note("first");
                   t.scheduler().wakeAt(20, [&t] { t.note("third"); });
               });
               t.scheduler().wakeAt(20, [&t] { t.note("second"); });
               QCOMPARE(clock.armedNs(), 20 * Ms);
               wakeLate(clock, t, 0);
               QCOMPARE(clock.armedNs(), -1);
           })
        << "first@20 second@20 third@20 |";

    QTest::newRow("a timer a replayed input enables counts from the input's game time")
        << QList<int>{75} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.scheduler().wakeAt(40, [&t] { t.input([&t] { t.timer('A').setEnabled(true); }); });
               wakeLate(clock, t, 500 * Ms);
           })
        << "in@40 A@115 A@190 A@265 A@340 A@415 A@490 |";

    // The wake-up that asked to run after events ends there, the game time held at its
    // moment and the clock armed at it, already past; at the clock's next wake-up it runs
    // before the ticks that fell due meanwhile.
    QTest::newRow("a replayed input held for the event loop runs before later ticks")
        << QList<int>{50} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.timer('A').setEnabled(true);
               t.scheduler().wakeAt(60, [&t] {
                   t.note("first");
                   t.scheduler().wakeAfterEvents([&t] {
                       QCOMPARE(t.scheduler().stampInputAt(60), 60);
                       t.note("held");
                   });
               });
               wakeLate(clock, t, 0);        // A@50
               wakeLate(clock, t, 100 * Ms); // the clock reads 160 ms
               QCOMPARE(t.scheduler().nowMs(), 60);
               QCOMPARE(clock.armedNs(), 60 * Ms);
               wakeLate(clock, t, 100 * Ms);
           })
        << "A@50 | first@60 | held@60 A@100 A@150 |";

    QTest::newRow("stop: no replayed input runs any more")
        << QList<int>{} << Scenario([](tests::HandClock& clock, Timers& t) {
               t.scheduler().wakeAt(20, [&t] { t.note("never"); });
               t.scheduler().stop();
               QCOMPARE(clock.armedNs(), -1);
               t.scheduler().wakeAt(30, [&t] { t.note("never"); });
               QCOMPARE(clock.armedNs(), -1);
           })
        << "";
}

void RealClockTest::replayWakeUps() {
    runCase();
}

// A moment the game has passed cannot be replayed: the replay would come after ticks that
// the recording had after it.
void RealClockTest::replayRefusesThePast() {
    tests::HandClock clock;
    Timers timers(clock, {10});
    clock.setNowNs(30 * Ms + 5);
    timers.input();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, timers.scheduler().wakeAt(29, [] {}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, timers.scheduler().stampInputAt(29));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, timers.scheduler().stampInputAt(31));
    QCOMPARE(timers.scheduler().stampInputAt(30), 30);
}

namespace {

// A small game of four timers whose ticks and inputs interact as the game's do: a round
// (A, 75 ms) started by an input, a one-shot launch (B, 1200 ms), a shot (C, 50 ms) that flies
// four steps, a blink (D, 100 ms) that a round's fifth tick starts. Inputs: 0 start a round,
// 1 pause or resume it, 2 fire, 3 stop everything. The log holds the order of everything.
class Play {
  public:
    explicit Play(core::ClockDriver& clock) : timers_(clock, {75, 1200, 50, 100}) {
        timers_.onTick('A', [this] {
            if (++roundTicks_ % 5 == 0) {
                timers_.timer('D').setEnabled(true);
            }
        });
        timers_.onTick('B', [this] {
            timers_.timer('B').setEnabled(false);
            timers_.note("launch");
        });
        timers_.onTick('C', [this] {
            if (++shotSteps_ == 4) {
                timers_.timer('C').setEnabled(false);
            }
        });
        timers_.onTick('D', [this] {
            if (++blinks_ % 3 == 0) {
                timers_.timer('D').setEnabled(false);
            }
        });
    }

    // Handles input `kind` at the scheduler's stamp; returns the stamp.
    std::int64_t input(int kind) {
        std::int64_t stamp = -1;
        timers_.input([&] {
            stamp = timers_.scheduler().nowMs();
            act(kind);
        });
        return stamp;
    }
    Timers& timers() { return timers_; }

  private:
    void act(int kind) {
        switch (kind) {
        case 0:
            timers_.timer('A').setEnabled(true);
            timers_.timer('B').setEnabled(true);
            break;
        case 1:
            timers_.timer('A').setEnabled(!timers_.timer('A').enabled());
            break;
        case 2:
            shotSteps_ = 0;
            timers_.timer('C').setEnabled(true);
            break;
        default:
            for (char name : {'A', 'B', 'C', 'D'}) {
                timers_.timer(name).setEnabled(false);
            }
        }
    }

    Timers timers_;
    int roundTicks_ = 0;
    int shotSteps_ = 0;
    int blinks_ = 0;
};

struct RecordedInput {
    std::int64_t stampMs;
    int kind;
};

} // namespace

void RealClockTest::recordingReplaysOnVirtualClock_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("latestWakeUpMs");
    for (auto [seed, latest] : {std::pair{1u, 2}, {2u, 30}, {3u, 200}, {4u, 1500}}) {
        QTest::newRow(
            qPrintable(QString("seed %1, wake-ups up to %2 ms late").arg(seed).arg(latest)))
            << seed << latest;
    }
}

// Five hundred steps of play on the hand-moved clock, each a wake-up late by a random amount
// or an input at a random moment (often after a deadline whose wake-up is still queued); then
// the inputs are fed to the same game on the virtual clock at their stamps, as a recording's
// `wait`s would: the two logs, ticks and inputs and their game times, are the same.
void RealClockTest::recordingReplaysOnVirtualClock() {
    QFETCH(unsigned, seed);
    QFETCH(int, latestWakeUpMs);

    std::mt19937 random(seed);
    tests::HandClock realClock;
    Play real(realClock);
    std::vector<RecordedInput> recording;
    for (int step = 0; step < 500; ++step) {
        if (realClock.armedNs() >= 0 && random() % 3 == 0) {
            realClock.wakeLate(std::int64_t(random() % (std::uint32_t(latestWakeUpMs) * Ms)));
        } else {
            realClock.setNowNs(realClock.nowNs() + std::int64_t(random() % (120 * Ms)));
            const int kind = int(random() % 4);
            recording.push_back({real.input(kind), kind});
        }
    }
    const std::int64_t endMs = real.timers().scheduler().stampInput();

    core::VirtualClock virtualClock;
    Play replay(virtualClock);
    for (const RecordedInput& input : recording) {
        virtualClock.advance(input.stampMs - replay.timers().scheduler().nowMs());
        QCOMPARE(replay.input(input.kind), input.stampMs);
    }
    virtualClock.advance(endMs - replay.timers().scheduler().nowMs());
    QCOMPARE(replay.timers().log(), real.timers().log());
}

QTEST_APPLESS_MAIN(RealClockTest)
#include "real_clock_test.moc"

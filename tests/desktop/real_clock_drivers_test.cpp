// SPDX-License-Identifier: MIT
// The real clock's drivers wake the event loop once per deadline, and never before it: a
// driver that woke early would find no tick due, be armed again for the same deadline and
// wake again at once, spinning a core until the deadline came. Each driver runs in a real
// event loop towards deadlines a few milliseconds apart, as a round's ticks are, and every
// wake-up is counted against the deadline it was armed for; nothing is timed but the bound
// that ends a driver that never wakes. The timerfd's deadline is checked as it is armed,
// in whole seconds and the nanoseconds beyond them.
#include "desktop/qt_timer_clock.h"
#if defined(__linux__)
#include "desktop/timerfd_clock.h"
#endif

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using MakeClock = std::function<std::unique_ptr<desktop::RealClock>()>;

constexpr std::int64_t Ms = 1'000'000;

// What the wake-ups of one run came to.
struct WakeUps {
    int onTime = 0; // at or after the deadline armed
    int early = 0;  // before it
    bool allCame = false;
};

// Arms `count` deadlines `spacingMs` apart, each once the one before has come, as the
// scheduler does; a wake-up before its deadline arms the same deadline again, as the
// scheduler would finding no tick due.
WakeUps runDeadlines(desktop::RealClock& clock, int count, int spacingMs) {
    WakeUps seen;
    QEventLoop loop;
    std::int64_t deadline = clock.nowNs() + spacingMs * Ms;
    clock.onWake([&] {
        if (clock.nowNs() < deadline) {
            ++seen.early;
            clock.arm(deadline);
            return;
        }
        if (++seen.onTime == count) {
            seen.allCame = true;
            loop.quit();
            return;
        }
        deadline += spacingMs * Ms;
        clock.arm(deadline);
    });
    QTimer bound; // a driver that never wakes ends the run
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(10'000);
    clock.arm(deadline);
    loop.exec();
    clock.disarm();
    clock.onWake({});
    return seen;
}

} // namespace

Q_DECLARE_METATYPE(MakeClock)

class RealClockDriversTest : public QObject {
    Q_OBJECT

  private slots:
    void wakesOncePerDeadlineAndNotBefore_data();
    void wakesOncePerDeadlineAndNotBefore();
#if defined(__linux__)
    void timerfdDeadlineInSecondsAndNanoseconds_data();
    void timerfdDeadlineInSecondsAndNanoseconds();
#endif
};

void RealClockDriversTest::wakesOncePerDeadlineAndNotBefore_data() {
    QTest::addColumn<MakeClock>("make");
    QTest::addColumn<int>("spacingMs");
#if defined(__linux__)
    const MakeClock timerfd = [] { return std::make_unique<desktop::TimerfdClock>(); };
    QTest::newRow("timerfd, a round's 75 ms") << timerfd << 75;
    QTest::newRow("timerfd, 3 ms apart") << timerfd << 3;
#endif
    const MakeClock qtTimers = [] { return std::make_unique<desktop::QtTimerClock>(); };
    QTest::newRow("Qt's timers, a round's 75 ms") << qtTimers << 75;
    QTest::newRow("Qt's timers, 3 ms apart") << qtTimers << 3;
}

void RealClockDriversTest::wakesOncePerDeadlineAndNotBefore() {
    QFETCH(MakeClock, make);
    QFETCH(int, spacingMs);
    const std::unique_ptr<desktop::RealClock> clock = make();
    constexpr int Deadlines = 12;
    const WakeUps seen = runDeadlines(*clock, Deadlines, spacingMs);
    QVERIFY2(seen.allCame,
             qPrintable(QStringLiteral("%1 of %2 deadlines came").arg(seen.onTime).arg(Deadlines)));
    QCOMPARE(seen.onTime, Deadlines);
    QCOMPARE(seen.early, 0);
}

#if defined(__linux__)
void RealClockDriversTest::timerfdDeadlineInSecondsAndNanoseconds_data() {
    QTest::addColumn<qint64>("ns");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("nanoseconds");
    QTest::newRow("zero disarms") << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("one nanosecond") << qint64(1) << qint64(0) << qint64(1);
    QTest::newRow("a nanosecond short of a second")
        << qint64(999'999'999) << qint64(0) << qint64(999'999'999);
    QTest::newRow("one second") << qint64(1'000'000'000) << qint64(1) << qint64(0);
    QTest::newRow("a round's tick after some hours of uptime")
        << qint64(12'345'075'000'001) << qint64(12'345) << qint64(75'000'001);
}

void RealClockDriversTest::timerfdDeadlineInSecondsAndNanoseconds() {
    QFETCH(qint64, ns);
    QFETCH(qint64, seconds);
    QFETCH(qint64, nanoseconds);
    const itimerspec armed = desktop::TimerfdClock::deadlineAt(ns);
    QCOMPARE(qint64(armed.it_value.tv_sec), seconds);
    QCOMPARE(qint64(armed.it_value.tv_nsec), nanoseconds);
    QCOMPARE(qint64(armed.it_interval.tv_sec), qint64(0)); // one wake-up, not a period
    QCOMPARE(qint64(armed.it_interval.tv_nsec), qint64(0));
}
#endif

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    RealClockDriversTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "real_clock_drivers_test.moc"

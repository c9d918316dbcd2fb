// SPDX-License-Identifier: MIT
// The real clock's driver on Qt's timers turns each absolute deadline into a span from the
// present, in whole milliseconds rounded up: never early (a wake-up before the deadline
// would find its tick not yet due), and counted afresh at each arming, so it cannot drift.
#include "desktop/qt_timer_clock.h"

#include <QTest>

#include <climits>

class QtTimerClockTest : public QObject {
    Q_OBJECT

  private slots:
    void spanToDeadline_data();
    void spanToDeadline();
};

void QtTimerClockTest::spanToDeadline_data() {
    QTest::addColumn<qint64>("deadlineNs");
    QTest::addColumn<qint64>("nowNs");
    QTest::addColumn<int>("ms");

    QTest::newRow("whole milliseconds ahead") << qint64(75'000'000) << qint64(0) << 75;
    QTest::newRow("a nanosecond over a millisecond rounds up")
        << qint64(75'000'000) << qint64(73'999'999) << 2;
    QTest::newRow("counted from the present, not from the last arming")
        << qint64(150'000'000) << qint64(76'400'000) << 74;
    QTest::newRow("less than a millisecond ahead is one millisecond")
        << qint64(10'000'000) << qint64(9'999'999) << 1;
    QTest::newRow("due now") << qint64(10'000'000) << qint64(10'000'000) << 0;
    QTest::newRow("already past") << qint64(10'000'000) << qint64(12'000'000) << 0;
    QTest::newRow("beyond what one span holds: the longest span, armed again after")
        << qint64(INT64_MAX) << qint64(0) << INT_MAX;
}

void QtTimerClockTest::spanToDeadline() {
    QFETCH(qint64, deadlineNs);
    QFETCH(qint64, nowNs);
    QFETCH(int, ms);
    QCOMPARE(desktop::QtTimerClock::wholeMsUntil(deadlineNs, nowNs), ms);
}

QTEST_APPLESS_MAIN(QtTimerClockTest)
#include "qt_timer_clock_test.moc"

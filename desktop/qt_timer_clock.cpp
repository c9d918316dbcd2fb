// SPDX-License-Identifier: MIT
#include "desktop/qt_timer_clock.h"

#include <QTimer>

#include <algorithm>
#include <climits>

namespace desktop {

// Turns an absolute deadline into single-shot timeouts. arm() stores the deadline and starts the
// timer; fired() starts it again while time remains. wake() is reached only once nowNs() has
// reached the stored deadline.
QtTimerClock::QtTimerClock() : timer_(std::make_unique<QTimer>()) {
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { fired(); });
}

QtTimerClock::~QtTimerClock() = default;

int QtTimerClock::wholeMsUntil(std::int64_t deadlineNs, std::int64_t nowNs) {
    if (deadlineNs <= nowNs) {
        return 0;
    }
    const std::int64_t span = deadlineNs - nowNs;
    // A remainder adds one: 2 ms and 1 ns give 3. A span beyond INT_MAX is cut to it, and fired()
    // covers the rest.
    return int(std::min<std::int64_t>(span / core::NsPerMs + (span % core::NsPerMs != 0), INT_MAX));
}

void QtTimerClock::arm(std::int64_t deadlineNs) {
    deadlineNs_ = deadlineNs;
    timer_->start(wholeMsUntil(deadlineNs_, nowNs()));
}

void QtTimerClock::disarm() {
    timer_->stop();
}

void QtTimerClock::fired() {
    if (const int remaining = wholeMsUntil(deadlineNs_, nowNs()); remaining > 0) {
        timer_->start(remaining); // early, or a deadline beyond one span: not yet
        return;
    }
    wake();
}

} // namespace desktop

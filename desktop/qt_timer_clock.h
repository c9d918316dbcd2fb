// SPDX-License-Identifier: MIT
// The real clock's driver on Qt's precise timers, for platforms without a timerfd. Qt's
// timers take a span of whole milliseconds, not a deadline, so each arming turns the absolute
// deadline into the span from the present, rounded up: ticks stay on their deadlines and do
// not drift, and a timer Qt fires early is started again for what remains.
#pragma once

#include "desktop/real_clock.h"

#include <memory>

class QTimer;

namespace desktop {

class QtTimerClock final : public RealClock {
  public:
    QtTimerClock();
    ~QtTimerClock() override;
    QtTimerClock(const QtTimerClock&) = delete;
    QtTimerClock& operator=(const QtTimerClock&) = delete;

    void arm(std::int64_t deadlineNs) override;
    void disarm() override;

    // The whole milliseconds from nowNs to deadlineNs, rounded up (0 for a deadline past).
    static int wholeMsUntil(std::int64_t deadlineNs, std::int64_t nowNs);

  private:
    void fired();

    std::unique_ptr<QTimer> timer_;
    std::int64_t deadlineNs_ = 0;
};

} // namespace desktop

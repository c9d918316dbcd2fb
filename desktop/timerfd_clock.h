// SPDX-License-Identifier: MIT
// The real clock's driver on Linux: one timerfd, armed at an absolute deadline of the
// monotonic clock and watched by the event loop, so the program wakes exactly when a tick is
// due and never while none is.
#pragma once

#include "desktop/real_clock.h"

#include <memory>
#include <time.h>

class QSocketNotifier;

namespace desktop {

class TimerfdClock final : public RealClock {
  public:
    TimerfdClock();
    ~TimerfdClock() override;
    TimerfdClock(const TimerfdClock&) = delete;
    TimerfdClock& operator=(const TimerfdClock&) = delete;

    void arm(std::int64_t deadlineNs) override;
    void disarm() override;

    // An absolute deadline of the monotonic clock as the timerfd is armed with it: the whole
    // seconds and the nanoseconds beyond them, below one second (zero disarms).
    static itimerspec deadlineAt(std::int64_t monotonicNs);

  private:
    void setDeadline(std::int64_t monotonicNs);
    void fired();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace desktop

// SPDX-License-Identifier: MIT
// The real clock's driver on Linux: one timerfd, armed at an absolute deadline of the
// monotonic clock and watched by the event loop, so the program wakes exactly when a tick is
// due and never while none is.
#pragma once

#include "ui/real_clock.h"

#include <memory>

class QSocketNotifier;

namespace ui::detail {

class TimerfdClock final : public RealClock {
  public:
    TimerfdClock();
    ~TimerfdClock() override;
    TimerfdClock(const TimerfdClock&) = delete;
    TimerfdClock& operator=(const TimerfdClock&) = delete;

    void arm(std::int64_t deadlineNs) override;
    void disarm() override;

  private:
    void setDeadline(std::int64_t monotonicNs);
    void fired();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace ui::detail

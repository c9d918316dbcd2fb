// SPDX-License-Identifier: MIT
// The real clock of the running game: the monotonic clock, read from the moment the clock is
// made, with a driver that wakes the event loop at an absolute deadline. The driver is
// chosen when the build is configured (DROVANA_REAL_CLOCK): a Linux timerfd, or Qt's
// precise timers on any platform Qt runs on.
#pragma once

#include "core/clock.h"

#include <cstdint>
#include <memory>

namespace desktop {

// The monotonic clock, in nanoseconds (CLOCK_MONOTONIC on Linux).
std::int64_t monotonicNs();

class RealClock : public core::ClockDriver {
  public:
    RealClock() : originNs_(monotonicNs()) {}
    std::int64_t nowNs() const override { return monotonicNs() - originNs_; }
    // The monotonic clock's reading at `ns` of this clock.
    std::int64_t monotonicAt(std::int64_t ns) const { return originNs_ + ns; }
    // From now on the clock counts from the present. Meant for before any timer runs: a
    // deadline already armed is then met later by as much (the scheduler arms it again at
    // the first wake-up).
    void readZeroNow() { originNs_ = monotonicNs(); }

  private:
    std::int64_t originNs_;
};

// The driver this build was configured with. Throws std::runtime_error when the system
// refuses what it needs.
std::unique_ptr<RealClock> makeRealClock();

} // namespace desktop

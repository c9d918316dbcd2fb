// SPDX-License-Identifier: MIT
#include "desktop/real_clock.h"

#if DROVANA_REAL_CLOCK_QT
#include "desktop/qt_timer_clock.h"
#else
#include "desktop/timerfd_clock.h"
#endif

#include <chrono>

namespace desktop {

// Gives the program its time source: a reading of steady_clock, which setting the system time does
// not move, and the one driver that DROVANA_REAL_CLOCK_QT selects when compiling.
std::int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::unique_ptr<RealClock> makeRealClock() {
#if DROVANA_REAL_CLOCK_QT
    return std::make_unique<QtTimerClock>();
#else
    return std::make_unique<TimerfdClock>();
#endif
}

} // namespace desktop

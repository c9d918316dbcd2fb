// SPDX-License-Identifier: MIT
#include "ui/real_clock.h"

#if DROVANA_REAL_CLOCK_QT
#include "ui/qt_timer_clock.h"
#else
#include "ui/timerfd_clock.h"
#endif

#include <chrono>

namespace ui::detail {

// Steady time never runs backwards when the system's clock is set, but its starting point is
// arbitrary: only differences between two readings mean anything.
std::int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The same macro picks the header included above, so both choices must change together.
std::unique_ptr<RealClock> makeRealClock() {
#if DROVANA_REAL_CLOCK_QT
    return std::make_unique<QtTimerClock>();
#else
    return std::make_unique<TimerfdClock>();
#endif
}

} // namespace ui::detail

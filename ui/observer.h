// SPDX-License-Identifier: MIT
// What a measuring program may watch of the game on the real clock: each timer's enablings
// and ticks, and the paints of the windows' surfaces. The game installs no observer and so
// keeps no trace; the benchmarks' own entry point installs one.
#pragma once

#include "core/scheduler.h"

#include <cstdint>
#include <memory>

namespace desktop {
class RealClock;
} // namespace desktop

namespace ui {

class Observer {
  public:
    virtual ~Observer() = default;
    // Times are of the monotonic clock, in nanoseconds: for an enabling, the moment its
    // ticks count from (the game time of the tick or input that enabled it); for a tick, the
    // moment it is delivered. `timer` numbers the timers in the order they were made.
    virtual void timerEnabled(std::uint64_t timer, int intervalMs, std::int64_t ns) = 0;
    virtual void timerTicked(std::uint64_t timer, int intervalMs, std::int64_t ns) = 0;
    virtual void surfacePainted() = 0;
};

// From now on the observer (none if null) is told; it must outlive its installation.
void observe(Observer* observer);

namespace detail {
Observer* observer();
// What tells the installed observer, if any, of the scheduler's timers on the real clock.
std::unique_ptr<core::Scheduler::Watcher> relayToObserver(const desktop::RealClock& clock);
} // namespace detail

} // namespace ui

// SPDX-License-Identifier: MIT
// What the scheduler needs of a clock: to read it, and to be woken once at a deadline. The
// script tool's virtual clock (core/virtual_clock.h) and the real clocks of the running game
// (desktop/real_clock.h) are such clocks; the scheduler's ordering is the same on all of them.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace core {

constexpr std::int64_t NsPerMs = 1'000'000;

// The latest time a clock can read, in milliseconds (about 292 years). A deadline beyond it
// is never reached: such a timer stays enabled and never ticks.
constexpr std::int64_t LatestMs = INT64_MAX / NsPerMs;

class ClockDriver {
  public:
    virtual ~ClockDriver() = default;

    // Nanoseconds since the clock was made; never goes back.
    virtual std::int64_t nowNs() const = 0;
    // Wakes the scheduler once, from the event loop, at or after deadlineNs (on the scale of
    // nowNs; a deadline already past wakes it at once). Replaces any earlier deadline.
    virtual void arm(std::int64_t deadlineNs) = 0;
    // No wake-up until the next arm.
    virtual void disarm() = 0;

    // Set by the scheduler that runs on this clock.
    void onWake(std::function<void()> handler) { wake_ = std::move(handler); }

  protected:
    void wake() {
        if (wake_) {
            wake_();
        }
    }

  private:
    std::function<void()> wake_;
};

} // namespace core

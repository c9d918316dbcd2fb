// SPDX-License-Identifier: MIT
// The script tool's clock: it reads 0 until told to move, and moves only when told to.
#pragma once

#include "core/clock.h"

namespace core {

class VirtualClock final : public ClockDriver {
  public:
    std::int64_t nowNs() const override { return nowNs_; }
    // Nothing to arm: the clock moves only by advance, which always wakes the scheduler.
    void arm(std::int64_t) override {}
    void disarm() override {}

    // Moves the clock ms forward and wakes the scheduler once, as a real clock's late
    // wake-up would: it delivers, in order, every tick due by the new time, each at its own
    // due time. Throws std::out_of_range, changing nothing, when ms is negative or the clock
    // would go past LatestMs.
    void advance(std::int64_t ms);

  private:
    std::int64_t nowNs_ = 0;
};

} // namespace core

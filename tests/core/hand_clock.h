// SPDX-License-Identifier: MIT
// A clock the test moves by hand, as the real clock moves on a loaded machine: the scheduler
// is woken only when the test says, as late after the armed deadline as the test says, and
// inputs arrive at whatever moment the test names, queued wake-up or not.
#pragma once

#include "core/clock.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace tests {

class HandClock final : public core::ClockDriver {
  public:
    std::int64_t nowNs() const override { return nowNs_; }
    void arm(std::int64_t deadlineNs) override { armedNs_ = deadlineNs; }
    void disarm() override { armedNs_ = -1; }

    // The deadline the scheduler armed, -1 for none.
    std::int64_t armedNs() const { return armedNs_; }

    // The clock reads `ns` from now on (never back), without waking anyone.
    void setNowNs(std::int64_t ns) { nowNs_ = std::max(nowNs_, ns); }

    // The armed wake-up comes `lateNs` after its deadline (or now, if that is later).
    void wakeLate(std::int64_t lateNs) {
        if (armedNs_ < 0) {
            throw std::logic_error("no wake-up is armed");
        }
        setNowNs(armedNs_ + lateNs);
        armedNs_ = -1;
        wake();
    }

  private:
    std::int64_t nowNs_ = 0;
    std::int64_t armedNs_ = -1;
};

} // namespace tests

// SPDX-License-Identifier: MIT
#include "core/virtual_clock.h"

#include <stdexcept>
#include <string>

namespace core {

void VirtualClock::advance(std::int64_t ms) {
    // Compared by subtraction, since adding a huge ms to the present time could overflow.
    if (ms < 0 || ms > LatestMs - nowNs_ / NsPerMs) {
        throw std::out_of_range("the clock cannot go past " + std::to_string(LatestMs) + " ms");
    }
    nowNs_ += ms * NsPerMs;
    // Only after the move, so that nowNs() already gives the new time.
    wake();
}

} // namespace core

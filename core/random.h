// SPDX-License-Identifier: MIT
// The program's one pseudo-random generator: MT19937, with its own conversion to [0, 1)
// so that every standard library gives the same numbers.
#pragma once

#include <cstdint>
#include <random>

namespace core {

class Random {
  public:
    void seed(std::uint32_t value) { engine_.seed(value); }

    // Next value r of the sequence, 0 <= r < 1, exact in single precision:
    // the top 24 bits of the next 32-bit output, times 2^-24.
    float next() { return float(std::uint32_t(engine_()) >> 8) * (1.0f / 16777216.0f); }

  private:
    std::mt19937 engine_{5489u};
};

} // namespace core

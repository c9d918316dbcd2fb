// SPDX-License-Identifier: MIT
// A 16-bit signed counter whose increment is guarded: a step past 32767 is not stored and
// raises the error "Overflow".
#pragma once

#include "core/errors.h"

#include <cstdint>

namespace core {

// The error an increment past 32767 raises.
inline constexpr const char* OverflowError = "Overflow";

class Int16 {
  public:
    constexpr Int16() = default;
    constexpr Int16(std::int16_t value) : value_(value) {}
    constexpr operator std::int16_t() const { return value_; }

    // value + 1, or RuntimeError("Overflow", plainWords) with the value left as it was:
    // the counter's rule says what its overflow means to the player.
    Int16 plusOne(const char* plainWords = "") const {
        if (value_ == INT16_MAX) {
            throw RuntimeError(OverflowError, plainWords);
        }
        return Int16(std::int16_t(value_ + 1));
    }

  private:
    std::int16_t value_ = 0;
};

} // namespace core

// SPDX-License-Identifier: MIT
// Speed: the program-wide setting that the difficulty window's "Ok" keeps. Nothing in play
// reads it.
#pragma once

#include "core/int16.h"

namespace side_windows {

struct Speed {
    core::Int16 DifficultyLevel = 0;
};

} // namespace side_windows

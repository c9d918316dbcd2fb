// SPDX-License-Identifier: MIT
// A label's font. An empty face means the desktop's default font for windows and labels.
#pragma once

#include <string>

namespace ui {

struct Font {
    std::string face; // "MS Sans Serif" is mapped to the nearest face on the machine
    float points = 0; // 0: the default size
    int weight = 400; // 400 normal, 700 bold
};

} // namespace ui

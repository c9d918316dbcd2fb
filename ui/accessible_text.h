// SPDX-License-Identifier: MIT
// What a screen reader tells of a window or control: its name and a sentence on what it is.
#pragma once

#include <string>

namespace ui {

struct AccessibleText {
    std::string name;
    std::string description;
};

// What a top-level window is to a screen reader: the program's main window, or a dialog
// opened from it.
enum class WindowRole { Frame, Dialog };

} // namespace ui

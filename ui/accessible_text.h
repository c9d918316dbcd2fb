// SPDX-License-Identifier: MIT
// What a screen reader tells of a window or control: its name and a sentence on what it is.
#pragma once

#include <string>

namespace ui {

struct AccessibleText {
    std::string name;
    std::string description;
    // A label whose changes are told to the player as they come, while the keys stay where
    // they are: its new caption, and its showing (the score, the loss, the introduction).
    bool announced = false;
};

// What a top-level window is to a screen reader: the program's main window, or a dialog
// opened from it.
enum class WindowRole { Frame, Dialog };

} // namespace ui

// SPDX-License-Identifier: MIT
// Driving windows as a person would, through the toolkit's own event delivery: used by the
// script tool, the replay of a recording, and the tests.
#pragma once

#include "ui/controls.h"

#include <string>

namespace ui {

class Window;

// Presses and releases a key with modifiers on the window's focused control, as if the
// window were active, so shortcuts such as Ctrl+Q act as they do for the player; while a
// menu's list is open, on the list, which holds the keyboard.
// keyCode is a virtual-key code from 1 to 254.
void pressKey(Window& window, const KeyEvent& key);

} // namespace ui

// SPDX-License-Identifier: MIT
// What the desktop is told of the program as its toolkit starts: its name, the launcher entry
// its windows belong to, its icon and its fonts.
#pragma once

namespace ui::detail {

// The program's name, icon and fonts, and its end left to the game (no window's closing
// ends it by itself).
void describeProgram();

} // namespace ui::detail

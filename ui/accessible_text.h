// SPDX-License-Identifier: MIT
// What a screen reader tells of a window or control: its name and a sentence on what it is.
#pragma once

#include <string>

namespace ui {

// How a screen reader tells the player of a change to a label it is not reading: not at
// all, at the next pause (polite), or at once, breaking off what it says (assertive).
enum class LiveRegion { Off, Polite, Assertive };

struct AccessibleText {
    std::string name;
    std::string description;
    LiveRegion live = LiveRegion::Off;
};

// What a top-level window is to a screen reader: the program's main window, or a dialog
// opened from it.
enum class WindowRole { Frame, Dialog };

} // namespace ui

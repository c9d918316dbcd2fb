// SPDX-License-Identifier: MIT
// Every window and control a script names, in one table each: `click`, `type`, `close`,
// `shot` and `dump` find what they drive here, and the recorder the names it writes. A new
// window is its row and the four functions the row names (made, built, its close box, its
// lines of the state block); a new button or text box is its row and the function that
// finds it in its built window.
#pragma once

#include <ostream>
#include <span>
#include <string_view>
#include <variant>

namespace game {
class GameWindow;
struct GameView;
} // namespace game
namespace ui {
class PushButton;
class TextBox;
class Window;
} // namespace ui

namespace script {

struct WindowEntry {
    std::string_view name;
    // Whether the window's object exists (frmMain always does).
    bool (*made)(const game::GameView& game);
    // The visible window while it is built (shown or hidden), else null.
    const ui::Window* (*built)(const game::GameView& game);
    // Its close box; only for a window whose object exists.
    void (*pressCloseBox)(game::GameWindow& game);
    // Its lines of the state block; only for a window whose object exists.
    void (*dump)(std::ostream& out, const game::GameView& game);
};

using Control = std::variant<ui::PushButton*, ui::TextBox*>;

struct ControlEntry {
    std::string_view name; // WINDOW.CONTROL
    const WindowEntry& window;
    // The control in its window, to be driven; only while that window is built.
    Control (*find)(game::GameWindow& game);
};

// In the order of the state block: frmMain, then the side windows.
std::span<const WindowEntry> windows();
std::span<const ControlEntry> controls();

// The entry of that name, or null.
const WindowEntry* findWindow(std::string_view name);
const ControlEntry* findControl(std::string_view name);

} // namespace script

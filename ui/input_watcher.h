// SPDX-License-Identifier: MIT
// The player's inputs as they reach the game, for what keeps them (the recording of a game)
// or steers them (the watching of a recording). Each input is heard here once, however it
// was made: a key that reaches a picture box, a menu choice by mouse, keyboard, shortcut or
// screen reader, a push button pressed by any means, a close box, an edit of a text box,
// a window made fullscreen or brought back.
// A watcher raises no error: the error policy guards the handler of the input, not its
// watcher.
#pragma once

#include "core/key_codes.h"

#include <cstdint>

namespace ui {

class MenuItem;
class PictureBox;
class PushButton;
class TextBox;
class Window;

class InputWatcher {
  public:
    virtual ~InputWatcher() = default;

    // Told before the input's handler runs, with the game time the input is stamped with;
    // false drops the input, and its handler does not run.
    virtual bool keyDown(const PictureBox& box, const core::KeyEvent& key,
                         std::int64_t stampMs) = 0;
    // byShortcut: the item's keyboard shortcut chose it (Ctrl+Q for "Exit").
    virtual bool menuChosen(const MenuItem& item, bool byShortcut, std::int64_t stampMs) = 0;
    virtual bool buttonPressed(const PushButton& button, std::int64_t stampMs) = 0;
    virtual bool closeBoxPressed(const Window& window, std::int64_t stampMs) = 0;
    // The player's own change of a window's frame (F11, Escape out of fullscreen); it
    // changes nothing of the game. A watcher that keeps no record of it lets it pass.
    virtual bool fullScreenChanged(const Window& window, bool fullScreen, std::int64_t stampMs) {
        (void)window, (void)fullScreen, (void)stampMs;
        return true;
    }
    // Told once the edit is made: the box holds its new text.
    virtual void textEdited(const TextBox& box, std::int64_t stampMs) = 0;

    // The handler of the input last told has returned (or, for a dropped input, would have).
    virtual void inputHandled() = 0;

    // The program is about to end (Exit, the game window's close box, a termination
    // signal), before any window closes or any timer stops.
    virtual void programEnding() = 0;
};

} // namespace ui

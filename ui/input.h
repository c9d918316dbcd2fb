// SPDX-License-Identifier: MIT
// Where every input from the player reaches the rules: a key that reaches the ship, a menu
// choice, a button press, a close box, an edit of a text box. The running application's
// scheduler stamps it with its game time first (core::Scheduler::Input), so that no
// tick due before it comes after it, whatever order the event loop handed them over in; the
// watcher of the player's inputs (ui/input_watcher.h), if any, hears it then.
#pragma once

#include "ui/input_watcher.h"

#include <QObject>

#include <cstdint>
#include <functional>

namespace ui {
class Application;
} // namespace ui

namespace ui::detail {

using TellWatcher = std::function<bool(InputWatcher& watcher, std::int64_t stampMs)>;

// From now on the inputs go through this application's scheduler to its watcher; with none
// (before the application and after it), a handler runs under the error policy alone.
void openInputDoor(Application* application);

// Handles an input from the player: stamped, then its handler under the error policy, the one
// guard the input passes through. The watcher of the player's inputs, if any, hears it first
// with its stamp through `tell`, which may drop it, and hears when its handler has returned;
// an input without a handler is heard all the same. An input that comes while another is
// handled (one that a handler causes) belongs to that other, and the watcher does not hear it.
void handlePlayerInput(const TellWatcher& tell, const std::function<void()>& handler);

// What the window system delivers of the player's hands while a recording is watched.
// Events sent by the program itself (the recording's keys) are not spontaneous and pass;
// so do close boxes, the shortcut events the toolkit makes before a key is delivered, and
// whatever goes to the report of an error, which the player closes by its Ok.
class PlayerInputFilter : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override;
};

} // namespace ui::detail

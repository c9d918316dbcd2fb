// SPDX-License-Identifier: MIT
// The way every input of the player takes to its handler (see ui/input_watcher.h).
#pragma once

#include "ui/input_watcher.h"

#include <cstdint>
#include <functional>

namespace ui::detail {

using TellWatcher = std::function<bool(InputWatcher& watcher, std::int64_t stampMs)>;

// Handles an input from the player as handleInput does (ui/input.h): stamped, then its
// handler under the error policy. The watcher of the player's inputs, if any, hears it
// first with its stamp through `tell`, which may drop it, and hears when its handler has
// returned. An input that comes while another is handled (one that a handler causes)
// belongs to that other, and the watcher does not hear it.
void handlePlayerInput(const TellWatcher& tell, const std::function<void()>& handler);

} // namespace ui::detail

// SPDX-License-Identifier: MIT
// Where every input from the player reaches the rules: a key that reaches the ship, a menu
// choice, a button press, a close box. The running application's scheduler stamps it with
// its game time first (core::Scheduler::handleInput), so that no tick due before it comes
// after it, whatever order the event loop handed them over in.
#pragma once

#include <functional>

namespace ui::detail {

// Runs an input's handler, stamped, under the error policy.
void handleInput(const std::function<void()>& handler);

} // namespace ui::detail

// SPDX-License-Identifier: MIT
// The state block that `dump` prints: one NAME VALUE line each, in a fixed order.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace game {
class GameWindow;
}

namespace script {

// A float as the shortest decimal that reads back to the same value.
std::string formatTwips(float value);
// A text in double quotes with \" and \\ escaped.
std::string quoteText(const std::string& text);

void dumpState(std::ostream& out, const game::GameWindow& game, std::int64_t timeMs);

} // namespace script

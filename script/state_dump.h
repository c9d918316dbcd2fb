// SPDX-License-Identifier: MIT
// The state block that `dump` prints: one NAME VALUE line each, in a fixed order.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace game {
struct GameView;
}

namespace script {

// A float as the shortest decimal that reads back to the same value.
std::string formatTwips(float value);
// A text in double quotes with \" and \\ escaped.
std::string textInDumpQuotes(const std::string& text);

// Prints the state block: the time, then each window's lines.
void dumpState(std::ostream& out, const game::GameView& game, std::int64_t timeMs);

// The lines of one window, for a window whose object exists.
void dumpGameWindow(std::ostream& out, const game::GameView& game);
void dumpIntroduction(std::ostream& out, const game::GameView& game);
void dumpAbout(std::ostream& out, const game::GameView& game);
void dumpDifficulty(std::ostream& out, const game::GameView& game);

} // namespace script

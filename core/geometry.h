// SPDX-License-Identifier: MIT
// Twips: the unit of every position and size in the game's windows.
#pragma once

namespace core {

// 1/1440 inch. Positions are single precision and kept exactly as set.
using Twips = float;

// 96 dots per inch: one logical pixel is 15 twips.
constexpr int TwipsPerPixel = 15;

// A box in twips, relative to the top-left corner of a window's client area.
struct Box {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
};

} // namespace core

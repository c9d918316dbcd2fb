// SPDX-License-Identifier: MIT
// Colours, either fixed or named by a system colour index, which is drawn in the standard
// scheme's colour for it (ui/look/palette.h) on every desktop, whatever its theme.
#pragma once

#include <cstdint>

namespace ui {

// The system colour indexes the game's windows use, by their classic numbers.
enum class SystemColour : int {
    MenuText = 7,
    WindowText = 8,
    ActiveTitleText = 9,
    ButtonFace = 15,
    ButtonText = 18,
};

class Colour {
  public:
    // The standard scheme's colour of a system colour index.
    static constexpr Colour system(SystemColour index) { return Colour(true, int(index), 0, 0); }
    // A fixed colour.
    static constexpr Colour rgb(int r, int g, int b) { return Colour(false, r, g, b); }

    constexpr bool isSystem() const { return system_; }
    constexpr SystemColour systemIndex() const { return SystemColour(a_); }
    constexpr int red() const { return a_; }
    constexpr int green() const { return g_; }
    constexpr int blue() const { return b_; }

  private:
    constexpr Colour(bool system, int a, int g, int b) : system_(system), a_(a), g_(g), b_(b) {}
    bool system_;
    int a_, g_, b_;
};

} // namespace ui

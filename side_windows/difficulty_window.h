// SPDX-License-Identifier: MIT
// frmSpeed, the difficulty window: a text box for a level from 1 to 5 and a picture button
// "Ok" that keeps the number in Speed.DifficultyLevel and puts the window away.
#pragma once

#include "side_windows/speed.h"
#include "side_windows/visible_window.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <memory>
#include <optional>
#include <string_view>

namespace side_windows {

// The level that a text box's text gives: an optional sign and digits, blanks around them
// allowed, within -32768..32767; nothing for any other text.
std::optional<ui::Int16> ParseDifficultyLevel(std::string_view text);

class DifficultyWindow {
  public:
    explicit DifficultyWindow(Speed& speed);
    ~DifficultyWindow();
    DifficultyWindow(const DifficultyWindow&) = delete;
    DifficultyWindow& operator=(const DifficultyWindow&) = delete;

    // The handler of the game's "Difficulty" item: builds the visible window, with an
    // empty text box, if it does not exist; shows it, raised and active.
    void Show();
    // The close box: destroys the visible window and with it the text typed.
    void pressCloseBox();

    // The visible window while it exists (shown or hidden), with its controls in tab order.
    struct Built {
        explicit Built(DifficultyWindow& owner);
        void Describe();
        ui::Window frmSpeed;
        ui::Sprite& Image1;
        ui::Sprite& Image2;
        ui::TextBox& txtSpeed;
        ui::Label& lblHard;
        ui::PushButton& Command1;
    };
    const Built* built() const { return window_.built(); }
    // True while the visible window exists and is shown.
    bool visible() const { return window_.visible(); }

  private:
    void DestroyVisibleWindow();
    void Command1_Click();
    void KeepDifficultyLevel();
    Speed& speed_;
    VisibleWindow<Built, &Built::frmSpeed> window_;
};

} // namespace side_windows

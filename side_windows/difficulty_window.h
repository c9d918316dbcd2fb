// SPDX-License-Identifier: MIT
// frmSpeed, the difficulty window: a text box for a level from 1 to 5 and a picture button
// "Ok" that keeps the number in Speed.DifficultyLevel and puts the window away.
#pragma once

#include "side_windows/side_window.h"
#include "side_windows/speed.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <memory>
#include <optional>
#include <string_view>

namespace side_windows {

// The level that a text box's text gives: an optional sign and digits, blanks around them
// allowed, within -32768..32767; nothing for any other text.
std::optional<core::Int16> ParseDifficultyLevel(std::string_view text);

// The difficulty window while it exists (shown or hidden), with its controls in tab order.
// The text typed lives and dies with it.
struct DifficultyForm {
    DifficultyForm();
    void Describe();
    ui::Window frmSpeed;
    ui::Sprite& Image1;
    ui::Sprite& Image2;
    ui::TextBox& txtSpeed;
    ui::Label& lblHard;
    ui::PushButton& Command1;
};

class DifficultyWindow final : public SideWindow<DifficultyForm, &DifficultyForm::frmSpeed> {
  public:
    explicit DifficultyWindow(Speed& speed) : speed_(speed) {}

  private:
    std::unique_ptr<DifficultyForm> Build() override;
    void Command1_Click();
    void KeepDifficultyLevel();
    Speed& speed_;
};

} // namespace side_windows

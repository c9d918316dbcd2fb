// SPDX-License-Identifier: MIT
// frmSpeed: its layout, and the level that "Ok" keeps in Speed.DifficultyLevel as it puts
// the window away.
#include "side_windows/difficulty_window.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace side_windows {

namespace {

// The window, the label and the button share one background: the title-bar text colour.
constexpr ui::Colour SpeedBackground = ui::Colour::system(ui::SystemColour::ActiveTitleText);

ui::WindowLayout SpeedLayout() {
    return {.caption = "Difficulty Level",
            .clientWidth = 4680,
            .clientHeight = 3870,
            .background = SpeedBackground};
}

// The emblem stands at its natural size, 102 x 104 pixels, in both top corners.
constexpr core::Twips Image1Left = 0, Image2Left = 3120, ImagesTop = 0;

// The invitation as the window shows it, "leve" without its last letter.
ui::LabelLayout HardLayout() {
    return {.box = {960, 1560, 2415, 375},
            .caption = "Choose your Difficulty leve (1-5)",
            .font = {}, // the default font
            .background = SpeedBackground,
            .opaque = true,
            .align = ui::Align::Centre};
}

constexpr core::Box TxtSpeedBox = {1800, 1920, 735, 285};

ui::ButtonLayout Command1Layout() {
    return {.box = {1080, 2280, 2175, 1575},
            .caption = "Ok",
            .picture = ui::Picture::CartoonBomb,
            .background = SpeedBackground};
}

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Spaces and tabs around the number are allowed; nothing else is a blank here.
std::string_view TrimSpacesAndTabs(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// std::from_chars reads a '-' but not a '+'; a '+' is dropped here, so long as digits follow
// it at once ("+-3" and "+ 3" are not numbers).
std::string_view DropPlusSign(std::string_view text) {
    if (text.size() >= 2 && text.front() == '+' && IsDigit(text[1])) {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

std::optional<core::Int16> ParseDifficultyLevel(std::string_view text) {
    const std::string_view number = DropPlusSign(TrimSpacesAndTabs(text));
    const char* const end = number.data() + number.size();
    std::int16_t value = 0;
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return core::Int16(value);
}

// Added in the window's tab order, so the text box leads it and holds the focus at first.
DifficultyForm::DifficultyForm()
    : frmSpeed(SpeedLayout()),
      Image1(frmSpeed.addImage(ui::Picture::Emblem, Image1Left, ImagesTop)),
      Image2(frmSpeed.addImage(ui::Picture::Emblem, Image2Left, ImagesTop)),
      txtSpeed(frmSpeed.addTextBox(TxtSpeedBox)), lblHard(frmSpeed.addLabel(HardLayout())),
      Command1(frmSpeed.addButton(Command1Layout())) {
    Describe();
    txtSpeed.setFocus();
}

// What a screen reader tells of the difficulty window.
void DifficultyForm::Describe() {
    frmSpeed.setAccessibleText(
        {"Difficulty Level", "Type a difficulty level from 1 to 5, then press Ok."},
        ui::WindowRole::Dialog);
    Image1.setAccessibleText({"Emblem", "A metal helmet before two crossed blades."});
    Image2.setAccessibleText({"Emblem", "A metal helmet before two crossed blades."});
    lblHard.setAccessibleText({"", "What to type in the box below."});
    txtSpeed.setAccessibleText({"Difficulty level", "A level from 1 to 5."});
    Command1.setAccessibleText({"Ok", "Keeps the level typed and puts the window away."});
}

std::unique_ptr<DifficultyForm> DifficultyWindow::Build() {
    auto form = std::make_unique<DifficultyForm>();
    form->Command1.onClick([this] { Command1_Click(); });
    return form;
}

// Whatever the box holds, "Ok" puts the window away; only a number sets the level.
void DifficultyWindow::Command1_Click() {
    KeepDifficultyLevel();
    Hide();
}

void DifficultyWindow::KeepDifficultyLevel() {
    if (const auto level = ParseDifficultyLevel(form().txtSpeed.text())) {
        speed_.DifficultyLevel = *level;
    }
}

} // namespace side_windows

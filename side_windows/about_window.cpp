// SPDX-License-Identifier: MIT
// frmAbout: its layout, and "Ok", which puts it away.
#include "side_windows/about_window.h"

namespace side_windows {

namespace {

// The paragraph as the about box shows it, its trailing blank included.
constexpr const char* AboutParagraph =
    "This project was created for the Mid-year. It was used using a lot of timers and other "
    "things. Probably could be easier if collections were used. ";

// Both labels stand opaque on the window's own background, in the default text colour.
constexpr ui::Colour AboutBackground = ui::Colour::system(ui::SystemColour::ButtonFace);

ui::WindowLayout AboutLayout() {
    return {.caption = "Form1",
            .clientWidth = 2415,
            .clientHeight = 2535,
            .background = AboutBackground};
}

ui::LabelLayout ParagraphLayout() {
    return {.box = {120, 480, 2175, 975},
            .caption = AboutParagraph,
            .font = {}, // the default font
            .background = AboutBackground,
            .opaque = true,
            .align = ui::Align::Left,
            .wordWrap = true};
}

ui::LabelLayout HeadingLayout() {
    return {.box = {600, 120, 1095, 375},
            .caption = "About",
            .font = {.face = "MS Sans Serif", .points = 18, .weight = 400},
            .background = AboutBackground,
            .opaque = true,
            .align = ui::Align::Left};
}

// A plain button: no picture, the default colours.
ui::ButtonLayout OkLayout() {
    return {.box = {240, 1680, 1935, 615}, .caption = "Ok", .picture = {}, .background = {}};
}

} // namespace

// Added in the window's tab order; "Ok" is its one focusable control, so it holds the focus.
AboutForm::AboutForm()
    : frmAbout(AboutLayout()), lblABout(frmAbout.addLabel(ParagraphLayout())),
      lbl(frmAbout.addLabel(HeadingLayout())), cmdOk(frmAbout.addButton(OkLayout())) {
    Describe();
    cmdOk.setFocus();
}

// What a screen reader tells of the about box.
void AboutForm::Describe() {
    frmAbout.setAccessibleText({"About Drovana", "How the game was made."}, ui::WindowRole::Dialog);
    lbl.setAccessibleText({"", "The about box's heading."});
    lblABout.setAccessibleText({"", "How the game was made."});
    cmdOk.setAccessibleText({"Ok", "Puts the about box away."});
}

std::unique_ptr<AboutForm> AboutWindow::Build() {
    auto form = std::make_unique<AboutForm>();
    form->cmdOk.onClick([this] { cmdOk_Click(); });
    return form;
}

void AboutWindow::cmdOk_Click() {
    Hide();
}

} // namespace side_windows

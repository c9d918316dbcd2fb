// SPDX-License-Identifier: MIT
// frmIntro: its layout and the slideshow step that Timer1 runs.
#include "side_windows/introduction_window.h"

#include <cstdint>

namespace side_windows {

namespace {

constexpr int SlideshowStepMs = 800;      // Timer1: one line of the slideshow
constexpr std::int16_t LastTalkIndex = 3; // the line that stays once the slideshow ends

// One line of the slideshow: its text and where it stands in the common row.
struct TalkLine {
    const char* text;
    core::Twips left;
    core::Twips width;
};

constexpr TalkLine TalkLines[] = {
    {"The Year was 2004...", 2640, 2655},
    {"...and this is just an introduction example", 1680, 5085},
    {"of what I can do", 3240, 1995},
    {"I will probably need something better", 1920, 4635},
};

constexpr core::Twips TalkTop = 4800;   // the row that every line of the slideshow shares
constexpr core::Twips TalkHeight = 360; // one line of text

ui::WindowLayout IntroLayout() {
    return {.caption = "Introduction",
            .clientWidth = 8415,
            .clientHeight = 5460,
            .background = ui::Colour::system(ui::SystemColour::ButtonText)};
}

// The thin white rule across the window, 240 twips above the row of text.
ui::LineLayout Line1Layout() {
    return {.x1 = 0,
            .y1 = 4560,
            .x2 = 8400,
            .y2 = 4560,
            .colour = ui::Colour::system(ui::SystemColour::ActiveTitleText)};
}

// Only the first line shows when the window is built; the slideshow reveals the others.
ui::LabelLayout TalkLayout(const TalkLine& line, bool visible) {
    return {.box = {line.left, TalkTop, line.width, TalkHeight},
            .caption = line.text,
            .font = {.face = "MS Sans Serif", .points = 13.5f, .weight = 400},
            .text = ui::Colour::rgb(255, 0, 0),
            .background = ui::Colour::system(ui::SystemColour::MenuText),
            .opaque = true,
            .align = ui::Align::Centre,
            .visible = visible};
}

} // namespace

IntroductionForm::IntroductionForm(core::Scheduler& scheduler, std::function<void()> step)
    : frmIntro(IntroLayout()), Timer1(scheduler, SlideshowStepMs, std::move(step)) {
    frmIntro.addLine(Line1Layout());
    for (const TalkLine& line : TalkLines) {
        const bool first = lblTalk.count() == 0;
        lblTalk.add(frmIntro.addLabel(TalkLayout(line, first)));
    }
    Describe();
    Timer1.setEnabled(true);
}

// What a screen reader tells of the slideshow. A window of its own, not a dialog: it asks
// nothing, and a reader tells a dialog's shown lines as it opens and again before each
// notification the dialog holds (Orca 43 does both), where each line is to be said once,
// as its notification.
void IntroductionForm::Describe() {
    frmIntro.setAccessibleText(
        {"Introduction", "A short slideshow: four lines of text, one after another."},
        ui::WindowRole::Frame);
    for (int i = 0; i < lblTalk.count(); ++i) {
        lblTalk(i).setAccessibleText(
            {.name = "", .description = "A line of the introduction.", .announced = true});
    }
}

// A rebuilt window shows its first line again, so its count starts again too: otherwise a
// window closed mid-slideshow would overlap two lines, and one closed after the end would
// stay on its first line for good.
std::unique_ptr<IntroductionForm> IntroductionWindow::Build() {
    TalkIndex = 0;
    return std::make_unique<IntroductionForm>(scheduler_, [this] { Timer1_Timer(); });
}

// The next line is made visible before the one before it is hidden; the last one stays.
void IntroductionWindow::Timer1_Timer() {
    if (TalkIndex >= LastTalkIndex) {
        return;
    }
    TalkIndex = TalkIndex.plusOne();
    form().lblTalk(TalkIndex).setVisible(true);
    form().lblTalk(TalkIndex - 1).setVisible(false);
}

} // namespace side_windows

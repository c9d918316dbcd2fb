// SPDX-License-Identifier: MIT
// frmIntro, the introduction slideshow: four red lines take turns under a white rule on a
// black window, one every 800 ms, and the last one stays.
#pragma once

#include "side_windows/visible_window.h"
#include "ui/controls.h"
#include "ui/int16.h"
#include "ui/scheduler.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <memory>

namespace side_windows {

class IntroductionWindow {
  public:
    explicit IntroductionWindow(ui::Scheduler& scheduler);
    ~IntroductionWindow();
    IntroductionWindow(const IntroductionWindow&) = delete;
    IntroductionWindow& operator=(const IntroductionWindow&) = delete;

    // The handler of the game's "Introduction" item: builds the visible window if it does
    // not exist, starting the slideshow afresh; shows it, raised and active.
    void Show();
    // The close box: destroys the visible window with its labels and Timer1.
    void pressCloseBox();

    // The visible window while it exists (shown or hidden), with its controls.
    struct Built {
        explicit Built(IntroductionWindow& owner);
        void Describe();
        ui::Window frmIntro;
        ui::ControlArray<ui::Label> lblTalk;
        ui::Timer Timer1; // 800 ms, the slideshow step
    };
    const Built* built() const { return window_.built(); }
    // True while the visible window exists and is shown.
    bool visible() const { return window_.visible(); }

    // The element of lblTalk shown last; kept with the window object.
    ui::Int16 TalkIndex = 0;

  private:
    void DestroyVisibleWindow();
    std::unique_ptr<Built> BuildAfresh();
    void Timer1_Timer();
    ui::Scheduler& scheduler_;
    VisibleWindow<Built, &Built::frmIntro> window_;
};

} // namespace side_windows

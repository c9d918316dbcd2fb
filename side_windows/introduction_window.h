// SPDX-License-Identifier: MIT
// frmIntro, the introduction slideshow: four red lines take turns under a white rule on a
// black window, one every 800 ms, and the last one stays.
#pragma once

#include "core/int16.h"
#include "core/scheduler.h"
#include "core/timer.h"
#include "side_windows/side_window.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <functional>
#include <memory>

namespace side_windows {

// The slideshow while it exists (shown or hidden), with its controls; Timer1 is made with
// it and runs `step`.
struct IntroductionForm {
    IntroductionForm(core::Scheduler& scheduler, std::function<void()> step);
    void Describe();
    ui::Window frmIntro;
    ui::ControlArray<ui::Label> lblTalk;
    core::Timer Timer1; // 800 ms, the slideshow step
};

class IntroductionWindow final : public SideWindow<IntroductionForm, &IntroductionForm::frmIntro> {
  public:
    explicit IntroductionWindow(core::Scheduler& scheduler) : scheduler_(scheduler) {}

    // The element of lblTalk shown last; kept with the window object.
    core::Int16 TalkIndex = 0;

  private:
    std::unique_ptr<IntroductionForm> Build() override;
    void Timer1_Timer();
    core::Scheduler& scheduler_;
};

} // namespace side_windows

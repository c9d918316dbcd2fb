// SPDX-License-Identifier: MIT
// frmAbout, the about box: a heading, a paragraph on how the game was made, and "Ok".
#pragma once

#include "side_windows/side_window.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <memory>

namespace side_windows {

// The about box while it exists (shown or hidden), with its controls in tab order.
struct AboutForm {
    AboutForm();
    void Describe();
    ui::Window frmAbout;
    ui::Label& lblABout;
    ui::Label& lbl;
    ui::PushButton& cmdOk;
};

class AboutWindow final : public SideWindow<AboutForm, &AboutForm::frmAbout> {
  private:
    std::unique_ptr<AboutForm> Build() override;
    void cmdOk_Click();
};

} // namespace side_windows

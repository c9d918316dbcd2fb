// SPDX-License-Identifier: MIT
// frmAbout, the about box: a heading, a paragraph on how the game was made, and "Ok".
#pragma once

#include "side_windows/visible_window.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <memory>

namespace side_windows {

class AboutWindow {
  public:
    AboutWindow();
    ~AboutWindow();
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    // The handler of the game's "About" item: builds the visible window if it does not
    // exist; shows it, raised and active.
    void Show();
    // The close box: destroys the visible window and its controls.
    void pressCloseBox();

    // The visible window while it exists (shown or hidden), with its controls in tab order.
    struct Built {
        explicit Built(AboutWindow& owner);
        void Describe();
        ui::Window frmAbout;
        ui::Label& lblABout;
        ui::Label& lbl;
        ui::PushButton& cmdOk;
    };
    const Built* built() const { return window_.built(); }
    // True while the visible window exists and is shown.
    bool visible() const { return window_.visible(); }

  private:
    void DestroyVisibleWindow();
    void cmdOk_Click();
    VisibleWindow<Built, &Built::frmAbout> window_;
};

} // namespace side_windows

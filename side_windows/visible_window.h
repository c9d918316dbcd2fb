// SPDX-License-Identifier: MIT
// The visible window of a side window's object, as all three side windows live: built
// from its layout whenever it does not exist, shown raised and active, hidden (not
// destroyed) by "Ok", and destroyed with its controls by the close box.
#pragma once

#include "ui/window.h"

#include <memory>

namespace side_windows {

// Built holds the window and its controls; Frame names its ui::Window member.
template <typename Built, ui::Window Built::*Frame> class VisibleWindow {
  public:
    // Builds the window with `build` if it does not exist; shows it either way.
    template <typename Build> void show(Build build) {
        if (!built_) {
            built_ = build();
        }
        frame().show();
        frame().activate();
    }

    void hide() { frame().hide(); }

    // Pressed from code, the close box goes through the same close event as the user's.
    void pressCloseBox() {
        if (built_) {
            frame().pressCloseBox();
        }
    }

    // The close box's own work; safe from inside the window's close event.
    void destroy() { built_.reset(); }

    const Built* built() const { return built_.get(); }
    Built& operator*() const { return *built_; }
    bool visible() const { return built_ && frame().visible(); }

  private:
    ui::Window& frame() const { return (*built_).*Frame; }

    std::unique_ptr<Built> built_;
};

} // namespace side_windows

// SPDX-License-Identifier: MIT
// The life all three side windows share, made on two levels: a side window's object
// (MadeOnFirstShow) lives from the first choice of its menu item to the end of the program
// and keeps the window's own few values; its form (SideWindow), the visible window with its
// controls, is built from its layout whenever it does not exist, shown raised and active,
// hidden (not destroyed) by "Ok", and destroyed with its controls by the close box.
#pragma once

#include "ui/window.h"

#include <functional>
#include <memory>
#include <utility>

namespace side_windows {

// A side window's object, made by `make` the first time it is shown and kept from then on.
template <typename Window> class MadeOnFirstShow {
  public:
    explicit MadeOnFirstShow(std::function<std::unique_ptr<Window>()> make)
        : make_(std::move(make)) {}

    // The handler of the window's menu item.
    void Show() {
        if (!window_) {
            window_ = make_();
        }
        window_->Show();
    }

    // Null before the first showing.
    Window* get() { return window_.get(); }
    const Window* get() const { return window_.get(); }

  private:
    std::function<std::unique_ptr<Window>()> make_;
    std::unique_ptr<Window> window_;
};

// Form holds the window and its controls; Frame names its ui::Window member.
template <typename Form, ui::Window Form::*Frame> class SideWindow {
  public:
    SideWindow(const SideWindow&) = delete;
    SideWindow& operator=(const SideWindow&) = delete;

    // The handler of the window's menu item: builds the form if it does not exist; shows
    // it, raised and active.
    void Show() {
        if (!form_) {
            form_ = Build();
            // The close box destroys the form, window and controls, from inside the window's
            // own close event, which the toolkit layer makes safe; nothing here touches the
            // form after.
            frame().onCloseBox([this] { form_.reset(); });
        }
        frame().show();
        frame().activate();
    }

    // Pressed from code, the close box goes through the same close event as the user's.
    void pressCloseBox() {
        if (form_) {
            frame().pressCloseBox();
        }
    }

    // The form while it exists, shown or hidden; null before the first showing and after
    // the close box.
    const Form* built() const { return form_.get(); }
    // True while the form exists and is shown.
    bool visible() const { return form_ && frame().visible(); }

  protected:
    SideWindow() = default;
    ~SideWindow() = default;

    // The form as its layout gives it, its events connected to the window's handlers.
    virtual std::unique_ptr<Form> Build() = 0;

    // Hidden, not destroyed: the next showing brings back the same window.
    void Hide() { frame().hide(); }
    Form& form() const { return *form_; }

  private:
    ui::Window& frame() const { return (*form_).*Frame; }

    std::unique_ptr<Form> form_;
};

} // namespace side_windows

// SPDX-License-Identifier: MIT
// The Qt side of a window: the top-level widget, with its menu bar (if any) above the
// surface, at a fixed size or, for a window that scales, at any size; it holds the window's
// controls and owns the life of its close box, including a close box whose handler destroys the
// Window itself (see release()).
#pragma once

#include "ui/controls.h"
#include "ui/surface.h"
#include "ui/window.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QMenuBar;
class QShortcut;

namespace ui::detail {

class WindowWidget : public QWidget {
  public:
    explicit WindowWidget(const WindowLayout& layout);
    ~WindowWidget() override;

    Surface& surface() { return *surface_; }
    // Made on first use, above the surface.
    QMenuBar* menuBar();

    // The window's controls, kept as long as the widget, which may outlive its Window for a
    // moment (see release()).
    template <typename Control> Control& keep(std::unique_ptr<Control> control) {
        Control& kept = *control;
        controls_.push_back(std::shared_ptr<void>(std::move(control)));
        return kept;
    }
    // A picture box, button or text box was added: Tab moves the focus once there are two.
    void addFocusable() { ++focusables_; }

    // The close box's handler; without one, closing only hides the window. The handler may
    // destroy the Window that owns this widget.
    void setCloseBoxHandler(std::function<void()> handler);
    // Sends the close event the window system sends, whether the window is shown or hidden.
    void pressCloseBox();
    // A window that scales: fills the screen or leaves it, as the player's change.
    void changeFullScreen(bool fullScreen);
    // A window that scales, about to be shown the first time: opens at the designed size, or
    // at the largest that fits the screen, and fits again once its frame is known.
    void fitToScreenOnShow();
    // Called once by the owning Window as it is destroyed: the widget, its controls with it,
    // is deleted now, or, inside its own close event, as soon as that event is over.
    void release();

    WindowRole accessibleRole = WindowRole::Frame;
    const Window* window = nullptr; // the Window this widget shows, until it is released

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void addFullScreenKeys();
    void fitToScreen();

    bool scales_;
    QShortcut* leaveFullScreen_ = nullptr; // Escape, enabled while the window fills the screen
    Surface* surface_;
    QMenuBar* menuBar_ = nullptr;
    std::vector<std::shared_ptr<void>> controls_;
    int focusables_ = 0;
    std::function<void()> closeBoxHandler_;
    bool insideCloseEvent_ = false;
};

// Places the window's frame, title bar included, with its outer corner at `corner`.
void placeFrame(WindowWidget& widget, QPoint corner);

} // namespace ui::detail

// SPDX-License-Identifier: MIT
#include "ui/window_widget.h"

#include "ui/input.h"
#include "ui/look/fonts.h"
#include "ui/look/palette.h"
#include "ui/look/standard_scheme_style.h"
#include "ui/menu_keys.h"
#include "ui/translated.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace ui::detail {

namespace {

// The standard scheme's style, as the menus' lists and the buttons have it, but for the menu
// bar's own keyboard mode: Alt alone, or Escape out of a list, would give the menu bar the
// keyboard with no list open and no visible cue, and take the arrows from the ship. The
// window's own keyboard path (MenuBarKeys) opens a list instead; a list open on the screen
// takes the keyboard, arrows and Enter included.
class MenuBarStyle : public QProxyStyle {
  public:
    MenuBarStyle() : QProxyStyle(makeStandardSchemeStyle()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

WindowWidget::WindowWidget(const WindowLayout& layout) {
    // Every window keeps the size of its layout, so its frame offers no maximise button:
    // the frame the window manager draws on X11 (told through the window's hints) and the
    // one Qt draws itself on Wayland alike.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(translated(layout.caption));
    // The same colours and one font on every desktop; the children take them from here.
    setPalette(standardSchemePalette());
    setFont(defaultFont());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    surface_ = new Surface(this, layout);
    column->addWidget(surface_);
    setFocusPolicy(Qt::NoFocus);
}

WindowWidget::~WindowWidget() = default;

QMenuBar* WindowWidget::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->setFocusPolicy(Qt::NoFocus);
        auto* style = new MenuBarStyle;
        style->setParent(menuBar_);
        menuBar_->setStyle(style);
        new MenuBarKeys(*this, *menuBar_); // a child of the menu bar
        layout()->setMenuBar(menuBar_);
        // The window with the menu bar is the play field: the menu bar reads in the
        // player's direction, the field beneath never mirrors (the ship, the bombs, the
        // skyline and the arrow keys stay where they are).
        surface_->setLayoutDirection(Qt::LeftToRight);
    }
    return menuBar_;
}

// The life of a window that its own close box destroys (a side window: its handler drops the
// form, and with it the Window):
//  1. closeEvent runs the handler from a copy, since the handler clears the member;
//  2. the handler destroys the Window, whose destructor calls release(); inside the close
//     event the widget is hidden, its handler cleared, and its deletion deferred;
//  3. closeEvent and Qt's event dispatch return through this still living widget, which
//     touches nothing of the gone Window; pressCloseBox touches it only through a QPointer;
//  4. back in the event loop, Qt deletes the widget with its controls.
// The deferred deletion is safe because from step 2 on nothing refers to the widget: the
// Window and the form's handles are gone, the widget is hidden, so it gets no input or
// paint, and its controls (kept by the widget) are deleted with it, after their last user.
// Qt runs a deferred deletion only in the event loop that asked for it, or an outer one, so
// a loop nested in the handler cannot delete the widget under closeEvent's feet.
// The player's close box is an input: the watcher of the inputs hears it, and may keep it
// from closing anything (the close event is then ignored).
void WindowWidget::closeEvent(QCloseEvent* event) {
    const Window* shown = window;
    const std::function<void()> handler = closeBoxHandler_;
    event->ignore();
    insideCloseEvent_ = true;
    handlePlayerInput(
        [&](InputWatcher& watcher, std::int64_t stamp) {
            return !shown || watcher.closeBoxPressed(*shown, stamp);
        },
        [&] {
            event->accept();
            if (handler) {
                handler();
            }
        });
    insideCloseEvent_ = false;
}

void WindowWidget::setCloseBoxHandler(std::function<void()> handler) {
    closeBoxHandler_ = std::move(handler);
}

void WindowWidget::pressCloseBox() {
    const QPointer<WindowWidget> self = this;
    const bool handled = closeBoxHandler_ != nullptr;
    QCloseEvent event;
    QCoreApplication::sendEvent(this, &event);
    // A handled close leaves the window to its handler, which may have released it.
    if (!handled && self && event.isAccepted()) {
        hide();
    }
}

void WindowWidget::release() {
    closeBoxHandler_ = nullptr;
    window = nullptr;
    hide();
    if (insideCloseEvent_) {
        deleteLater();
    } else {
        delete this;
    }
}

bool WindowWidget::focusNextPrevChild(bool next) {
    // Only windows with more than one focusable control move the focus with Tab.
    return focusables_ > 1 && QWidget::focusNextPrevChild(next);
}

// Asked for as the frame's corner (north-west gravity), a window manager that honours
// gravity puts the frame there, one that ignores it does the same by default, and with
// no window manager the window itself lands there. Asked for as a plain widget position,
// Qt would give the client area's corner with static gravity, and a window manager such
// as openbox would then push the title bar off the screen.
void placeFrame(WindowWidget& widget, QPoint corner) {
    widget.ensurePolished();
    widget.layout()->activate();
    widget.winId();
    widget.windowHandle()->setFramePosition(corner);
}

} // namespace ui::detail

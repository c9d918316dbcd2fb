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
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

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

WindowWidget::WindowWidget(const WindowLayout& layout) : scales_(layout.scalesToWindow) {
    // A window that does not scale keeps the size of its layout, so its frame offers no
    // maximise button: the frame the window manager draws on X11 (told through the window's
    // hints) and the one Qt draws itself on Wayland alike.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (scales_) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(translated(layout.caption));
    // The same colours and one font on every desktop; the children take them from here.
    setPalette(standardSchemePalette());
    setFont(defaultFont());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(scales_ ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    surface_ = new Surface(this, layout);
    column->addWidget(surface_);
    setFocusPolicy(Qt::NoFocus);
    if (scales_) {
        addFullScreenKeys();
    }
}

// F11 fills the screen and leaves it; Escape leaves it, and is the game's key otherwise. An
// open menu takes both first: Escape closes it.
void WindowWidget::addFullScreenKeys() {
    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F11), this);
    toggle->setAutoRepeat(false);
    QObject::connect(toggle, &QShortcut::activated, this,
                     [this] { changeFullScreen(!isFullScreen()); });
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leaveFullScreen_->setEnabled(false);
    QObject::connect(leaveFullScreen_, &QShortcut::activated, this,
                     [this] { changeFullScreen(false); });
}

void WindowWidget::changeFullScreen(bool fullScreen) {
    handlePlayerInput(
        [&](InputWatcher& watcher, std::int64_t stamp) {
            return !window || watcher.fullScreenChanged(*window, fullScreen, stamp);
        },
        [&] {
            // A maximised window that fills the screen is maximised again as it leaves it.
            const Qt::WindowStates state = windowState();
            setWindowState(fullScreen ? state | Qt::WindowFullScreen
                                      : state & ~Qt::WindowFullScreen);
        });
}

// Made fullscreen by the window manager's own command too, Escape brings the window back.
void WindowWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && leaveFullScreen_) {
        leaveFullScreen_->setEnabled(isFullScreen());
    }
    QWidget::changeEvent(event);
}

// The designed size where the screen's available area holds the window with its frame,
// else the largest size that fits it. Before the first show the frame's size is not known
// yet; once the window is first on the screen it is, and the fit is made again.
// The offscreen platform's screen is nobody's: there (the script tool, the tests) the window
// keeps its designed size at every scale, as its shots do.
void WindowWidget::fitToScreen() {
    const QScreen* screen = this->screen();
    if (!scales_ || !screen || isFullScreen() || isMaximized() ||
        QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize designed = sizeHint();
    const QSize fits(std::min(designed.width(), room.width() - frame.left() - frame.right()),
                     std::min(designed.height(), room.height() - frame.top() - frame.bottom()));
    // It only ever shrinks the window, to what the screen holds.
    resize(fits.expandedTo(minimumSizeHint()).boundedTo(size()));
}

// Watches the window system's window alone, until it is first on the screen.
bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
    auto* shown = static_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && shown->isExposed()) {
        shown->removeEventFilter(this);
        fitToScreen();
    }
    return false;
}

void WindowWidget::fitToScreenOnShow() {
    if (!scales_) {
        return;
    }
    ensurePolished();
    layout()->activate();
    resize(sizeHint());
    fitToScreen();
    winId();
    windowHandle()->installEventFilter(this);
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

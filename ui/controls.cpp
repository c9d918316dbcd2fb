// SPDX-License-Identifier: MIT
#include "ui/controls.h"

#include "ui/described_widget.h"
#include "ui/input.h"
#include "ui/look/palette.h"
#include "ui/look/picture_cache.h"
#include "ui/look/standard_scheme_style.h"
#include "ui/picture_box_widget.h"
#include "ui/pixels.h"
#include "ui/qt_keys.h"
#include "ui/surface.h"
#include "ui/text_box_menu.h"
#include "ui/translated.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace ui {

namespace detail {

// A push button's toolkit side: its button, a plain push button or, with a picture, a tool
// button that lays the picture out above the caption. It lives as a child of the button, and
// makes Enter and the keypad's Enter press the focused button, as Space does: what every
// desktop does for a focused button, which Qt keeps to buttons in dialogs.
class ButtonHandle : public QObject {
  public:
    explicit ButtonHandle(QAbstractButton* button) : QObject(button), button_(*button) {
        button->installEventFilter(this);
    }
    QAbstractButton& button() const { return button_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            showFocusFrame(static_cast<const QFocusEvent&>(*event));
            return false;
        }
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // The keypad's Enter is the main one to the game (ui/qt_keys.h).
        const bool enter = virtualKeyCode(key.key()) == core::keyCode("Enter");
        if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        button_.click();
        return true;
    }

  private:
    // A button that holds the focus without a click is there for the keyboard, Space and
    // Enter press it: its window shows the focus frame at once, as it would after a Tab,
    // and not only once the player has pressed Tab.
    void showFocusFrame(const QFocusEvent& focus) {
        if (focus.reason() != Qt::MouseFocusReason) {
            button_.window()->setAttribute(Qt::WA_KeyboardFocusChange);
        }
    }

    QAbstractButton& button_;
};

// A one-line text box that takes whatever is typed or pasted, up to TextBox::MaxLength.
class TextBoxWidget : public QLineEdit {
  public:
    TextBoxWidget(QWidget* surface, const Box& box) : QLineEdit(surface) {
        setGeometry(pixelRect(box));
        setMaxLength(TextBox::MaxLength);
        // Its sunken frame as the standard scheme draws it, on every desktop.
        drawInStandardScheme(*this);
    }

  protected:
    // The game's own edit menu instead of the desktop's (ui/text_box_menu.h).
    void contextMenuEvent(QContextMenuEvent* event) override {
        // One menu at a time: the X server sends the Menu key as a request for the menu as
        // well as a key, and a request while the menu is open opens no other.
        for (const QWidget* open : findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            if (open->isVisible()) {
                return;
            }
        }
        const QPoint at = event->reason() == QContextMenuEvent::Mouse
                              ? event->globalPos()
                              : mapToGlobal(cursorRect().bottomLeft());
        openTextBoxMenu(*this, at);
    }

    // The Menu key and Shift+F10 open the menu at the caret, on every desktop.
    void keyPressEvent(QKeyEvent* event) override {
        const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
        const bool shiftF10 =
            event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
        if (!menuKey && !shiftF10) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        const QPoint caret = cursorRect().bottomLeft();
        QContextMenuEvent opening(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
        contextMenuEvent(&opening);
    }
};

namespace {

QAbstractButton* makeButton(QWidget* surface, const ButtonLayout& layout) {
    QAbstractButton* button = nullptr;
    if (layout.picture) {
        auto* tool = new QToolButton(surface);
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Both drawings: the button shows the one made for its screen's device pixels.
        QIcon icon(pictureCache().pixmap(*layout.picture, 1));
        icon.addPixmap(pictureCache().pixmap(*layout.picture, 2));
        tool->setIcon(icon);
        const PictureSize size = pictureSize(*layout.picture);
        tool->setIconSize(QSize(size.width, size.height));
        button = tool;
    } else {
        button = new QPushButton(surface);
    }
    button->setText(translated(layout.caption));
    button->setGeometry(pixelRect(layout.box));
    button->setFocusPolicy(Qt::StrongFocus);
    // Every button in the standard scheme's style, the same beside the menus on every
    // desktop. A background of its own is the button's whole face, flat.
    if (layout.background) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, toQColor(*layout.background));
        button->setPalette(palette);
        button->setAutoFillBackground(true);
    }
    drawInStandardScheme(*button);
    return button;
}

} // namespace

} // namespace detail

// ---- sprites and the picture box ----

Sprite::Sprite(Picture picture, Box box, bool stretched, detail::Surface& surface)
    : picture_(picture), box_(box), stretched_(stretched), surface_(surface) {}

void Sprite::setLeft(Twips left) {
    const Box before = box_;
    box_.left = left;
    moved(before);
}

void Sprite::setTop(Twips top) {
    const Box before = box_;
    box_.top = top;
    moved(before);
}

void Sprite::setVisible(bool visible) {
    if (visible_ == visible) {
        return;
    }
    visible_ = visible;
    shown();
}

void Sprite::setAccessibleText(AccessibleText text) {
    accessible_ = std::move(text);
    described();
}

void Sprite::moved(const Box& before) {
    surface_.spriteMoved(*this, before);
}

void Sprite::shown() {
    surface_.spriteShown(*this);
}

PictureBox::PictureBox(Picture picture, Box box, detail::Surface& surface)
    : Sprite(picture, box, false, surface), widget_(new detail::PictureBoxWidget(&surface, *this)) {
}

void PictureBox::moved(const Box&) {
    widget_->place();
}

void PictureBox::shown() {
    widget_->setVisible(visible());
}

void PictureBox::described() {
    detail::describeWidget(*widget_, accessibleText());
}

void PictureBox::setFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

bool PictureBox::hasFocus() const {
    return widget_->hasFocus();
}

void PictureBox::deliverKeyDown(const KeyEvent& key) const {
    detail::handlePlayerInput(
        [&](InputWatcher& watcher, std::int64_t stamp) {
            return watcher.keyDown(*this, key, stamp);
        },
        [&] {
            if (keyDown_) {
                keyDown_(key);
            }
        });
}

// ---- labels ----

void Label::setCaption(const std::string& caption) {
    if (layout_.caption == caption) {
        return;
    }
    const detail::Surface::LabelBefore before{layout_.caption, layout_.visible};
    layout_.caption = caption;
    surface_.labelChanged(*this, before);
}

void Label::setVisible(bool visible) {
    if (layout_.visible == visible) {
        return;
    }
    const detail::Surface::LabelBefore before{layout_.caption, layout_.visible};
    layout_.visible = visible;
    surface_.labelChanged(*this, before);
}

// ---- push buttons ----

PushButton::PushButton(ButtonLayout layout, detail::Surface& surface)
    : layout_(std::move(layout)),
      handle_(new detail::ButtonHandle(detail::makeButton(&surface, layout_))) {
    QObject::connect(&handle_->button(), &QAbstractButton::clicked, [this] { deliverClick(); });
}

void PushButton::click() {
    handle_->button().click();
}

void PushButton::deliverClick() const {
    detail::handlePlayerInput(
        [&](InputWatcher& watcher, std::int64_t stamp) {
            return watcher.buttonPressed(*this, stamp);
        },
        click_);
}

void PushButton::setFocus() {
    handle_->button().setFocus(Qt::OtherFocusReason);
}

bool PushButton::hasFocus() const {
    return handle_->button().hasFocus();
}

void PushButton::setAccessibleText(const AccessibleText& text) {
    detail::describeWidget(handle_->button(), text);
}

// ---- text boxes ----

TextBox::TextBox(Box box, detail::Surface& surface)
    : widget_(new detail::TextBoxWidget(&surface, box)) {
    // Every change of the text is an edit, whatever made it: typing, a paste, the mouse, a
    // screen reader.
    QObject::connect(widget_, &QLineEdit::textChanged, [this] {
        detail::handlePlayerInput(
            [this](InputWatcher& watcher, std::int64_t stamp) {
                watcher.textEdited(*this, stamp);
                return true;
            },
            nullptr);
    });
}

std::string TextBox::text() const {
    return widget_->text().toStdString();
}

void TextBox::typeText(const std::string& text) {
    widget_->end(false);
    // An input method's commit: the way a paste or composed text reaches the box.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(widget_, &commit);
}

void TextBox::replaceText(const std::string& text) {
    // Selected whole and typed over: one edit, as the player's own would be.
    widget_->selectAll();
    widget_->insert(QString::fromStdString(text));
}

void TextBox::setFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

bool TextBox::hasFocus() const {
    return widget_->hasFocus();
}

void TextBox::setAccessibleText(const AccessibleText& text) {
    detail::describeWidget(*widget_, text);
}

} // namespace ui

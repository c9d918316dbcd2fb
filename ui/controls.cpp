// SPDX-License-Identifier: MIT
#include "ui/controls.h"

#include "ui/accessibility.h"
#include "ui/errors.h"
#include "ui/window_widget.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputMethodEvent>

namespace ui {

Sprite::Sprite(Picture picture, Box box, bool stretched, detail::SpriteView* view)
    : picture_(picture), box_(box), stretched_(stretched), view_(view) {}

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
    view_->spriteShown(*this);
}

void Sprite::setAccessibleText(AccessibleText text) {
    accessible_ = std::move(text);
    view_->spriteDescribed(*this);
}

void Sprite::moved(const Box& before) {
    view_->spriteMoved(*this, before);
}

void PictureBox::setFocus() {
    dynamic_cast<QWidget&>(*view()).setFocus(Qt::OtherFocusReason);
}

bool PictureBox::hasFocus() const {
    return dynamic_cast<const QWidget&>(*view()).hasFocus();
}

void PictureBox::deliverKeyDown(const KeyEvent& key) const {
    if (keyDown_) {
        guardedCall([&] { keyDown_(key); });
    }
}

void PictureBox::deliverKeyUp(const KeyEvent& key) const {
    if (keyUp_) {
        guardedCall([&] { keyUp_(key); });
    }
}

void Label::setCaption(const std::string& caption) {
    if (layout_.caption == caption) {
        return;
    }
    layout_.caption = caption;
    view_->labelChanged(*this);
}

void Label::setVisible(bool visible) {
    if (layout_.visible == visible) {
        return;
    }
    layout_.visible = visible;
    view_->labelChanged(*this);
}

void PushButton::click() {
    view_->button(*this)->click();
}

void PushButton::deliverClick() const {
    if (click_) {
        guardedCall(click_);
    }
}

void PushButton::setFocus() {
    view_->button(*this)->setFocus(Qt::OtherFocusReason);
}

bool PushButton::hasFocus() const {
    return view_->button(*this)->hasFocus();
}

void PushButton::setAccessibleText(const AccessibleText& text) {
    detail::describeWidget(*view_->button(*this), text);
}

std::string TextBox::text() const {
    return view_->lineEdit(*this)->text().toStdString();
}

void TextBox::setText(const std::string& text) {
    view_->lineEdit(*this)->setText(QString::fromStdString(text));
}

void TextBox::typeText(const std::string& text) {
    QLineEdit* edit = view_->lineEdit(*this);
    edit->end(false);
    // An input method's commit: the way a paste or composed text reaches the box.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(edit, &commit);
}

void TextBox::setFocus() {
    view_->lineEdit(*this)->setFocus(Qt::OtherFocusReason);
}

bool TextBox::hasFocus() const {
    return view_->lineEdit(*this)->hasFocus();
}

void TextBox::setAccessibleText(const AccessibleText& text) {
    detail::describeWidget(*view_->lineEdit(*this), text);
}

} // namespace ui

// SPDX-License-Identifier: MIT
#include "ui/window.h"

#include "ui/described_widget.h"
#include "ui/look/png_file.h"
#include "ui/pixels.h"
#include "ui/translated.h"
#include "ui/window_widget.h"

#include <QMenuBar>
#include <QStringList>

namespace ui {

namespace {

// A picture's natural size, in twips.
Box naturalSize(Picture picture, Twips left, Twips top) {
    const PictureSize size = pictureSize(picture);
    // Pixels become twips here, since layouts are kept in twips: at 15 twips per pixel, a picture
    // of 32 by 16 pixels gets a box of 480 by 240.
    return {left, top, Twips(size.width * core::TwipsPerPixel),
            Twips(size.height * core::TwipsPerPixel)};
}

} // namespace

Window::Window(const WindowLayout& layout) : widget_(new detail::WindowWidget(layout)) {
    // The widget names this Window to the input watcher through this pointer. release() nulls it,
    // and from then on a close or fullscreen change goes ahead without asking the watcher.
    widget_->window = this;
}

// The widget may still be inside its own close event; it decides when it goes.
Window::~Window() {
    // menuBar_ is destroyed after this body, when the widget and its QMenuBar may already be
    // deleted, so its destructor cannot rely on either.
    widget_->release();
}

Sprite& Window::addImage(Picture picture, Twips left, Twips top) {
    return addSprite(picture, naturalSize(picture, left, top), false);
}

Sprite& Window::addStretchedImage(Picture picture, Box box) {
    return addSprite(picture, box, true);
}

Sprite& Window::addSprite(Picture picture, Box box, bool stretched) {
    auto& sprite =
        widget_->keep(std::make_unique<Sprite>(picture, box, stretched, widget_->surface()));
    // The surface stores only the address and the widget owns the sprite, so the sprite has to
    // stay where it is for as long as the surface can paint.
    widget_->surface().addElement(&sprite);
    return sprite;
}

Label& Window::addLabel(const LabelLayout& layout) {
    auto& label = widget_->keep(std::make_unique<Label>(layout, widget_->surface()));
    widget_->surface().addElement(&label);
    return label;
}

void Window::addShape(const ShapeLayout& layout) {
    // Stored by value in the surface's list, so there is nothing to own and no handle through
    // which to change it later.
    widget_->surface().addElement(layout);
}

void Window::addLine(const LineLayout& layout) {
    widget_->surface().addElement(layout);
}

PictureBox& Window::addPictureBox(Picture picture, Twips left, Twips top) {
    // Tab moves the focus only when this count exceeds one, so each method that adds a child
    // control must raise it.
    widget_->addFocusable();
    return widget_->keep(
        std::make_unique<PictureBox>(picture, naturalSize(picture, left, top), widget_->surface()));
}

PushButton& Window::addButton(const ButtonLayout& layout) {
    widget_->addFocusable();
    return widget_->keep(std::make_unique<PushButton>(layout, widget_->surface()));
}

TextBox& Window::addTextBox(const Box& box) {
    widget_->addFocusable();
    return widget_->keep(std::make_unique<TextBox>(box, widget_->surface()));
}

MenuBar& Window::menuBar() {
    if (!menuBar_) {
        menuBar_ = std::make_unique<MenuBar>(*widget_);
    }
    return *menuBar_;
}

void Window::setOuterTop(Twips top) {
    // QWidget::move also sets WA_Moved, which show() reads to tell a placed window from one left
    // to the window manager.
    widget_->move(widget_->x(), detail::toPixels(top));
}

void Window::setOuterLeft(Twips left) {
    widget_->move(detail::toPixels(left), widget_->y());
}

// A window placed before its first show has its frame placed then; the window system's
// window does not exist yet (no identifier) until that show makes it.
void Window::show() {
    // Tested once, before the fit, because fitToScreenOnShow() itself creates the identifier for a
    // window that scales. The size is settled before the frame is placed.
    if (widget_->internalWinId() == 0) {
        widget_->fitToScreenOnShow();
        if (widget_->testAttribute(Qt::WA_Moved)) {
            detail::placeFrame(*widget_, widget_->pos());
        }
    }
    widget_->show();
}

void Window::hide() {
    widget_->hide();
}

bool Window::visible() const {
    return widget_->isVisible();
}

void Window::activate() {
    // This is the widget's own show, so the first-show fit and frame placement of Window::show()
    // do not happen here.
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void Window::changeFullScreen(bool fullScreen) {
    widget_->changeFullScreen(fullScreen);
}

bool Window::fullScreen() const {
    return widget_->isFullScreen();
}

void Window::onCloseBox(std::function<void()> handler) {
    widget_->setCloseBoxHandler(std::move(handler));
}

// Its handler may destroy this Window: nothing of it is touched after.
void Window::pressCloseBox() {
    widget_->pressCloseBox();
}

void Window::setAccessibleText(const AccessibleText& text, WindowRole role) {
    // The client area is the window's own content; the menu bar holds its commands.
    widget_->accessibleRole = role;
    detail::describeWidget(*widget_, text);
    detail::describeWidget(widget_->surface(), text);
    // Asking the widget for its menu bar would create one, hence the test. A bar first made after
    // this call gets no description from it.
    if (menuBar_) {
        detail::describeWidget(*widget_->menuBar(),
                               {"Menu bar", "The commands of " + text.name + "."});
    }
}

void Window::say(const std::string& text) {
    widget_->surface().say(detail::translated(text).toStdString());
}

void Window::sayInTurn(const std::vector<Sentence>& sentences) {
    QStringList said;
    for (const Sentence& sentence : sentences) {
        // Looked up with "%1" still in place, as the translation is keyed by the unfilled text.
        const QString words = detail::translated(sentence.text);
        // Tests whether a number is present, not its value, so 0 is filled in too.
        said << (sentence.number ? words.arg(*sentence.number) : words);
    }
    // Goes straight to the surface, as Window::say would look the joined, already translated text
    // up again.
    widget_->surface().say(said.join(' ').toStdString());
}

std::string Window::saveClientShot(const std::string& path) const {
    detail::Surface& surface = widget_->surface();
    const bool designedSize = surface.size() == surface.sizeHint();
    const QImage shot = designedSize ? surface.grab().toImage() : surface.designedShot();
    return detail::writePngFile(shot, path);
}

} // namespace ui

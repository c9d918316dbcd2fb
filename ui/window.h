// SPDX-License-Identifier: MIT
// A top-level window: caption, optional menu bar, a client area of a fixed size in twips with
// a background in a system colour, and the controls it holds. Destroying the Window destroys
// the visible window with all its controls.
#pragma once

#include "core/geometry.h"
#include "ui/controls.h"
#include "ui/look/colour.h"
#include "ui/menu.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

namespace detail {
class WindowWidget;
}

struct WindowLayout {
    std::string caption;
    Twips clientWidth = 0;
    Twips clientHeight = 0;
    Colour background = Colour::system(SystemColour::ButtonFace);
    // The window may be resized, maximised and made fullscreen, and its client area is then
    // drawn as the designed one scaled to fit, centred on the background colour. Only the
    // drawing scales: every position and size stays in twips as laid out. Such a window
    // holds no push button or text box.
    bool scalesToWindow = false;
};

// A sentence a window tells in the rules' English, "%1" in it standing for `number` where
// it has one.
struct Sentence {
    std::string text;
    std::optional<int> number = std::nullopt;
};

class Window {
  public:
    explicit Window(const WindowLayout& layout);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Windowless elements, drawn back to front in the order they are added.
    // An image is its picture's own size at its corner; a stretched one fills `box`.
    Sprite& addImage(Picture picture, Twips left, Twips top);
    Sprite& addStretchedImage(Picture picture, Box box);
    Label& addLabel(const LabelLayout& layout);
    void addShape(const ShapeLayout& layout);
    void addLine(const LineLayout& layout);

    // Child controls, drawn above every windowless element; the tab order is the order
    // in which they are added.
    PictureBox& addPictureBox(Picture picture, Twips left, Twips top);
    PushButton& addButton(const ButtonLayout& layout);
    TextBox& addTextBox(const Box& box);

    // The menu bar, made on first use, above the client area.
    MenuBar& menuBar();

    // The outer corner of the frame on the screen, in twips; set before the first show.
    void setOuterTop(Twips top);
    void setOuterLeft(Twips left);

    // Shows the window without modality.
    void show();
    void hide();
    bool visible() const;
    // Brings the window to the front and makes it the active window.
    void activate();

    // Fills the screen, or leaves it, as the player's own change of a window that scales
    // (F11, Escape): the watcher of the player's inputs hears it first.
    void changeFullScreen(bool fullScreen);
    bool fullScreen() const;

    // The close box. Without a handler, closing only hides the window. The handler may
    // destroy this Window; its widget then goes a moment later (ui/window_widget.cpp).
    void onCloseBox(std::function<void()> handler);
    // Presses the close box, as the user does.
    void pressCloseBox();

    // What a screen reader tells of the window itself, and what kind of window it is.
    void setAccessibleText(const AccessibleText& text, WindowRole role = WindowRole::Frame);
    // Tells a listening screen reader `text`, a sentence of the window's own, as the labels'
    // announced changes are told: wherever the keys are, and nothing on screen.
    void say(const std::string& text);
    // Tells them the sentences one after another, as one utterance. Each is translated on
    // its own, so a language may order a sentence's words as it likes around its number.
    void sayInTurn(const std::vector<Sentence>& sentences);

    // Writes a PNG of the client area at 15 twips per pixel, whole or not at all, at its
    // designed size however large the window is shown; returns an empty text on success,
    // else why it could not be written.
    std::string saveClientShot(const std::string& path) const;

    detail::WindowWidget& widget() const { return *widget_; }

  private:
    Sprite& addSprite(Picture picture, Box box, bool stretched);

    detail::WindowWidget* widget_; // released by ~Window, deleted now or after its close event
    std::unique_ptr<MenuBar> menuBar_;
};

} // namespace ui

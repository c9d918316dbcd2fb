// SPDX-License-Identifier: MIT
// The controls a window holds. Images, labels, the shape and lines are drawn on the window's
// own surface, back to front in the order they were added; picture boxes, buttons and text
// boxes are child controls drawn above all of them. Handles stay valid while their window
// exists; the window owns them. Each control holds the toolkit object it drives, made by
// ui/ alone: the surface it is drawn on, or its own widget.
#pragma once

#include "core/geometry.h"
#include "core/key_codes.h"
#include "ui/accessible_text.h"
#include "ui/look/colour.h"
#include "ui/look/font.h"
#include "ui/look/picture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The controls speak the basis's words: twips for places and sizes, key events for keys.
using core::Box;
using core::KeyEvent;
using core::Twips;

namespace detail {
class Surface;
class PictureBoxWidget;
class ButtonHandle;
class TextBoxWidget;
} // namespace detail

// A picture at a place. Left and Top are kept exactly as set; drawing rounds to pixels.
class Sprite {
  public:
    Twips left() const { return box_.left; }
    Twips top() const { return box_.top; }
    void setLeft(Twips left);
    void setTop(Twips top);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    Picture picture() const { return picture_; }
    bool stretched() const { return stretched_; }
    const Box& box() const { return box_; }
    void setAccessibleText(AccessibleText text);
    const AccessibleText& accessibleText() const { return accessible_; }

    Sprite(Picture picture, Box box, bool stretched, detail::Surface& surface);
    virtual ~Sprite() = default;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

  private:
    // What shows the sprite hears of its changes: the surface it is drawn on, or a picture
    // box's own widget. The surface reads a sprite's description when a screen reader asks.
    virtual void moved(const Box& before);
    virtual void shown();
    virtual void described() {}

    Picture picture_;
    Box box_;
    bool stretched_;
    bool visible_ = true;
    detail::Surface& surface_;
    AccessibleText accessible_;
};

// A focusable picture with key-down events: the game's ship.
class PictureBox : public Sprite {
  public:
    // Its widget stands on the surface at the picture's natural size.
    PictureBox(Picture picture, Box box, detail::Surface& surface);
    void onKeyDown(std::function<void(const KeyEvent&)> handler) { keyDown_ = std::move(handler); }
    void setFocus();
    bool hasFocus() const;

  private:
    friend class detail::PictureBoxWidget; // delivers the keys
    void deliverKeyDown(const KeyEvent& key) const;
    void moved(const Box& before) override;
    void shown() override;
    void described() override;

    detail::PictureBoxWidget* widget_; // a child of the surface
    std::function<void(const KeyEvent&)> keyDown_;
};

enum class Align { Left, Centre, Right };

struct LabelLayout {
    Box box;
    std::string caption;
    Font font;
    Colour text = Colour::system(SystemColour::ButtonText);
    Colour background = Colour::system(SystemColour::ButtonFace);
    bool opaque = true;
    Align align = Align::Left;
    bool wordWrap = false;
    bool visible = true;
};

// A text drawn in a box.
class Label {
  public:
    const std::string& caption() const { return layout_.caption; }
    void setCaption(const std::string& caption);
    bool visible() const { return layout_.visible; }
    void setVisible(bool visible);
    const LabelLayout& layout() const { return layout_; }
    // A label's accessible value is its caption; the name says what the caption is.
    void setAccessibleText(AccessibleText text) { accessible_ = std::move(text); }
    const AccessibleText& accessibleText() const { return accessible_; }

    Label(LabelLayout layout, detail::Surface& surface)
        : layout_(std::move(layout)), surface_(surface) {}
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

  private:
    LabelLayout layout_;
    detail::Surface& surface_;
    AccessibleText accessible_;
};

// Like labels reached by index, as lblTalk(0) to lblTalk(3).
template <typename Control> class ControlArray {
  public:
    void add(Control& control) { items_.push_back(&control); }
    Control& operator()(int index) const { return *items_.at(std::size_t(index)); }
    int count() const { return int(items_.size()); }

  private:
    std::vector<Control*> items_;
};

// A rectangle outline, one pixel wide, not filled.
struct ShapeLayout {
    Box box;
    Colour border = Colour::system(SystemColour::WindowText);
};

// A straight line one pixel wide between two points.
struct LineLayout {
    Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = Colour::system(SystemColour::WindowText);
};

struct ButtonLayout {
    Box box;
    std::string caption;
    std::optional<Picture> picture; // shown centred above the caption
    std::optional<Colour> background;
};

// A push button with a click event.
class PushButton {
  public:
    void onClick(std::function<void()> handler) { click_ = std::move(handler); }
    // A click, as the mouse or the space bar gives it.
    void click();
    void setFocus();
    bool hasFocus() const;
    void setAccessibleText(const AccessibleText& text);

    // Its button stands on the surface, in the box of its layout.
    PushButton(ButtonLayout layout, detail::Surface& surface);
    PushButton(const PushButton&) = delete;
    PushButton& operator=(const PushButton&) = delete;

  private:
    void deliverClick() const;
    ButtonLayout layout_;
    detail::ButtonHandle* handle_; // a child of the button, which the surface holds
    std::function<void()> click_;
};

// A one-line text box, holding up to MaxLength of text.
class TextBox {
  public:
    // The longest text a text box holds, in UTF-16 units: the toolkit's own bound for a
    // one-line box, far beyond any use, so that every edit is written whole on one line of
    // a recording.
    static constexpr int MaxLength = 32767;

    std::string text() const;
    // Enters text at the end of what the box holds, in one go, as a paste does.
    void typeText(const std::string& text);
    // Replaces the whole text with `text` (which may be empty) as one edit.
    void replaceText(const std::string& text);
    void setFocus();
    bool hasFocus() const;
    void setAccessibleText(const AccessibleText& text);

    // Its text box stands on the surface, in `box`.
    TextBox(Box box, detail::Surface& surface);
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;

  private:
    detail::TextBoxWidget* widget_; // a child of the surface
};

} // namespace ui

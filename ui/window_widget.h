// SPDX-License-Identifier: MIT
// The Qt side of a window: the top-level widget, the surface that draws the windowless
// elements back to front and repaints only what changed, and the child controls.
#pragma once

#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/window.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

class QAction;
class QAbstractButton;

namespace ui::detail {

// Twips to logical pixels, rounded to the nearest pixel.
int toPixels(Twips twips);
QRect pixelRect(const Box& box);

class SpriteView {
  public:
    virtual ~SpriteView() = default;
    virtual void spriteMoved(const Sprite& sprite, const Box& before) = 0;
    virtual void spriteShown(const Sprite& sprite) = 0;
    virtual void spriteDescribed(const Sprite& sprite) = 0;
};

class LabelView {
  public:
    virtual ~LabelView() = default;
    virtual void labelChanged(const Label& label) = 0;
};

class ButtonView {
  public:
    virtual ~ButtonView() = default;
    virtual QAbstractButton* button(const PushButton& control) = 0;
};

class TextBoxView {
  public:
    virtual ~TextBoxView() = default;
    virtual QLineEdit* lineEdit(const TextBox& control) = 0;
};

class MenuItemView {
  public:
    QAction* action = nullptr;
};

class MenuBarView {
  public:
    explicit MenuBarView(QMenuBar* bar) : bar(bar) {}
    QMenuBar* bar;
    std::vector<QMenu*> menus;
    std::vector<std::unique_ptr<MenuItemView>> items;
};

// The ship: a focusable child that takes every key while its window is active.
class PictureBoxWidget : public QWidget, public SpriteView {
  public:
    explicit PictureBoxWidget(QWidget* parent);
    void attach(PictureBox* model);
    void spriteMoved(const Sprite& sprite, const Box& before) override;
    void spriteShown(const Sprite& sprite) override;
    void spriteDescribed(const Sprite& sprite) override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    PictureBox* model_ = nullptr;
};

// The client area: draws the windowless elements in the order they were added.
class Surface : public QWidget, public SpriteView, public LabelView {
  public:
    Surface(QWidget* parent, const WindowLayout& layout);

    using Element = std::variant<const Sprite*, const Label*, ShapeLayout, LineLayout>;
    void addElement(Element element);

    void spriteMoved(const Sprite& sprite, const Box& before) override;
    void spriteShown(const Sprite& sprite) override;
    void spriteDescribed(const Sprite&) override {}
    void labelChanged(const Label& label) override;
    const std::vector<Element>& elements() const { return elements_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect placeOf(const Element& element) const;
    void draw(QPainter& painter, const QRegion& dirty, const Element& element) const;
    void drawSprite(QPainter& painter, const Sprite& sprite) const;
    void drawLabel(QPainter& painter, const Label& label) const;
    void drawShape(QPainter& painter, const ShapeLayout& shape) const;
    void drawLine(QPainter& painter, const LineLayout& line) const;
    QRect spriteRect(const Sprite& sprite, const Box& box) const;

    QColor background_;
    std::vector<Element> elements_;
};

// The top-level window: menu bar (if any) above the surface, fixed size.
class WindowWidget : public QWidget, public ButtonView, public TextBoxView {
  public:
    explicit WindowWidget(const WindowLayout& layout);
    ~WindowWidget() override;

    Surface& surface() { return *surface_; }
    MenuBarView& menuBarView();

    Sprite& addImage(Picture picture, Box box, bool stretched);
    PictureBox& addPictureBox(Picture picture, Twips left, Twips top);
    Label& addLabel(const LabelLayout& layout);
    PushButton& addButton(const ButtonLayout& layout);
    TextBox& addTextBox(const Box& box);

    QAbstractButton* button(const PushButton& control) override;
    QLineEdit* lineEdit(const TextBox& control) override;

    std::function<void()> closeBoxHandler;
    WindowRole accessibleRole = WindowRole::Frame;
    bool insideCloseEvent() const { return insideCloseEvent_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    Surface* surface_;
    std::unique_ptr<MenuBarView> menuBarView_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
    std::vector<std::unique_ptr<Label>> labels_;
    std::vector<std::pair<std::unique_ptr<PushButton>, QAbstractButton*>> buttons_;
    std::vector<std::pair<std::unique_ptr<TextBox>, QLineEdit*>> textBoxes_;
    std::vector<QWidget*> tabOrder_;
    bool insideCloseEvent_ = false;
};

} // namespace ui::detail

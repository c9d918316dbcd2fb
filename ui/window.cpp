// SPDX-License-Identifier: MIT
#include "ui/window.h"

#include "ui/accessibility.h"
#include "ui/keys.h"
#include "ui/observer.h"
#include "ui/palette.h"
#include "ui/picture_cache.h"
#include "ui/png_file.h"
#include "ui/window_widget.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <limits>

namespace ui {

namespace detail {

int toPixels(Twips twips) {
    return int(std::lround(twips / float(TwipsPerPixel)));
}

QRect pixelRect(const Box& box) {
    return QRect(toPixels(box.left), toPixels(box.top), toPixels(box.width), toPixels(box.height));
}

// ---- the ship ----

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBoxWidget::attach(PictureBox* model) {
    model_ = model;
    const PictureSize size = pictureSize(model->picture());
    setFixedSize(size.width, size.height);
    move(toPixels(model->left()), toPixels(model->top()));
}

void PictureBoxWidget::spriteMoved(const Sprite& sprite, const Box&) {
    move(toPixels(sprite.left()), toPixels(sprite.top()));
}

void PictureBoxWidget::spriteShown(const Sprite& sprite) {
    setVisible(sprite.visible());
}

void PictureBoxWidget::spriteDescribed(const Sprite& sprite) {
    describeWidget(*this, sprite.accessibleText());
}

bool PictureBoxWidget::event(QEvent* event) {
    // Every key goes to the game, Tab included, so the focus never leaves the ship.
    if (event->type() == QEvent::KeyPress) {
        model_->deliverKeyDown(toKeyEvent(static_cast<QKeyEvent&>(*event)));
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        model_->deliverKeyUp(toKeyEvent(static_cast<QKeyEvent&>(*event)));
        return true;
    }
    return QWidget::event(event);
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pictureCache().pixmap(model_->picture(), devicePixelRatioF()));
}

// ---- the surface ----

Surface::Surface(QWidget* parent, const WindowLayout& layout)
    : QWidget(parent), background_(toQColor(layout.background)) {
    setFixedSize(toPixels(layout.clientWidth), toPixels(layout.clientHeight));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Surface::addElement(Element element) {
    elements_.push_back(std::move(element));
    update();
}

QRect Surface::spriteRect(const Sprite& sprite, const Box& box) const {
    if (sprite.stretched()) {
        return pixelRect(box);
    }
    const PictureSize size = pictureSize(sprite.picture());
    return QRect(toPixels(box.left), toPixels(box.top), size.width, size.height);
}

void Surface::spriteMoved(const Sprite& sprite, const Box& before) {
    if (!sprite.visible()) {
        return;
    }
    const QRect was = spriteRect(sprite, before);
    const QRect now = spriteRect(sprite, sprite.box());
    if (was == now) {
        return;
    }
    // A step overlaps the old place along a row or column: one rectangle covers both
    // exactly, and one repaint request costs Qt half the region work of two.
    const bool sameColumn = was.left() == now.left() && was.right() == now.right();
    const bool sameRow = was.top() == now.top() && was.bottom() == now.bottom();
    if (was.intersects(now) && (sameColumn || sameRow)) {
        update(was.united(now));
    } else {
        update(was);
        update(now);
    }
}

void Surface::spriteShown(const Sprite& sprite) {
    update(spriteRect(sprite, sprite.box()));
}

void Surface::labelChanged(const Label& label) {
    update(pixelRect(label.layout().box));
    announceLabelChange(*this, label);
}

void Surface::paintEvent(QPaintEvent* event) {
    if (Observer* observer = ui::detail::observer()) {
        observer->surfacePainted();
    }
    QPainter painter(this);
    // The region rectangle by rectangle, never its bounding rectangle, so that bombs far
    // apart do not redraw what lies between them. Each element is drawn once, clipped to its
    // own place: a moved sprite lies wholly in the region, so Qt draws it with a plain blit
    // under a rectangular clip instead of clipping span by span (spans it hands to a thread
    // pool once there are many, at a cost per call far above the drawing itself).
    const QRegion& region = event->region();
    for (const QRect& dirty : region) {
        painter.setClipRect(dirty);
        painter.fillRect(dirty, background_);
    }
    for (const Element& element : elements_) {
        const QRect place = placeOf(element);
        if (region.intersects(place)) {
            painter.setClipRect(place);
            draw(painter, region, element);
        }
    }
}

// Where an element draws, in pixels; nowhere while it is hidden.
QRect Surface::placeOf(const Element& element) const {
    if (const auto* sprite = std::get_if<const Sprite*>(&element)) {
        return (*sprite)->visible() ? spriteRect(**sprite, (*sprite)->box()) : QRect();
    }
    if (const auto* label = std::get_if<const Label*>(&element)) {
        return (*label)->visible() ? pixelRect((*label)->layout().box) : QRect();
    }
    if (const auto* shape = std::get_if<ShapeLayout>(&element)) {
        return pixelRect(shape->box);
    }
    const LineLayout& line = std::get<LineLayout>(element);
    return QRect(QPoint(toPixels(line.x1), toPixels(line.y1)),
                 QPoint(toPixels(line.x2), toPixels(line.y2)))
        .normalized();
}

void Surface::draw(QPainter& painter, const QRegion& dirty, const Element& element) const {
    if (const auto* sprite = std::get_if<const Sprite*>(&element)) {
        drawSprite(painter, **sprite);
    } else if (const auto* label = std::get_if<const Label*>(&element)) {
        drawLabel(painter, **label);
    } else if (const auto* shape = std::get_if<ShapeLayout>(&element)) {
        // The outline is the box's edge: a change inside it leaves the outline alone.
        if (!(dirty - pixelRect(shape->box).adjusted(1, 1, -1, -1)).isEmpty()) {
            drawShape(painter, *shape);
        }
    } else {
        drawLine(painter, std::get<LineLayout>(element));
    }
}

void Surface::drawSprite(QPainter& painter, const Sprite& sprite) const {
    // Pictures are opaque, drawn for the screen's device pixels and never smoothed.
    const QRect place = spriteRect(sprite, sprite.box());
    const qreal ratio = devicePixelRatioF();
    if (sprite.stretched()) {
        const QPixmap& fitted = pictureCache().stretched(sprite.picture(), place.size(), ratio);
        if (!fitted.isNull()) {
            painter.drawPixmap(place.topLeft(), fitted);
            return;
        }
    }
    painter.drawPixmap(place, pictureCache().pixmap(sprite.picture(), ratio));
}

void Surface::drawLabel(QPainter& painter, const Label& label) const {
    const LabelLayout& layout = label.layout();
    const QRect box = pixelRect(layout.box);
    if (layout.opaque) {
        painter.fillRect(box, toQColor(layout.background));
    }
    if (layout.caption.empty()) {
        return;
    }
    int flags = Qt::AlignTop;
    flags |= layout.align == Align::Left     ? Qt::AlignLeft
             : layout.align == Align::Centre ? Qt::AlignHCenter
                                             : Qt::AlignRight;
    if (layout.wordWrap) {
        flags |= Qt::TextWordWrap;
    }
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setFont(toQFont(layout.font));
    painter.setPen(toQColor(layout.text));
    painter.drawText(box, flags, QString::fromStdString(layout.caption));
    painter.restore();
}

void Surface::drawShape(QPainter& painter, const ShapeLayout& shape) const {
    // A one-pixel border inside the box, drawn as four strips so it stays exact at any scale.
    const QRect box = pixelRect(shape.box);
    const QColor colour = toQColor(shape.border);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
}

void Surface::drawLine(QPainter& painter, const LineLayout& line) const {
    const QPoint from(toPixels(line.x1), toPixels(line.y1));
    const QPoint to(toPixels(line.x2), toPixels(line.y2));
    const QColor colour = toQColor(line.colour);
    if (from.y() == to.y() || from.x() == to.x()) {
        painter.fillRect(QRect(from, to).normalized(), colour);
        return;
    }
    painter.setPen(QPen(colour, 1));
    painter.drawLine(from, to);
}

// ---- push buttons ----

namespace {

// Enter and the keypad's Enter press a focused push button, as Space does: what every
// desktop does for a focused button, which Qt keeps to buttons in dialogs.
class EnterPressesButton : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

} // namespace

// ---- the window ----

WindowWidget::WindowWidget(const WindowLayout& layout) {
    // Every window keeps the size of its layout, so its frame offers no maximise button:
    // the frame the window manager draws on X11 (told through the window's hints) and the
    // one Qt draws itself on Wayland alike.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromStdString(layout.caption));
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

namespace {

// The desktop's style, but for the menu bar's keyboard mode: Alt alone, or Escape out of a
// menu, would give the menu bar the keyboard with no visible cue and take the arrows from
// the ship. A menu open on the screen still takes the keyboard, arrows and Enter included.
class MenuBarStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

MenuBarView& WindowWidget::menuBarView() {
    if (!menuBarView_) {
        auto* bar = new QMenuBar(this);
        bar->setNativeMenuBar(false);
        bar->setFocusPolicy(Qt::NoFocus);
        auto* style = new MenuBarStyle;
        style->setParent(bar);
        bar->setStyle(style);
        layout()->setMenuBar(bar);
        menuBarView_ = std::make_unique<MenuBarView>(bar);
    }
    return *menuBarView_;
}

Sprite& WindowWidget::addImage(Picture picture, Box box, bool stretched) {
    if (!stretched) {
        const PictureSize size = pictureSize(picture);
        box.width = Twips(size.width * TwipsPerPixel);
        box.height = Twips(size.height * TwipsPerPixel);
    }
    sprites_.push_back(std::make_unique<Sprite>(picture, box, stretched, surface_));
    surface_->addElement(sprites_.back().get());
    return *sprites_.back();
}

PictureBox& WindowWidget::addPictureBox(Picture picture, Twips left, Twips top) {
    const PictureSize size = pictureSize(picture);
    const Box box{left, top, Twips(size.width * TwipsPerPixel), Twips(size.height * TwipsPerPixel)};
    auto* widget = new PictureBoxWidget(surface_);
    auto ship = std::make_unique<PictureBox>(picture, box, false, widget);
    widget->attach(ship.get());
    PictureBox& result = *ship;
    sprites_.push_back(std::move(ship));
    tabOrder_.push_back(widget);
    return result;
}

Label& WindowWidget::addLabel(const LabelLayout& layout) {
    labels_.push_back(std::make_unique<Label>(layout, surface_));
    surface_->addElement(labels_.back().get());
    return *labels_.back();
}

PushButton& WindowWidget::addButton(const ButtonLayout& layout) {
    QAbstractButton* button = nullptr;
    if (layout.picture) {
        // A picture above the caption, as a tool button lays it out.
        auto* tool = new QToolButton(surface_);
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Both drawings: the button shows the one made for its screen's device pixels.
        QIcon icon(pictureCache().pixmap(*layout.picture, 1));
        icon.addPixmap(pictureCache().pixmap(*layout.picture, 2));
        tool->setIcon(icon);
        const PictureSize size = pictureSize(*layout.picture);
        tool->setIconSize(QSize(size.width, size.height));
        button = tool;
    } else {
        button = new QPushButton(surface_);
    }
    button->setText(QString::fromStdString(layout.caption));
    button->setGeometry(pixelRect(layout.box));
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(new EnterPressesButton(button));
    if (layout.background) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, toQColor(*layout.background));
        button->setPalette(palette);
        button->setAutoFillBackground(true);
    }
    auto control = std::make_unique<PushButton>(layout, this);
    PushButton* raw = control.get();
    QObject::connect(button, &QAbstractButton::clicked, [raw] { raw->deliverClick(); });
    buttons_.emplace_back(std::move(control), button);
    tabOrder_.push_back(button);
    return *raw;
}

TextBox& WindowWidget::addTextBox(const Box& box) {
    auto* edit = new QLineEdit(surface_);
    edit->setGeometry(pixelRect(box));
    // No limit on the length of the text: the box takes whatever is typed or pasted.
    edit->setMaxLength(std::numeric_limits<int>::max());
    auto control = std::make_unique<TextBox>(box, this);
    TextBox* raw = control.get();
    textBoxes_.emplace_back(std::move(control), edit);
    tabOrder_.push_back(edit);
    return *raw;
}

QAbstractButton* WindowWidget::button(const PushButton& control) {
    for (auto& [model, widget] : buttons_) {
        if (model.get() == &control) {
            return widget;
        }
    }
    return nullptr;
}

QLineEdit* WindowWidget::lineEdit(const TextBox& control) {
    for (auto& [model, widget] : textBoxes_) {
        if (model.get() == &control) {
            return widget;
        }
    }
    return nullptr;
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!closeBoxHandler) {
        return;
    }
    // The handler may destroy the Window that owns this widget; keep our own copy.
    const std::function<void()> handler = closeBoxHandler;
    insideCloseEvent_ = true;
    handler();
    insideCloseEvent_ = false;
}

bool WindowWidget::focusNextPrevChild(bool next) {
    // Only windows with more than one focusable control move the focus with Tab.
    return tabOrder_.size() > 1 && QWidget::focusNextPrevChild(next);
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

} // namespace detail

Window::Window(const WindowLayout& layout)
    : layout_(layout), widget_(new detail::WindowWidget(layout)) {}

Window::~Window() {
    widget_->closeBoxHandler = nullptr;
    widget_->hide();
    if (widget_->insideCloseEvent()) {
        widget_->deleteLater(); // still inside its own close event
    } else {
        delete widget_;
    }
}

Sprite& Window::addImage(Picture picture, Box box, bool stretched) {
    return widget_->addImage(picture, box, stretched);
}

Label& Window::addLabel(const LabelLayout& layout) {
    return widget_->addLabel(layout);
}

void Window::addShape(const ShapeLayout& layout) {
    widget_->surface().addElement(layout);
}

void Window::addLine(const LineLayout& layout) {
    widget_->surface().addElement(layout);
}

PictureBox& Window::addPictureBox(Picture picture, Twips left, Twips top) {
    return widget_->addPictureBox(picture, left, top);
}

PushButton& Window::addButton(const ButtonLayout& layout) {
    return widget_->addButton(layout);
}

TextBox& Window::addTextBox(const Box& box) {
    return widget_->addTextBox(box);
}

MenuBar& Window::menuBar() {
    if (!menuBar_) {
        menuBar_ = std::make_unique<MenuBar>(&widget_->menuBarView());
    }
    return *menuBar_;
}

void Window::setOuterTop(Twips top) {
    widget_->move(widget_->x(), detail::toPixels(top));
}

void Window::setOuterLeft(Twips left) {
    widget_->move(detail::toPixels(left), widget_->y());
}

void Window::show() {
    if (!widget_->testAttribute(Qt::WA_WState_Created) && widget_->testAttribute(Qt::WA_Moved)) {
        detail::placeFrame(*widget_, widget_->pos());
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
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void Window::onCloseBox(std::function<void()> handler) {
    widget_->closeBoxHandler = std::move(handler);
}

void Window::pressCloseBox() {
    // The close event the window system sends, whether the window is shown or hidden.
    // Its handler may destroy this Window: touch only locals afterwards.
    const QPointer<detail::WindowWidget> widget = widget_;
    const bool handled = widget_->closeBoxHandler != nullptr;
    QCloseEvent event;
    QCoreApplication::sendEvent(widget, &event);
    if (!handled && widget && event.isAccepted()) {
        widget->hide();
    }
}

void Window::setAccessibleText(const AccessibleText& text, WindowRole role) {
    // The client area is the window's own content; the menu bar holds its commands.
    widget_->accessibleRole = role;
    detail::describeWidget(*widget_, text);
    detail::describeWidget(widget_->surface(), text);
    if (menuBar_) {
        detail::describeWidget(*widget_->menuBarView().bar,
                               {"Menu bar", "The commands of " + text.name + "."});
    }
}

std::string Window::saveClientShot(const std::string& path) const {
    const QImage shot = widget_->surface().grab().toImage();
    return detail::writePngFile(shot, QString::fromStdString(path)).toStdString();
}

} // namespace ui

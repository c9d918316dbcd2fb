// SPDX-License-Identifier: MIT
#include "ui/screen_reader/interfaces.h"

#include "ui/picture_box_widget.h"
#include "ui/pixels.h"
#include "ui/screen_reader/accessible_leaf.h"
#include "ui/screen_reader/announcer.h"
#include "ui/screen_reader/menu_item_accessible.h"
#include "ui/translated.h"
#include "ui/window_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>

#include <deque>
#include <map>
#include <vector>

namespace ui::detail {

namespace {

// The game's texts in the player's language; a number (the score) stands as it is.
QString qt(const std::string& text) {
    return translated(text);
}

// One windowless sprite or label, as a child of its surface. A label's caption is its
// text, read-only, as a screen reader reads any label's (the score's "Score" is its name,
// the number its text).
class ElementAccessible : public AccessibleLeaf, public QAccessibleTextInterface {
  public:
    ElementAccessible(Surface* surface, Surface::Element element)
        : surface_(surface), element_(element) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface && asLabel()
                   ? static_cast<QAccessibleTextInterface*>(this)
                   : nullptr;
    }

    bool isValid() const override { return !surface_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return surface_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(surface_.data());
    }

    QString text(QAccessible::Text kind) const override {
        if (const Label* label = asLabel()) {
            return labelText(*label, kind);
        }
        const AccessibleText& described = asSprite()->accessibleText();
        return kind == QAccessible::Name          ? qt(described.name)
               : kind == QAccessible::Description ? qt(described.description)
                                                  : QString();
    }

    QRect rect() const override {
        const QRect local = localRect();
        return QRect(surface_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override {
        return asLabel() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = asLabel() ? !asLabel()->visible() : !asSprite()->visible();
        // A sprite parked below the field is out of view, yet still there.
        state.offscreen = !surface_->rect().intersects(localRect());
        return state;
    }

    bool shows(const Label& label) const { return asLabel() == &label; }

    // Tells a listening reader what changed: the caption, as the caption before it replaced,
    // and whether the label is shown. Gives what the player is to hear of it, if anything:
    // an announced label's caption as it shows or changes while shown.
    QString tellChange(const Surface::LabelBefore& before) {
        const Label& label = *asLabel();
        const QString was = qt(before.caption);
        if (caption() != was) {
            QAccessibleTextUpdateEvent event(this, 0, was, caption());
            QAccessible::updateAccessibility(&event);
        }
        if (label.visible() != before.visible) {
            // Reaches the bus as the label's "showing" state turning on or off.
            QAccessibleEvent event(this, label.visible() ? QAccessible::ObjectShow
                                                         : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&event);
        }
        const bool changed = caption() != was || !before.visible;
        return changed ? announcedNow() : QString();
    }

    // What an announced label says while it is shown; nothing for any other element.
    QString announcedNow() const {
        const Label* label = asLabel();
        const bool spoken =
            label && label->accessibleText().announced && label->visible() && !caption().isEmpty();
        return spoken ? announcement() : QString();
    }

    // ---- the caption as read-only text ----
    QString text(int startOffset, int endOffset) const override {
        return caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(caption().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

  private:
    // The caption, after the label's name where it has one of its own ("Score 3").
    QString announcement() const {
        const std::string& name = asLabel()->accessibleText().name;
        return name.empty() ? caption() : qt(name) + ' ' + caption();
    }

    QString caption() const { return asLabel() ? qt(asLabel()->caption()) : QString(); }

    const Label* asLabel() const {
        const auto* label = std::get_if<const Label*>(&element_);
        return label ? *label : nullptr;
    }
    const Sprite* asSprite() const { return std::get<const Sprite*>(element_); }

    QRect localRect() const {
        return asLabel() ? pixelRect(asLabel()->layout().box) : pixelRect(asSprite()->box());
    }

    static QString labelText(const Label& label, QAccessible::Text kind) {
        const AccessibleText& described = label.accessibleText();
        switch (kind) {
        case QAccessible::Name:
            return qt(described.name.empty() ? label.caption() : described.name);
        case QAccessible::Description:
            return qt(described.description);
        case QAccessible::Value:
            return qt(label.caption());
        default:
            return QString();
        }
    }

    QPointer<Surface> surface_;
    Surface::Element element_;
};

bool isDescribed(const Surface::Element& element) {
    if (std::holds_alternative<const Label*>(element)) {
        return true;
    }
    if (const auto* sprite = std::get_if<const Sprite*>(&element)) {
        return !(*sprite)->accessibleText().name.empty();
    }
    return false; // the outline and rules are decoration
}

const void* identity(const Surface::Element& element) {
    if (const auto* label = std::get_if<const Label*>(&element)) {
        return *label;
    }
    return std::get<const Sprite*>(element);
}

// A window's client area: its child controls first, then its described sprites and labels
// in drawing order, then the notifications of what it said last, the newest last. Their
// interfaces are made when first asked for, as screen readers ask.
class SurfaceAccessible : public QAccessibleWidget {
  public:
    // Far more than a reader lags behind: the notifications older than these are let go.
    static constexpr std::size_t KeptNotifications = 16;

    explicit SurfaceAccessible(Surface* surface)
        : QAccessibleWidget(surface, QAccessible::Client), surface_(surface) {}

    ~SurfaceAccessible() override {
        for (const auto& [element, id] : made_) {
            QAccessible::deleteAccessibleInterface(id);
        }
        for (QAccessible::Id id : said_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override {
        return QAccessibleWidget::childCount() + int(elements().size() + said_.size());
    }

    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) {
            return QAccessibleWidget::child(index);
        }
        const std::vector<QAccessibleInterface*> described = elements();
        const auto element = std::size_t(index - widgets);
        if (element < described.size()) {
            return described[element];
        }
        const std::size_t notification = element - described.size();
        return notification < said_.size() ? QAccessible::accessibleInterface(said_[notification])
                                           : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> described = elements();
        for (std::size_t i = 0; i < described.size(); ++i) {
            if (described[i] == child) {
                return QAccessibleWidget::childCount() + int(i);
            }
        }
        for (std::size_t i = 0; i < said_.size(); ++i) {
            if (QAccessible::accessibleInterface(said_[i]) == child) {
                return QAccessibleWidget::childCount() + int(described.size() + i);
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    // The announced labels shown now, in drawing order: what is to be said as the window
    // opens.
    std::vector<QString> shownAnnouncements() const {
        std::vector<QString> said;
        for (QAccessibleInterface* element : elements()) {
            const QString spoken = static_cast<ElementAccessible*>(element)->announcedNow();
            if (!spoken.isEmpty()) {
                said.push_back(spoken);
            }
        }
        return said;
    }

    // Says `text` through a notification of its own; the one before it is hidden.
    void announce(const QString& text) {
        if (!said_.empty()) {
            static_cast<Announcer*>(QAccessible::accessibleInterface(said_.back()))->hide();
        }
        auto* notification = new Announcer(surface_, text);
        said_.push_back(QAccessible::registerAccessibleInterface(notification));
        if (said_.size() > KeptNotifications) {
            QAccessible::deleteAccessibleInterface(said_.front());
            said_.pop_front();
        }
        notification->show();
    }

    ElementAccessible* find(const Label& label) const {
        for (QAccessibleInterface* element : elements()) {
            if (static_cast<ElementAccessible*>(element)->shows(label)) {
                return static_cast<ElementAccessible*>(element);
            }
        }
        return nullptr;
    }

  private:
    std::vector<QAccessibleInterface*> elements() const {
        std::vector<QAccessibleInterface*> described;
        for (const Surface::Element& element : surface_->elements()) {
            if (isDescribed(element)) {
                described.push_back(interfaceOf(element));
            }
        }
        return described;
    }

    QAccessibleInterface* interfaceOf(const Surface::Element& element) const {
        auto found = made_.find(identity(element));
        if (found == made_.end()) {
            auto* made = new ElementAccessible(surface_, element);
            found = made_.emplace(identity(element), QAccessible::registerAccessibleInterface(made))
                        .first;
        }
        return QAccessible::accessibleInterface(found->second);
    }

    Surface* surface_;
    mutable std::map<const void*, QAccessible::Id> made_;
    std::deque<QAccessible::Id> said_;
};

// The ship's picture box. Qt reports a widget focused while it holds the keyboard focus,
// and it keeps it while a menu's list is open; but then the list's highlighted item is the
// focus, and the ship has the keys again only once the list is closed.
class ShipAccessible : public QAccessibleWidget {
  public:
    explicit ShipAccessible(QWidget* ship) : QAccessibleWidget(ship, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (QApplication::activePopupWidget()) {
            state.focused = false;
        }
        return state;
    }
};

} // namespace

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    // A top-level window: the game's frame, or a dialog beside it.
    if (auto* window = dynamic_cast<WindowWidget*>(object)) {
        return new QAccessibleWidget(window, window->accessibleRole == WindowRole::Dialog
                                                 ? QAccessible::Dialog
                                                 : QAccessible::Window);
    }
    if (auto* surface = dynamic_cast<Surface*>(object)) {
        return new SurfaceAccessible(surface);
    }
    if (auto* ship = dynamic_cast<PictureBoxWidget*>(object)) {
        return new ShipAccessible(ship);
    }
    return makeMenuItemInterface(object);
}

void tellLabelChange(Surface& surface, const Label& label, const Surface::LabelBefore& before) {
    if (!QAccessible::isActive()) {
        return; // nobody listens: no work on the game's tick
    }
    auto* parent = static_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(&surface));
    ElementAccessible* element = parent ? parent->find(label) : nullptr;
    const QString spoken = element ? element->tellChange(before) : QString();
    if (!spoken.isEmpty()) {
        parent->announce(spoken);
    }
}

void announceShownLabels(Surface& surface) {
    auto* parent = static_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(&surface));
    for (const QString& spoken : parent->shownAnnouncements()) {
        parent->announce(spoken);
    }
}

void sayOn(Surface& surface, const std::string& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (auto* parent =
            static_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(&surface))) {
        parent->announce(qt(text));
    }
}

void announceIn(QWidget& window, const QString& text) {
    auto* surface = window.findChild<Surface*>();
    if (!surface || !QAccessible::isActive()) {
        return;
    }
    if (auto* parent =
            static_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(surface))) {
        parent->announce(text);
    }
}

} // namespace ui::detail

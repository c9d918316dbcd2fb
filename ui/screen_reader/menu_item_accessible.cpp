// SPDX-License-Identifier: MIT
#include "ui/screen_reader/menu_item_accessible.h"

#include "ui/screen_reader/accessible_leaf.h"
#include "ui/translated.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace ui::detail {

namespace {

// The name AT-SPI readers give the action of a button or menu item.
const QString ClickAction = QStringLiteral("click");

// A caption as it is read: without the mark of its access key ("Cu&t" is "Cut"), a doubled
// mark being a plain "&".
QString withoutAccessMark(const QString& caption) {
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        read += caption.at(i);
    }
    return read;
}

class MenuItemAccessible : public AccessibleLeaf, public QAccessibleActionInterface {
  public:
    explicit MenuItemAccessible(QAction* action) : action_(action) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    bool isValid() const override { return action_ && list(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return list()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(list());
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return withoutAccessMark(action_->text());
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return QString();
        }
    }

    QRect rect() const override {
        const QRect local = list()->actionGeometry(action_);
        return QRect(list()->mapToGlobal(local.topLeft()), local.size());
    }

    // Shown with its list; the highlighted item of an open list has the focus.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !list()->isVisible();
        state.focusable = true;
        state.focused = list()->isVisible() && list()->activeAction() == action_;
        state.disabled = !action_->isEnabled();
        return state;
    }

    QStringList actionNames() const override {
        return action_->isSeparator() ? QStringList() : QStringList{ClickAction};
    }
    QString localizedActionName(const QString& name) const override { return name; }
    QString localizedActionDescription(const QString& name) const override {
        return name == ClickAction ? translated("Chooses the item") : QString();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // The same path as a click or the keyboard: the item's own trigger.
    void doAction(const QString& name) override {
        if (name == ClickAction && action_) {
            action_->trigger();
        }
    }

  private:
    QMenu* list() const { return action_ ? qobject_cast<QMenu*>(action_->parent()) : nullptr; }

    QPointer<QAction> action_;
};

} // namespace

// A list's own action (its title on the menu bar) has a menu of its own and stays Qt's.
QAccessibleInterface* makeMenuItemInterface(QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (!action || action->menu() || !qobject_cast<QMenu*>(action->parent())) {
        return nullptr;
    }
    return new MenuItemAccessible(action);
}

} // namespace ui::detail

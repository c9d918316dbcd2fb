// SPDX-License-Identifier: MIT
#include "ui/menu.h"

#include "ui/accessibility.h"
#include "ui/errors.h"
#include "ui/palette.h"
#include "ui/window_widget.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace ui {

void MenuItem::setCaption(const std::string& caption) {
    caption_ = caption;
    view_->action->setText(QString::fromStdString(caption));
}

void MenuItem::choose() const {
    if (chosen_) {
        guardedCall(chosen_);
    }
}

MenuItem& Menu::addItem(const std::string& name, const std::string& caption,
                        const std::string& shortcut) {
    auto view = std::make_unique<detail::MenuItemView>();
    QMenu* menu = bar_->menus.at(std::size_t(index_));
    view->action = menu->addAction(QString::fromStdString(caption));
    view->action->setObjectName(QString::fromStdString(name));
    if (!shortcut.empty()) {
        view->action->setShortcut(QKeySequence(QString::fromStdString(shortcut)));
    }
    auto item = std::make_unique<MenuItem>(name, caption, view.get());
    MenuItem* raw = item.get();
    QObject::connect(view->action, &QAction::triggered, [raw] { raw->choose(); });
    bar_->items.push_back(std::move(view));
    items_.push_back(std::move(item));
    return *raw;
}

void Menu::setAccessibleText(const AccessibleText& text) {
    detail::describeWidget(*bar_->menus.at(std::size_t(index_)), text);
}

Menu& MenuBar::addMenu(const std::string& name, const std::string& caption) {
    QMenu* menu = view_->bar->addMenu(QString::fromStdString(caption));
    menu->setObjectName(QString::fromStdString(name));
    // A menu opens as a window of its own, which takes nothing from the menu bar's window.
    menu->setPalette(detail::standardSchemePalette());
    menu->setFont(detail::defaultFont());
    view_->menus.push_back(menu);
    menus_.push_back(std::make_unique<Menu>(name, caption, view_, int(menus_.size())));
    return *menus_.back();
}

MenuItem* MenuBar::findByCaption(const std::string& caption) const {
    for (const auto& menu : menus_) {
        for (const auto& item : menu->items()) {
            if (item->caption() == caption) {
                return item.get();
            }
        }
    }
    return nullptr;
}

} // namespace ui

// SPDX-License-Identifier: MIT
#include "ui/menu.h"

#include "ui/described_widget.h"
#include "ui/input.h"
#include "ui/look/fonts.h"
#include "ui/look/palette.h"
#include "ui/look/standard_scheme_style.h"
#include "ui/translated.h"
#include "ui/window_widget.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace ui {

namespace detail {

// A menu of the menu bar. It opens as a window of its own, which takes nothing from the menu
// bar's window: it is given the windows' colours and font itself, and its list is drawn as
// the standard scheme draws one, on the window's face grey with 3-D edges, so it matches
// the window it drops over.
class MenuWidget : public QMenu {
  public:
    MenuWidget(QMenuBar& bar, const std::string& name, const std::string& caption)
        : QMenu(translated(caption), &bar) {
        setObjectName(QString::fromStdString(name));
        setPalette(standardSchemePalette());
        setFont(defaultFont());
        drawInStandardScheme(*this);
        bar.addMenu(this);
    }
};

// A menu item's entry in its menu, with its shortcut.
class MenuAction : public QAction {
  public:
    MenuAction(QMenu& menu, const std::string& name, const std::string& caption,
               const std::string& shortcut)
        : QAction(translated(caption), &menu) {
        setObjectName(QString::fromStdString(name));
        if (!shortcut.empty()) {
            setShortcut(QKeySequence(QString::fromStdString(shortcut)));
        }
        menu.addAction(this);
    }

    // True while the item's keyboard shortcut is choosing it.
    bool byShortcut() const { return byShortcut_; }

  protected:
    bool event(QEvent* event) override {
        byShortcut_ = event->type() == QEvent::Shortcut;
        const bool handled = QAction::event(event);
        byShortcut_ = false;
        return handled;
    }

  private:
    bool byShortcut_ = false;
};

} // namespace detail

MenuItem::MenuItem(std::string name, std::string caption, const std::string& shortcut,
                   detail::MenuWidget& menu)
    : caption_(std::move(caption)),
      action_(new detail::MenuAction(menu, name, caption_, shortcut)) {
    QObject::connect(action_, &QAction::triggered, [this] { choose(action_->byShortcut()); });
}

void MenuItem::setCaption(const std::string& caption) {
    caption_ = caption;
    action_->setText(detail::translated(caption));
}

// The shortcut belongs to the menu bar, so it acts in the bar's window, as the item's own
// shortcut does; an open list has the keyboard and takes the key itself.
void MenuItem::addKey(const std::string& key) {
    auto* bar = static_cast<QWidget*>(action_->parent()->parent());
    auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(key)), bar);
    shortcut->setAutoRepeat(false); // a key held down chooses the item once
    QObject::connect(shortcut, &QShortcut::activated, action_, [this] { choose(true); });
}

void MenuItem::choose(bool byShortcut) const {
    detail::handlePlayerInput(
        [&](InputWatcher& watcher, std::int64_t stamp) {
            return watcher.menuChosen(*this, byShortcut, stamp);
        },
        chosen_);
}

Menu::Menu(std::string name, std::string caption, detail::WindowWidget& window)
    : name_(std::move(name)), widget_(new detail::MenuWidget(*window.menuBar(), name_, caption)) {}

MenuItem& Menu::addItem(const std::string& name, const std::string& caption,
                        const std::string& shortcut) {
    items_.push_back(std::make_unique<MenuItem>(name, caption, shortcut, *widget_));
    return *items_.back();
}

void Menu::setAccessibleText(const AccessibleText& text) {
    detail::describeWidget(*widget_, text);
}

Menu& MenuBar::addMenu(const std::string& name, const std::string& caption) {
    menus_.push_back(std::make_unique<Menu>(name, caption, window_));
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

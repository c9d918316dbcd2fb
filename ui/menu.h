// SPDX-License-Identifier: MIT
// A window's menu bar: menus with items whose captions can be read and written while the
// game runs, each with a chosen-item event. Each holds the toolkit object it drives.
#pragma once

#include "ui/accessible_text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

namespace detail {
class WindowWidget;
class MenuWidget;
class MenuAction;
} // namespace detail

class MenuItem {
  public:
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    void onChosen(std::function<void()> handler) { chosen_ = std::move(handler); }
    // Chooses the item as a click does; byShortcut as its keyboard shortcut does.
    void choose(bool byShortcut = false) const;
    // One more key, as "P" or "Pause", that chooses the item as its shortcut does while the
    // window is the active window and no menu is open; not shown beside the caption.
    void addKey(const std::string& key);

    // The item's action, last in `menu`; shortcut as Menu::addItem takes it.
    MenuItem(std::string name, std::string caption, const std::string& shortcut,
             detail::MenuWidget& menu);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

  private:
    std::string caption_;
    detail::MenuAction* action_; // a child of its menu
    std::function<void()> chosen_;
};

class Menu {
  public:
    // shortcut: empty, or as "Ctrl+Q"; shown beside the caption and active while the
    // window is the active window.
    MenuItem& addItem(const std::string& name, const std::string& caption,
                      const std::string& shortcut = "");
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
    // What a screen reader says of the menu when it opens.
    void setAccessibleText(const AccessibleText& text);

    // The menu, last on the window's menu bar.
    Menu(std::string name, std::string caption, detail::WindowWidget& window);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

  private:
    std::string name_;
    detail::MenuWidget* widget_; // a child of the menu bar
    std::vector<std::unique_ptr<MenuItem>> items_;
};

class MenuBar {
  public:
    Menu& addMenu(const std::string& name, const std::string& caption);
    // The item whose caption reads `caption` now, exactly; null if none.
    MenuItem* findByCaption(const std::string& caption) const;
    const std::vector<std::unique_ptr<Menu>>& menus() const { return menus_; }

    // The window's menu bar, which its widget makes on first use.
    explicit MenuBar(detail::WindowWidget& window) : window_(window) {}
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

  private:
    detail::WindowWidget& window_;
    std::vector<std::unique_ptr<Menu>> menus_;
};

} // namespace ui

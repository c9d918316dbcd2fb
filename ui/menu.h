// SPDX-License-Identifier: MIT
// A window's menu bar: menus with items whose captions can be read and written while the
// game runs, each with a chosen-item event.
#pragma once

#include "ui/accessible_text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

namespace detail {
class MenuBarView;
class MenuItemView;
} // namespace detail

class MenuItem {
  public:
    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    void onChosen(std::function<void()> handler) { chosen_ = std::move(handler); }
    // Chooses the item as a click does.
    void choose() const;

    MenuItem(std::string name, std::string caption, detail::MenuItemView* view)
        : name_(std::move(name)), caption_(std::move(caption)), view_(view) {}
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

  private:
    std::string name_;
    std::string caption_;
    detail::MenuItemView* view_;
    std::function<void()> chosen_;
};

class Menu {
  public:
    // shortcut: empty, or as "Ctrl+Q"; shown beside the caption and active while the
    // window is the active window.
    MenuItem& addItem(const std::string& name, const std::string& caption,
                      const std::string& shortcut = "");
    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
    // What a screen reader says of the menu when it opens.
    void setAccessibleText(const AccessibleText& text);

    Menu(std::string name, std::string caption, detail::MenuBarView* bar, int index)
        : name_(std::move(name)), caption_(std::move(caption)), bar_(bar), index_(index) {}
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

  private:
    std::string name_;
    std::string caption_;
    detail::MenuBarView* bar_;
    int index_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

class MenuBar {
  public:
    Menu& addMenu(const std::string& name, const std::string& caption);
    // The item whose caption reads `caption` now, exactly; null if none.
    MenuItem* findByCaption(const std::string& caption) const;
    const std::vector<std::unique_ptr<Menu>>& menus() const { return menus_; }

    explicit MenuBar(detail::MenuBarView* view) : view_(view) {}
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

  private:
    detail::MenuBarView* view_;
    std::vector<std::unique_ptr<Menu>> menus_;
};

} // namespace ui

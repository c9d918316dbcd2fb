// SPDX-License-Identifier: MIT
// frmMain's layout as data: every box of the window once, the one list of the order in
// which its elements are drawn (back to front) and of its tab order, and its menus. The
// game window's constructor asks for each control by name; the order of the members in
// its header changes nothing of what is drawn on top.
#pragma once

#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/window.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The game window's frame: caption, client area and background.
ui::WindowLayout MainWindowLayout();

// Builds frmMain's controls from the layout the first time one of them is asked for, all at
// once: the windowless elements in drawing order, then the focusable controls in tab order,
// then the menus left to right. Each control is then handed out by its name; a name the
// layout does not have is a fault of the program, refused with std::logic_error.
class MainWindowControls {
  public:
    explicit MainWindowControls(ui::Window& window) : window_(window) {}

    ui::Sprite& image(std::string_view name);
    ui::Label& label(std::string_view name);
    ui::PictureBox& pictureBox(std::string_view name);
    ui::Menu& menu(std::string_view name);
    ui::MenuItem& menuItem(std::string_view name);

  private:
    template <typename Control> struct Named {
        std::string name;
        Control* control;
    };
    template <typename Control>
    Control& find(const std::vector<Named<Control>>& controls, std::string_view name);
    void buildOnce();
    void addDrawn();
    void addFocusable();
    void addMenus();

    ui::Window& window_;
    bool built_ = false;
    std::vector<Named<ui::Sprite>> images_;
    std::vector<Named<ui::Label>> labels_;
    std::vector<Named<ui::PictureBox>> pictureBoxes_;
    std::vector<Named<ui::Menu>> menus_;
    std::vector<Named<ui::MenuItem>> menuItems_;
};

} // namespace game

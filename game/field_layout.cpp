// SPDX-License-Identifier: MIT
#include "game/field_layout.h"

#include "game/constants.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace game {

namespace {

using ui::Picture;

// An image sprite at its picture's own size, by its corner.
struct ImageLayout {
    Picture picture;
    Twips left;
    Twips top;
};

// An image sprite stretched to fill its box.
struct StretchedImageLayout {
    Picture picture;
    core::Box box;
};

struct DrawnElement {
    const char* name;
    std::variant<ImageLayout, StretchedImageLayout, ui::LabelLayout, ui::ShapeLayout> layout;
};

// The bombs, the laser and the explosions stand parked below the client area until play
// moves them.
ui::LabelLayout LoseLayout() {
    return {.box = {2400, 1800, 2175, 495},
            .caption = "You Lose",
            .font = {.face = "MS Sans Serif", .points = 24, .weight = 400},
            .text = ui::Colour::rgb(255, 0, 0),
            // Only the text: a bomb falling behind it stays whole.
            .opaque = false,
            .align = ui::Align::Left,
            .visible = false};
}

// The drawing order, back to front: a bomb passes behind the loss message, the laser and
// the buildings; imgBang covers imgBang2 where both stand, so blinking imgBang shows the
// two in turn. The score labels keep the window's default font and label colours.
std::vector<DrawnElement> DrawingOrder() {
    return {
        {"Shape2", ui::ShapeLayout{.box = {0, 0, 6855, 6855},
                                   .border = ui::Colour::system(ui::SystemColour::WindowText)}},
        {"imgBomb1", ImageLayout{Picture::Bomb, 1440, 7200}},
        {"imgBomb2", ImageLayout{Picture::Bomb, 2040, 7200}},
        {"imgBomb3", ImageLayout{Picture::Bomb, 2640, 7200}},
        {"lblLose", LoseLayout()},
        {"imgBang2", ImageLayout{Picture::Bang2, 4800, 6960}},
        {"imgBang", ImageLayout{Picture::Bang, 3360, 6960}},
        {"imgLaser", ImageLayout{Picture::Laser, 720, 7200}},
        {"lblExplain",
         ui::LabelLayout{.box = {4320, 120, 1335, 255}, .caption = "Bombs Destroyed:", .font = {}}},
        {"lblDisplay", ui::LabelLayout{.box = {5640, 120, 495, 255}, .caption = "", .font = {}}},
        {"img3", StretchedImageLayout{Picture::Building3, {2400, 5520, 840, 1410}}},
        {"img4", StretchedImageLayout{Picture::Building4, {3480, 5040, 855, 1890}}},
        {"img5", ImageLayout{Picture::Building5, 4680, 5880}},
        {"img6", StretchedImageLayout{Picture::Building6, {6000, 4080, 840, 2760}}},
        {"img1", StretchedImageLayout{Picture::Building1, {0, 4920, 885, 1905}}},
        {"img2", StretchedImageLayout{Picture::Building2, {1200, 3720, 855, 3210}}},
    };
}

// The tab order: the ship, drawn above every element, is the one control that takes the
// keyboard focus.
struct FocusableElement {
    const char* name;
    Picture picture;
    Twips left;
    Twips top;
};
constexpr FocusableElement TabOrder[] = {
    {"picShip", Picture::Ship, ShipStartLeft, ShipStartTop},
};

struct ItemLayout {
    const char* name;
    const char* caption;
    const char* shortcut = "";
    std::vector<const char*> keys = {}; // the desktop's game keys that choose it too
};
struct MenuLayout {
    const char* name;
    const char* caption;
    std::vector<ItemLayout> items;
};

// The menus left to right, each with its items top to bottom.
std::vector<MenuLayout> Menus() {
    return {
        {"mnuFile",
         "File",
         {{"mnuReset", "Reset"},
          {"mnuOne", "1 Bomb"},
          {"mnuTwo", "2 Bombs"},
          {"mnuThree", "3 Bombs"},
          {"mnuPause", PauseCaption, "", {"P", "Pause"}},
          {"mnuExit", "Exit", "Ctrl+Q"}}},
        {"mnuOptions", "Options", {{"mnuSpeed", "Difficulty"}, {"mnuNothingyet", "Empty"}}},
        {"mnuHelp", "Help", {{"mnuIntro", "Introduction"}, {"mnuAbout", "About"}}},
    };
}

} // namespace

ui::WindowLayout MainWindowLayout() {
    return {.caption = "Drovana",
            .clientWidth = 8010,
            .clientHeight = 6870,
            .background = ui::Colour::system(ui::SystemColour::ButtonFace),
            .scalesToWindow = true};
}

ui::Sprite& MainWindowControls::image(std::string_view name) {
    return find(images_, name);
}

ui::Label& MainWindowControls::label(std::string_view name) {
    return find(labels_, name);
}

ui::PictureBox& MainWindowControls::pictureBox(std::string_view name) {
    return find(pictureBoxes_, name);
}

ui::Menu& MainWindowControls::menu(std::string_view name) {
    return find(menus_, name);
}

ui::MenuItem& MainWindowControls::menuItem(std::string_view name) {
    return find(menuItems_, name);
}

template <typename Control>
Control& MainWindowControls::find(const std::vector<Named<Control>>& controls,
                                  std::string_view name) {
    buildOnce();
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [name](const auto& named) { return named.name == name; });
    if (found == controls.end()) {
        throw std::logic_error("the game window's layout has no " + std::string(name));
    }
    return *found->control;
}

void MainWindowControls::buildOnce() {
    if (built_) {
        return;
    }
    built_ = true;
    addDrawn();
    addFocusable();
    addMenus();
}

void MainWindowControls::addDrawn() {
    for (const DrawnElement& element : DrawingOrder()) {
        if (const auto* image = std::get_if<ImageLayout>(&element.layout)) {
            images_.push_back(
                {element.name, &window_.addImage(image->picture, image->left, image->top)});
        } else if (const auto* fitted = std::get_if<StretchedImageLayout>(&element.layout)) {
            images_.push_back(
                {element.name, &window_.addStretchedImage(fitted->picture, fitted->box)});
        } else if (const auto* label = std::get_if<ui::LabelLayout>(&element.layout)) {
            labels_.push_back({element.name, &window_.addLabel(*label)});
        } else {
            window_.addShape(std::get<ui::ShapeLayout>(element.layout));
        }
    }
}

void MainWindowControls::addFocusable() {
    for (const FocusableElement& element : TabOrder) {
        pictureBoxes_.push_back(
            {element.name, &window_.addPictureBox(element.picture, element.left, element.top)});
    }
}

void MainWindowControls::addMenus() {
    for (const MenuLayout& layout : Menus()) {
        ui::Menu& menu = window_.menuBar().addMenu(layout.name, layout.caption);
        menus_.push_back({layout.name, &menu});
        for (const ItemLayout& item : layout.items) {
            ui::MenuItem& added = menu.addItem(item.name, item.caption, item.shortcut);
            for (const char* key : item.keys) {
                added.addKey(key);
            }
            menuItems_.push_back({item.name, &added});
        }
    }
}

} // namespace game

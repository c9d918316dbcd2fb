// SPDX-License-Identifier: MIT
// The game's pictures, built into the program as resources from the table assets/pictures.txt.
#pragma once

namespace ui {

enum class Picture {
    Ship,
    Bomb,
    Laser,
    Bang,
    Bang2,
    Building1,
    Building2,
    Building3,
    Building4,
    Building5,
    Building6,
    Emblem,
    CartoonBomb,
};

// How many pictures there are: one past the last.
constexpr int PictureCount = int(Picture::CartoonBomb) + 1;

// Width and height of a picture in pixels at its own size, as its PNG has them.
struct PictureSize {
    int width;
    int height;
};
PictureSize pictureSize(Picture picture);

} // namespace ui

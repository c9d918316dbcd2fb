// SPDX-License-Identifier: MIT
#include "ui/picture.h"
#include "ui/picture_cache.h"

#include <QImage>

#include <array>

namespace ui {

namespace {

struct PictureEntry {
    const char* resource;
    PictureSize size;
};

// Indexed by the value of Picture, so the rows must keep that enum's order: value 1 gives
// bomb.png. PictureCache has 13 slots under the same index, so a new row needs a slot there too.
constexpr std::array<PictureEntry, 13> Pictures = {{
    {":/pictures/ship.png", {68, 60}},
    {":/pictures/bomb.png", {29, 54}},
    {":/pictures/laser.png", {7, 52}},
    {":/pictures/bang.png", {82, 76}},
    {":/pictures/bang2.png", {83, 77}},
    {":/pictures/building1.png", {75, 127}},
    {":/pictures/building2.png", {74, 214}},
    {":/pictures/building3.png", {72, 94}},
    {":/pictures/building4.png", {73, 126}},
    {":/pictures/building5.png", {72, 65}},
    {":/pictures/building6.png", {72, 184}},
    {":/pictures/emblem.png", {102, 104}},
    {":/pictures/cartoon_bomb.png", {124, 69}},
}};

} // namespace

// Answered from the table without decoding the file; a value past the last row throws
// std::out_of_range.
PictureSize pictureSize(Picture picture) {
    return Pictures.at(std::size_t(picture)).size;
}

namespace detail {

// The reference points into the cache's own array, so it is valid only while the cache lives.
const QPixmap& PictureCache::pixmap(Picture picture) {
    QPixmap& slot = pixmaps_.at(std::size_t(picture));
    // An image that cannot be read leaves the slot null, so the next call tries again.
    if (slot.isNull()) {
        // Converted once to the screen's own format, so painting never converts.
        const QImage image(QString::fromLatin1(Pictures.at(std::size_t(picture)).resource));
        slot = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    }
    return slot;
}

} // namespace detail
} // namespace ui

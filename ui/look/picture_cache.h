// SPDX-License-Identifier: MIT
// The pictures as pixmaps, loaded from the resources once per run: each at its own size,
// drawn at twice the size for screens of more than one device pixel per pixel, the
// stretched ones made once for their boxes, and each scaled for a field shown scaled.
#pragma once

#include "ui/look/picture.h"

#include <QPixmap>
#include <QSize>

#include <array>
#include <map>
#include <tuple>

namespace ui::detail {

// The running application keeps one; while it lives, pictureCache() is that one.
class PictureCache {
  public:
    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture at its natural size for a device pixel ratio: above 1 the drawing made
    // at twice the size, so edges stay sharp instead of being pixel-doubled.
    const QPixmap& pixmap(Picture picture, qreal ratio = 1);

    // The picture stretched to `size` logical pixels, pixel for pixel at a whole device
    // pixel ratio; a null pixmap at a ratio that is not whole, where the caller lets the
    // painter scale pixmap(). At every whole ratio the same columns and rows of the picture
    // are kept as at ratio 1, so what is even at 1 (the building windows) is even at 2.
    const QPixmap& stretched(Picture picture, QSize size, qreal ratio);

    // The picture scaled to fill `size` logical pixels, as the game's field shows it in a
    // window larger or smaller than designed; null for an empty size. Kept until forgotten.
    const QPixmap& scaled(Picture picture, QSize size, qreal ratio);
    // The field's scale changed: the pictures made for the last one are not drawn again.
    void forgetScaled();

  private:
    std::array<QPixmap, PictureCount> pixmaps_;
    std::array<QPixmap, PictureCount> doubled_;
    std::map<std::tuple<Picture, int, int, int>, QPixmap> stretched_;
    std::map<std::tuple<Picture, int, int>, QPixmap> scaled_;
    QPixmap none_;
};

// The running application's cache.
PictureCache& pictureCache();

} // namespace ui::detail

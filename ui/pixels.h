// SPDX-License-Identifier: MIT
// Twips to the toolkit's logical pixels, where ui/ draws and places widgets.
#pragma once

#include "ui/geometry.h"

#include <QRect>

#include <cmath>

namespace ui::detail {

// Rounded to the nearest pixel.
inline int toPixels(Twips twips) {
    return int(std::lround(twips / float(TwipsPerPixel)));
}

inline QRect pixelRect(const Box& box) {
    return QRect(toPixels(box.left), toPixels(box.top), toPixels(box.width), toPixels(box.height));
}

} // namespace ui::detail

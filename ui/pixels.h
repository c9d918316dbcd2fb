// SPDX-License-Identifier: MIT
// Twips to the toolkit's logical pixels, where ui/ draws and places widgets.
#pragma once

#include "core/geometry.h"

#include <QRect>

#include <cmath>

namespace ui::detail {

// Rounded to the nearest pixel.
inline int toPixels(core::Twips twips) {
    return int(std::lround(twips / float(core::TwipsPerPixel)));
}

inline QRect pixelRect(const core::Box& box) {
    return QRect(toPixels(box.left), toPixels(box.top), toPixels(box.width), toPixels(box.height));
}

} // namespace ui::detail

// SPDX-License-Identifier: MIT
// The pictures as pixmaps, loaded from the resources once per run.
#pragma once

#include "ui/picture.h"

#include <QPixmap>

#include <array>

namespace ui::detail {

class PictureCache {
  public:
    const QPixmap& pixmap(Picture picture);

  private:
    std::array<QPixmap, 13> pixmaps_;
};

// The running application's cache.
PictureCache& pictureCache();

} // namespace ui::detail

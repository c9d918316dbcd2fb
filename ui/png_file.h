// SPDX-License-Identifier: MIT
// Writing a picture to a PNG file whole or not at all.
#pragma once

#include <QImage>
#include <QString>

namespace ui::detail {

// Writes the image as a PNG at the path. A regular file (or a new one) is replaced only
// once the whole PNG is written, so a failure leaves what was there before; a device or a
// pipe is written directly. Returns an empty text on success, else why it failed.
QString writePngFile(const QImage& image, const QString& path);

} // namespace ui::detail

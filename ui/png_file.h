// SPDX-License-Identifier: MIT
// Writing a picture to a PNG file, or any bytes to a file, whole or not at all.
#pragma once

#include <QImage>
#include <QString>

namespace ui::detail {

// Writes the image as a PNG at the path. A regular file (or a new one) is replaced only
// once the whole PNG is written, so a failure leaves what was there before, and the new
// file keeps the old one's mode, owner and group; a device (/dev/null) is written directly.
// Refused, changing nothing: a path whose last part is a symbolic link (never followed), a
// pipe or a socket (nothing would read it), a file the program may not write or whose mode
// makes it read-only, and a path holding a NUL byte. Returns an empty text on success, else
// why it failed.
QString writePngFile(const QImage& image, const QString& path);

// Writes the bytes to the path as writePngFile writes a PNG, under the same rules.
QString writeWholeFile(const QByteArray& bytes, const QString& path);

} // namespace ui::detail

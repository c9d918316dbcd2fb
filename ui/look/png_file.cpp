// SPDX-License-Identifier: MIT
#include "ui/look/png_file.h"

#include "desktop/file_writer.h"

#include <QBuffer>

namespace ui::detail {

namespace {

// Encodes the image in memory first, so a failed encoding returns its message before anything is
// written to the path.
QByteArray encodePng(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        // A failed save may leave partial bytes; clearing them lets the caller take empty as
        // failure.
        png.clear();
    }
    return png;
}

} // namespace

std::string writePngFile(const QImage& image, const std::string& path) {
    const QByteArray png = encodePng(image);
    if (png.isEmpty()) {
        return "the picture cannot be encoded";
    }
    return desktop::writeWholeFile(path,
                                   std::string_view(png.constData(), std::size_t(png.size())));
}

} // namespace ui::detail

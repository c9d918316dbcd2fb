// SPDX-License-Identifier: MIT
// Writing a picture to a PNG file, whole or not at all.
#pragma once

#include <QImage>

#include <string>

namespace ui::detail {

// Writes the image as a PNG at the path, a name as bytes, by the program's one way of
// writing a file (desktop/file_writer.h): a file replaced only once the whole PNG is
// written, keeping its mode, owner and group; a device or a pipe written in place; links
// to anything else, sockets, folders and read-only files refused, changing nothing.
// Returns an empty text on success, else why it failed.
std::string writePngFile(const QImage& image, const std::string& path);

} // namespace ui::detail

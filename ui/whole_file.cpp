// SPDX-License-Identifier: MIT
#include "ui/whole_file.h"

#include "ui/png_file.h"

namespace ui {

// Converts between standard strings and Qt's types around detail::writeWholeFile; zero bytes in
// the content are kept.
std::string writeWholeFile(const std::string& bytes, const std::string& path) {
    return detail::writeWholeFile(QByteArray::fromStdString(bytes), QString::fromStdString(path))
        .toStdString();
}

} // namespace ui

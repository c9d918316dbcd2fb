// SPDX-License-Identifier: MIT
// Writing a file whole or not at all, as a window's picture is written (ui/png_file.h): for
// what the layers above write, such as the script tool's recording of the sound.
#pragma once

#include <string>

namespace ui {

// Writes the bytes to the path; an empty text on success, else why it could not be written.
std::string writeWholeFile(const std::string& bytes, const std::string& path);

} // namespace ui

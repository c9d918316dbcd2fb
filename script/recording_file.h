// SPDX-License-Identifier: MIT
// The file a recording is written to as the game goes, a line at a time, each line handed to
// the system at once: a program that is killed leaves every line written before. Nothing at
// the file's name changes until the game reaches its window: a game that ends before (no
// display, a signal) leaves an earlier file as it was, and no new one. A line the disk has no
// room for is not written at all, so the file always ends on a whole line and replays.
#pragma once

#include "desktop/file_writer.h"

#include <memory>
#include <string>
#include <string_view>

namespace script {

class RecordingFile {
  public:
    // The file to be at `path`, by the program's one way of writing a file, beginning with
    // `firstLine`; null, with the reason in `why`, when it cannot be written.
    static std::unique_ptr<RecordingFile> create(const std::string& path,
                                                 std::string_view firstLine, std::string& why);

    // The file takes its name, holding the first line: once the game has its window.
    bool begin(std::string& why);

    // Appends the line whole, or nothing of it; false, with the reason in `why`, when the
    // system refuses it.
    bool writeLine(std::string_view line, std::string& why);

  private:
    explicit RecordingFile(std::unique_ptr<desktop::FileWriter> file) : file_(std::move(file)) {}
    std::unique_ptr<desktop::FileWriter> file_;
};

} // namespace script

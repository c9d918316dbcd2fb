// SPDX-License-Identifier: MIT
// The file a recording is written to as the game goes, a line at a time, each line handed to
// the system at once: a program that is killed leaves every line written before. A file that
// was there is replaced whole: the first line goes to a new file beside it, which then takes
// its name in one step, so the old file is never seen half written over.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace script {

class RecordingFile {
  public:
    // The file at `path`, holding `firstLine` alone; null, with the reason in `why`, when it
    // cannot be written. A device or a pipe (standard output, say) is written in place.
    static std::unique_ptr<RecordingFile> create(const std::string& path,
                                                 std::string_view firstLine, std::string& why);
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // Appends the line; false, with the reason in `why`, when the system refuses it.
    bool writeLine(std::string_view line, std::string& why);

  private:
    explicit RecordingFile(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace script

// SPDX-License-Identifier: MIT
// The lines of a script, read from a file descriptor: a byte-order mark at the start is
// skipped, a read error is an error rather than the end, a line has a bounded length, and
// lines are counted without limit.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace script {

// The script could not be read on (a directory, a failing disk).
class ReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A line longer than ScriptSource::MaxLineBytes: the script is read no further.
class LineTooLong : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The script file opened for reading (a folder is refused); -1, with the reason in `why`,
// when it cannot be read.
int openScriptFile(const char* path, std::string& why);

class ScriptSource {
  public:
    // Far above any real command, and small enough that an endless line (/dev/zero) is
    // refused at once.
    static constexpr std::size_t MaxLineBytes = 1024 * 1024;

    // Reads from the descriptor, which stays open and belongs to the caller.
    explicit ScriptSource(int fd) : fd_(fd) {}

    // The next line without its newline; false once the script has ended. Throws
    // ReadError, naming the cause, when the script cannot be read, and LineTooLong once the
    // line passes MaxLineBytes, having read at most one byte beyond it.
    bool nextLine(std::string& line);

    // The number of the line last given, from 1.
    std::uint64_t lineNumber() const { return lineNumber_; }

  private:
    bool fill();
    std::size_t findNewline();
    void takeLine(std::size_t end, std::string& line);

    int fd_;
    std::string buffer_;
    std::size_t start_ = 0;
    bool ended_ = false;
    std::uint64_t lineNumber_ = 0;
};

} // namespace script

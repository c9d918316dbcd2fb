// SPDX-License-Identifier: MIT
// The lines of a script, read from a file descriptor or from a text in memory: a byte-order
// mark at the start is skipped, a read error is an error rather than the end, a descriptor
// that has nothing yet (a non-blocking pipe) is waited for, a line has a bounded length,
// and lines are counted without limit.
#pragma once

#include "script/kept_text.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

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

// A script kept whole that grew past its bound (see ScriptSource::keepText).
class ScriptTooLarge : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The descriptor given to stopWhenReadable became readable while the script was awaited.
class ReadingStopped : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The script file opened for reading (a folder is refused); -1, with the reason in `why`,
// when it cannot be read. Opening never waits: a FIFO with no writer yet is opened at once,
// non-blocking, and its reading waits for the writer.
int openScriptFile(const char* path, std::string& why);

class ScriptSource {
  public:
    // Far above any real command, and small enough that an endless line (/dev/zero) is
    // refused at once.
    static constexpr std::size_t MaxLineBytes = 1024 * 1024;

    // Reads from the descriptor, which stays open and belongs to the caller.
    explicit ScriptSource(int fd) : fd_(fd) {}
    // Reads the lines of a text that outlives the source.
    explicit ScriptSource(std::string_view text) : text_(text), inMemory_(true) {}

    // From now on every byte read is kept, for takeText(); once more than `maxBytes` have
    // come, the reading throws ScriptTooLarge.
    void keepText(std::size_t maxBytes);
    // Waiting for the script ends, with ReadingStopped, once `fd` is readable (the pipe of
    // the termination signals); -1 waits for the script alone.
    void stopWhenReadable(int fd) { stopFd_ = fd; }

    // The next line without its newline; false once the script has ended. Throws
    // ReadError, naming the cause, when the script cannot be read, and LineTooLong once the
    // line passes MaxLineBytes, having read at most one byte beyond it.
    bool nextLine(std::string& line);

    // The number of the line last given, from 1.
    std::uint64_t lineNumber() const { return lineNumber_; }

    // Everything read since keepText(), once the script has ended.
    KeptText takeText() { return std::move(kept_); }

    // How far the lines given have reached into a text in memory or kept: the bytes before
    // the next line.
    std::size_t position() const { return start_; }

  private:
    std::string_view data() const {
        return inMemory_ ? text_ : keeping_ ? kept_.view() : std::string_view(buffer_);
    }
    bool fill();
    void awaitData();
    std::size_t findNewline();
    void takeLine(std::size_t end, std::string& line);

    int fd_ = -1;
    std::string_view text_;
    bool inMemory_ = false;
    bool keeping_ = false;
    std::size_t maxKeptBytes_ = 0;
    int stopFd_ = -1;
    std::string buffer_; // what was read and not yet given, unless the text is kept
    KeptText kept_;      // every byte read, when it is kept
    std::size_t start_ = 0;
    bool ended_ = false;
    std::uint64_t lineNumber_ = 0;
};

} // namespace script

// SPDX-License-Identifier: MIT
#include "script/script_source.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace script {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t ChunkBytes = 64 * 1024;

void skipByteOrderMark(std::string& firstLine) {
    if (std::string_view(firstLine).starts_with(ByteOrderMark)) {
        firstLine.erase(0, ByteOrderMark.size());
    }
}

} // namespace

int openScriptFile(const char* path, std::string& why) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        why = std::strerror(EISDIR);
        close(fd);
        return -1;
    }
    return fd;
}

// Reads one more chunk into the buffer; false at the end of the script. Called only while
// the buffer from start_ holds no newline, so all of it belongs to the line being read.
bool ScriptSource::fill() {
    const std::size_t pending = buffer_.size() - start_;
    if (pending > MaxLineBytes) {
        throw LineTooLong("the line is longer than " + std::to_string(MaxLineBytes) +
                          " bytes, the most a script line may have");
    }
    std::array<char, ChunkBytes> chunk;
    const std::size_t wanted = std::min(chunk.size(), MaxLineBytes + 1 - pending);
    for (;;) {
        const ssize_t got = read(fd_, chunk.data(), wanted);
        if (got > 0) {
            buffer_.append(chunk.data(), std::size_t(got));
            return true;
        }
        if (got == 0) {
            return false;
        }
        if (errno != EINTR) {
            throw ReadError(std::strerror(errno));
        }
    }
}

bool ScriptSource::nextLine(std::string& line) {
    if (ended_) {
        return false;
    }
    const std::size_t newline = findNewline();
    if (ended_ && start_ == buffer_.size()) {
        return false;
    }
    takeLine(newline == std::string::npos ? buffer_.size() : newline, line);
    if (++lineNumber_ == 1) {
        skipByteOrderMark(line);
    }
    return true;
}

// The newline that ends the line from start_, reading on as needed; npos, with ended_ set,
// when the script ends first. Searches only what arrived since the last look, so a long
// line is read in linear time.
std::size_t ScriptSource::findNewline() {
    std::size_t searched = start_;
    std::size_t newline = buffer_.find('\n', searched);
    while (newline == std::string::npos) {
        searched = buffer_.size();
        if (!fill()) {
            ended_ = true;
            return std::string::npos;
        }
        newline = buffer_.find('\n', searched);
    }
    return newline;
}

// The line from start_ to `end`, its newline passed. The buffer is emptied once read whole,
// and its read part dropped once it passes a chunk, so it never grows with the script.
void ScriptSource::takeLine(std::size_t end, std::string& line) {
    line.assign(buffer_, start_, end - start_);
    start_ = end + 1;
    if (start_ >= buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ > ChunkBytes) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
}

} // namespace script

// SPDX-License-Identifier: MIT
#include "script/script_source.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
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

[[noreturn]] void refuseLongLine() {
    throw LineTooLong("the line is longer than " + std::to_string(ScriptSource::MaxLineBytes) +
                      " bytes, the most a script line may have");
}

} // namespace

int openScriptFile(const char* path, std::string& why) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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

void ScriptSource::keepText(std::size_t maxBytes) {
    keeping_ = true;
    maxKeptBytes_ = maxBytes;
    struct stat status {};
    if (!inMemory_ && fstat(fd_, &status) == 0 && S_ISREG(status.st_mode) &&
        std::size_t(status.st_size) <= maxBytes) {
        kept_.reserve(std::size_t(status.st_size)); // taken once, not grown
    }
}

// Waits until the descriptor has data or its end (a pipe or FIFO whose writer has not come
// yet, or has nothing yet, waits here rather than reading as ended or failing with EAGAIN),
// or the stopping descriptor is readable.
void ScriptSource::awaitData() {
    pollfd waiting[2] = {{fd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    const nfds_t count = stopFd_ >= 0 ? 2 : 1;
    while (poll(waiting, count, -1) < 0) {
        if (errno != EINTR && errno != EAGAIN) {
            throw ReadError(std::strerror(errno));
        }
    }
    if (count == 2 && waiting[1].revents != 0) {
        throw ReadingStopped("the reading was stopped");
    }
}

// Reads one more chunk into the buffer; false at the end of the script. Called only while
// the buffer from start_ holds no newline, so all of it belongs to the line being read.
bool ScriptSource::fill() {
    if (inMemory_) {
        return false;
    }
    const std::size_t pending = data().size() - start_;
    if (pending > MaxLineBytes) {
        refuseLongLine();
    }
    std::array<char, ChunkBytes> chunk;
    const std::size_t wanted = std::min(chunk.size(), MaxLineBytes + 1 - pending);
    for (;;) {
        awaitData();
        const ssize_t got = read(fd_, chunk.data(), wanted);
        if (got > 0) {
            if (!keeping_) {
                buffer_.append(chunk.data(), std::size_t(got));
                return true;
            }
            if (kept_.size() + std::size_t(got) > maxKeptBytes_) {
                throw ScriptTooLarge("larger than " + std::to_string(maxKeptBytes_) + " bytes");
            }
            kept_.append(chunk.data(), std::size_t(got));
            return true;
        }
        if (got == 0) {
            return false;
        }
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            throw ReadError(std::strerror(errno));
        }
    }
}

bool ScriptSource::nextLine(std::string& line) {
    if (ended_) {
        return false;
    }
    const std::size_t newline = findNewline();
    if (ended_ && start_ == data().size()) {
        return false;
    }
    takeLine(newline == std::string::npos ? data().size() : newline, line);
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
    std::size_t newline = data().find('\n', searched);
    while (newline == std::string::npos) {
        searched = data().size();
        if (!fill()) {
            ended_ = true;
            return std::string::npos;
        }
        newline = data().find('\n', searched);
    }
    return newline;
}

// The line from start_ to `end`, its newline passed. Unless the text is kept, the buffer
// is emptied once read whole, and its read part dropped once it passes a chunk, so it never
// grows with the script.
void ScriptSource::takeLine(std::size_t end, std::string& line) {
    if (end - start_ > MaxLineBytes) {
        refuseLongLine(); // a text in memory holds it whole
    }
    line.assign(data().substr(start_, end - start_));
    start_ = end + 1;
    if (inMemory_ || keeping_) {
        return;
    }
    if (start_ >= buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ > ChunkBytes) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
}

} // namespace script

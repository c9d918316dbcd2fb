// SPDX-License-Identifier: MIT
#include "script/recording_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace script {

namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

// Writes every byte, through interruptions; false, with errno set, when the system refuses.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// The folder the file is in, for its new file to be made beside it.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permissions a new file gets from the user's mask, as any program's new file does.
mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// A device or a pipe: written in place. A pipe without a reader is refused, not waited on.
int openInPlace(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    return fd;
}

// A new file beside `path` with `firstLine`, renamed to `path`; -1, with errno set, if not.
int replaceWhole(const std::string& path, mode_t mode, std::string_view firstLine) {
    std::string temporary = folderOf(path) + "/." + nameOf(path) + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (fchmod(fd, mode) != 0 || !writeAll(fd, firstLine) ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        close(fd);
        unlink(temporary.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

// A device or a pipe, opened and given `firstLine`; -1, with errno set, if not.
int writeInPlace(const std::string& path, std::string_view firstLine) {
    const int fd = openInPlace(path);
    if (fd >= 0 && !writeAll(fd, firstLine)) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// What is at `path` already: a folder is refused, a regular file replaced whole with its own
// permissions, anything else written in place; -1, with errno set, if not.
int openExisting(const std::string& path, const struct stat& status, std::string_view firstLine) {
    if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    // A file the user may not write is not replaced either, though its folder would allow it.
    if (access(path.c_str(), W_OK) != 0) {
        return -1;
    }
    if (S_ISREG(status.st_mode)) {
        return replaceWhole(path, status.st_mode & 07777, firstLine);
    }
    return writeInPlace(path, firstLine);
}

} // namespace

std::unique_ptr<RecordingFile> RecordingFile::create(const std::string& path,
                                                     std::string_view firstLine, std::string& why) {
    const std::string line = std::string(firstLine) + '\n';
    struct stat status {};
    const int fd = stat(path.c_str(), &status) == 0 ? openExisting(path, status, line)
                                                    : replaceWhole(path, newFileMode(), line);
    if (fd < 0) {
        why = systemReason(errno);
        return nullptr;
    }
    return std::unique_ptr<RecordingFile>(new RecordingFile(fd));
}

RecordingFile::~RecordingFile() {
    close(fd_);
}

bool RecordingFile::writeLine(std::string_view line, std::string& why) {
    if (!writeAll(fd_, std::string(line) + '\n')) {
        why = systemReason(errno);
        return false;
    }
    return true;
}

} // namespace script

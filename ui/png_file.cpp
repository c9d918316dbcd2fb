// SPDX-License-Identifier: MIT
#include "ui/png_file.h"

#include <QBuffer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ui::detail {

namespace {

QByteArray encodePng(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        png.clear();
    }
    return png;
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Every byte into the descriptor; the errno of the failure, or 0.
int writeAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    const char* end = next + bytes.size();
    while (next < end) {
        const ssize_t written = write(fd, next, std::size_t(end - next));
        if (written > 0) {
            next += written;
        } else if (written == 0) {
            return EIO;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// A new file beside the target, created exclusively so that nothing already there (a link
// planted in a shared folder) is opened; the umask applies to its mode as to any new file.
int createBeside(const std::string& path, std::string& temporary) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "." + name + "." + std::to_string(getpid()) + "." +
                    std::to_string(attempt) + ".part";
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// The mode, owner and group of the file being replaced, as far as the program may give
// them: a user cannot give away a file, and the mode still applies then.
void takeOver(int fd, const struct stat& old) {
    [[maybe_unused]] const int owned = fchown(fd, old.st_uid, old.st_gid);
    fchmod(fd, old.st_mode & 07777);
}

// A new or regular file: through a file beside it renamed over it once complete. The
// rename replaces the name itself, never what a link there would point to.
QString replaceFile(const QByteArray& png, const std::string& path, const struct stat* old) {
    std::string temporary;
    const int fd = createBeside(path, temporary);
    if (fd < 0) {
        return systemError(errno);
    }
    if (old) {
        takeOver(fd, *old);
    }
    int error = writeAll(fd, png);
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
        return systemError(error);
    }
    return QString();
}

// A device cannot be renamed over: it is written in place, every byte checked. Opened
// without following a link or waiting for a reader, and written only if it still is one.
QString writeInPlace(const QByteArray& png, const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return systemError(errno);
    }
    struct stat status {};
    int error = fstat(fd, &status) != 0 ? errno : 0;
    if (error == 0 && !S_ISCHR(status.st_mode) && !S_ISBLK(status.st_mode)) {
        close(fd);
        return QStringLiteral("it is no longer a device");
    }
    if (error == 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = writeAll(fd, png);
    }
    close(fd);
    return error == 0 ? QString() : systemError(error);
}

// Whether an existing regular file may be replaced: the system must let the program write
// it, and its mode must not mark it read-only, which the superuser is otherwise let past.
QString refusalToReplace(const std::string& path, const struct stat& status) {
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return systemError(errno);
    }
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return QStringLiteral("the file is read-only");
    }
    return QString();
}

// The kinds of file a picture is never written to, by what the last part of the path is.
QString refusalOfKind(const struct stat& status) {
    if (S_ISLNK(status.st_mode)) {
        return QStringLiteral("it is a symbolic link, which is not followed");
    }
    if (S_ISFIFO(status.st_mode)) {
        return QStringLiteral("it is a pipe (FIFO)");
    }
    if (S_ISSOCK(status.st_mode)) {
        return QStringLiteral("it is a socket");
    }
    if (S_ISDIR(status.st_mode)) {
        return systemError(EISDIR);
    }
    return QString();
}

} // namespace

QString writePngFile(const QImage& image, const QString& path) {
    if (path.contains(QChar(u'\0'))) {
        return QStringLiteral("the path holds a NUL byte");
    }
    const QByteArray png = encodePng(image);
    if (png.isEmpty()) {
        return QStringLiteral("the picture cannot be encoded");
    }
    return writeWholeFile(png, path);
}

QString writeWholeFile(const QByteArray& png, const QString& path) {
    if (path.contains(QChar(u'\0'))) {
        return QStringLiteral("the path holds a NUL byte");
    }
    const std::string file = QFile::encodeName(path).toStdString();
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) {
        return errno == ENOENT ? replaceFile(png, file, nullptr) : systemError(errno);
    }
    if (const QString refused = refusalOfKind(status); !refused.isEmpty()) {
        return refused;
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return writeInPlace(png, file);
    }
    if (const QString refused = refusalToReplace(file, status); !refused.isEmpty()) {
        return refused;
    }
    return replaceFile(png, file, &status);
}

} // namespace ui::detail

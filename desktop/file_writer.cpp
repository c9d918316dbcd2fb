// SPDX-License-Identifier: MIT
#include "desktop/file_writer.h"

#include "desktop/language.h"

#include "desktop/unfinished_files.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

enum class Way {
    Replace, // a new file beside the old one (or none), which takes the name at `place`
    InPlace, // the device, pipe or file itself, written from `place` on
};

std::string reason(int error) {
    return std::strerror(error);
}

// The folder a path names its file in, and the file's own name (empty for "folder/").
struct PathParts {
    std::string folder;
    std::string name;
};

PathParts partsOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// A name for a new file beside the target, short whatever the target's name is, so that a
// name of the system's greatest length can still be replaced.
std::string nameBeside(int attempt) {
    return ".drovana-" + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".part";
}

// Kernels and file systems without unnamed files say so in one of these ways.
bool unnamedUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

bool isDeviceOrPipe(mode_t mode) {
    return S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode);
}

// Whether `name` is one of ours (nameBeside) left by a process that no longer runs: killed
// outright before it could remove it. Only this user's files.
bool leftByDeadWriter(int folder, const std::string& name) {
    const std::string head = ".drovana-", tail = ".part";
    if (!name.starts_with(head) || !name.ends_with(tail)) {
        return false;
    }
    const std::string middle = name.substr(head.size(), name.size() - head.size() - tail.size());
    const auto dash = middle.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.size() < 10 &&
               text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string::npos || !digits(std::string_view(middle).substr(0, dash)) ||
        !digits(std::string_view(middle).substr(dash + 1))) {
        return false;
    }
    const pid_t writer = pid_t(std::stol(middle.substr(0, dash)));
    struct stat status {};
    return writer > 0 && writer != getpid() &&
           fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode) && status.st_uid == geteuid() && kill(writer, 0) != 0 &&
           errno == ESRCH;
}

// The named files beside their targets that dead writers left in the folder, removed.
void removeLeftovers(int folder) {
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0) {
            close(listing);
        }
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        if (leftByDeadWriter(folder, entry->d_name)) {
            unlinkat(folder, entry->d_name, 0);
        }
    }
    closedir(dir);
}

// A writer holds a lock on its file for as long as it writes it (a lock of its open file,
// which the system drops however the writer ends): a game recording into a file keeps every
// other writer off it.
const char* const InUse = DROVANA_TRANSLATABLE("drovana", "it is in use by a game that records it");

bool lockForWriting(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_SETLK, &lock) == 0 || (errno != EAGAIN && errno != EACCES);
}

// Whether another writer holds the regular file at `name` in `folder`.
bool inUse(int folder, const std::string& name) {
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = openat(folder, name.c_str(), O_RDONLY | flags);
    if (fd < 0) {
        fd = openat(folder, name.c_str(), O_WRONLY | flags); // a file one may write, not read
    }
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool held = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                      fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(fd);
    return held;
}

} // namespace

// What a writer writes to, and how.
struct WriteTarget {
    Way way = Way::Replace;
    int fd = -1;
    int folder = -1;       // Replace: the folder, held open so that the file lands in it
    std::string name;      // Replace: the file's name in the folder
    std::string temporary; // Replace: the new file's name beside it, where it has one
    bool hadOld = false;   // Replace: a file is there to be replaced
    bool regular = false;  // the descriptor is a regular file, which a failed write can undo
    bool placed = false;
    std::string held;       // InPlace: what was written before `place`
    std::uint64_t size = 0; // what the file holds: where a failed write is undone to
    int unfinished = -1;    // Replace: the temporary name's note for an end out of order

    ~WriteTarget() {
        if (fd >= 0) {
            close(fd);
        }
        if (!placed && !temporary.empty()) {
            unlinkat(folder, temporary.c_str(), 0);
        }
        forgetUnfinished(unfinished);
        if (folder >= 0) {
            close(folder);
        }
    }
};

namespace {

// A new file named beside the target, for a file system that has no unnamed files: noted for
// removal by an end out of order, and those that dead writers left there removed first.
int createNamedBeside(WriteTarget& target, mode_t mode) {
    removeLeftovers(target.folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = nameBeside(attempt);
        target.fd = openat(target.folder, name.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (target.fd >= 0) {
            target.temporary = name;
            target.unfinished = noteUnfinished(target.folder, name);
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// A new file in the folder with no name yet, which nobody sees before it takes one and
// which the system removes should the program end first (even by SIGKILL); where the file
// system has no such files, one named beside the target, removed unless placed. 0, or the
// errno.
int createBeside(WriteTarget& target, mode_t mode) {
    target.fd = openat(target.folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (target.fd >= 0) {
        return 0;
    }
    return unnamedUnsupported(errno) ? createNamedBeside(target, mode) : errno;
}

// The old file's owner, group and mode on its replacement; false when the system lets the
// program give it neither (someone else's file, a group the user is not in).
bool takeOver(int fd, const struct stat& old) {
    struct stat made {};
    if (fstat(fd, &made) != 0) {
        return false;
    }
    const bool sameOwners = made.st_uid == old.st_uid && made.st_gid == old.st_gid;
    if (!sameOwners && fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    // After the owner, which clears the set-user-ID and set-group-ID bits.
    return fchmod(fd, old.st_mode & 07777) == 0;
}

// A new file to replace `old` (null: nothing there) at `path`; null, with the errno in
// `error` (EPERM: the old file's owner and group cannot be kept), if not.
std::unique_ptr<WriteTarget> replacing(const std::string& path, const struct stat* old,
                                       int& error) {
    auto target = std::make_unique<WriteTarget>();
    PathParts parts = partsOf(path);
    if (parts.name.empty()) {
        error = EISDIR;
        return nullptr;
    }
    target->name = std::move(parts.name);
    target->hadOld = old != nullptr;
    target->regular = true;
    target->folder = ::open(parts.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (target->folder < 0) {
        error = errno;
        return nullptr;
    }
    // A replacement is private until it has the old file's mode; a new file gets the mask's.
    if ((error = createBeside(*target, old ? 0600 : 0666)) != 0) {
        return nullptr;
    }
    lockForWriting(target->fd); // a new file: nobody else holds it
    if (old && !takeOver(target->fd, *old)) {
        error = EPERM;
        return nullptr;
    }
    return target;
}

// The device, pipe or file itself, opened without waiting for a pipe's reader; `seen` is
// what it was when looked at, which it must still be. Nothing is written to it yet.
std::unique_ptr<WriteTarget> inPlace(const std::string& path, int flags, const struct stat& seen,
                                     std::string& why) {
    auto target = std::make_unique<WriteTarget>();
    target->way = Way::InPlace;
    target->fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    if (target->fd < 0) {
        why = errno == ENXIO && S_ISFIFO(seen.st_mode)
                  ? translated("drovana", "no program reads the pipe (FIFO)")
                  : reason(errno);
        return nullptr;
    }
    struct stat now {};
    if (fstat(target->fd, &now) != 0 || (now.st_mode & S_IFMT) != (seen.st_mode & S_IFMT)) {
        why = translated("drovana", "it changed while it was being opened");
        return nullptr;
    }
    target->regular = S_ISREG(now.st_mode);
    if (target->regular && !lockForWriting(target->fd)) {
        why = translated("drovana", InUse);
        return nullptr;
    }
    fcntl(target->fd, F_SETFL, fcntl(target->fd, F_GETFL) & ~O_NONBLOCK);
    return target;
}

// An existing regular file: replaced, keeping its owners and mode, or where it cannot be
// (its folder is not the user's to write, its owner not the user's to give), written over.
std::unique_ptr<WriteTarget> overRegular(const std::string& path, const struct stat& old,
                                         std::string& why) {
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        why = translated("drovana", "the file is read-only");
        return nullptr;
    }
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        why = reason(errno);
        return nullptr;
    }
    if (inUse(AT_FDCWD, path)) {
        why = translated("drovana", InUse);
        return nullptr;
    }
    int error = 0;
    if (auto target = replacing(path, &old, error)) {
        return target;
    }
    if (error == EACCES || error == EPERM) {
        return inPlace(path, O_NOFOLLOW, old, why);
    }
    why = reason(error);
    return nullptr;
}

// A symbolic link is written through only to a device or a pipe (/dev/stdout): a file
// replaced through one would be another file than the name says.
std::unique_ptr<WriteTarget> throughLink(const std::string& path, std::string& why) {
    struct stat linked {};
    if (stat(path.c_str(), &linked) == 0 && isDeviceOrPipe(linked.st_mode)) {
        return inPlace(path, 0, linked, why);
    }
    why = translated("drovana",
                     "it is a symbolic link, which is followed only to a device or a pipe");
    return nullptr;
}

std::string refusalOfKind(const struct stat& status) {
    if (S_ISSOCK(status.st_mode)) {
        return translated("drovana", "it is a socket");
    }
    return reason(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
}

std::unique_ptr<WriteTarget> targetAt(const std::string& path, std::string& why) {
    if (path.find('\0') != std::string::npos) {
        why = translated("drovana", "the path holds a NUL byte");
        return nullptr;
    }
    struct stat status {};
    if (path.empty() || lstat(path.c_str(), &status) != 0) {
        int error = path.empty() ? ENOENT : errno;
        auto target = error == ENOENT && !path.empty() ? replacing(path, nullptr, error) : nullptr;
        if (!target) {
            why = reason(error);
        }
        return target;
    }
    if (S_ISLNK(status.st_mode)) {
        return throughLink(path, why);
    }
    if (isDeviceOrPipe(status.st_mode)) {
        return inPlace(path, O_NOFOLLOW, status, why);
    }
    if (S_ISREG(status.st_mode)) {
        return overRegular(path, status, why);
    }
    why = refusalOfKind(status);
    return nullptr;
}

// The unnamed new file linked in at its name: straight there when nothing was, else beside
// it first and renamed over the old one in one step. 0, or the errno.
int linkIn(const WriteTarget& target) {
    const std::string self = "/proc/self/fd/" + std::to_string(target.fd);
    const auto linkAs = [&](const std::string& name) {
        return linkat(AT_FDCWD, self.c_str(), target.folder, name.c_str(), AT_SYMLINK_FOLLOW);
    };
    if (!target.hadOld) {
        return linkAs(target.name) == 0 ? 0 : errno;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string beside = nameBeside(attempt);
        if (linkAs(beside) != 0) {
            if (errno == EEXIST) {
                continue;
            }
            return errno;
        }
        if (renameat(target.folder, beside.c_str(), target.folder, target.name.c_str()) != 0) {
            const int error = errno;
            unlinkat(target.folder, beside.c_str(), 0);
            return error;
        }
        return 0;
    }
    return EEXIST;
}

int renameIn(const WriteTarget& target) {
    return renameat(target.folder, target.temporary.c_str(), target.folder, target.name.c_str()) ==
                   0
               ? 0
               : errno;
}

// The new file takes its name, unless another writer holds the file there now (a game that
// began to record into it after this writer looked): the writers that take names in a folder
// take turns where they can, so that two never take one name unseen. A writer that holds the
// turn is not waited for. 0, the errno, or `held` set.
int nameIn(const WriteTarget& target, bool& held) {
    const int turn = openat(target.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (turn >= 0) {
        flock(turn, LOCK_EX | LOCK_NB);
    }
    held = inUse(target.folder, target.name);
    const int error = held ? 0 : target.temporary.empty() ? linkIn(target) : renameIn(target);
    if (turn >= 0) {
        close(turn); // and the turn with it
    }
    return error;
}

} // namespace

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(std::size_t(written));
        } else if (written == 0) {
            return EIO;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

void letWritesFail() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
    sigaction(SIGPIPE, &ignore, nullptr);
}

FileWriter::FileWriter(std::unique_ptr<WriteTarget> target) : target_(std::move(target)) {}

FileWriter::~FileWriter() = default;

std::unique_ptr<FileWriter> FileWriter::open(const std::string& path, std::string& why) {
    std::unique_ptr<WriteTarget> target = targetAt(path, why);
    return target ? std::unique_ptr<FileWriter>(new FileWriter(std::move(target))) : nullptr;
}

bool FileWriter::write(std::string_view bytes, std::string& why) {
    if (target_->way == Way::InPlace && !target_->placed) {
        target_->held.append(bytes);
        return true;
    }
    return writeNow(bytes, why);
}

bool FileWriter::writeNow(std::string_view bytes, std::string& why) {
    WriteTarget& target = *target_;
    const int error = writeAll(target.fd, bytes);
    if (error == 0) {
        target.size += bytes.size();
        return true;
    }
    if (target.regular && ftruncate(target.fd, off_t(target.size)) == 0) {
        lseek(target.fd, off_t(target.size), SEEK_SET);
    }
    why = reason(error);
    return false;
}

bool FileWriter::place(std::string& why) {
    WriteTarget& target = *target_;
    if (target.placed) {
        return true;
    }
    if (target.way == Way::InPlace) {
        if (target.regular && ftruncate(target.fd, 0) != 0) {
            why = reason(errno);
            return false;
        }
        target.placed = true;
        const std::string held = std::move(target.held);
        return writeNow(held, why);
    }
    // What replaces a file is on the disk before the old one goes.
    int error = target.hadOld && fsync(target.fd) != 0 ? errno : 0;
    bool held = false;
    if (error == 0) {
        error = nameIn(target, held);
    }
    if (held || error != 0) {
        why = held ? translated("drovana", InUse) : reason(error);
        return false;
    }
    target.placed = true;
    forgetUnfinished(target.unfinished);
    target.unfinished = -1;
    close(target.folder); // nothing more is named in it
    target.folder = -1;
    return true;
}

std::string writeWholeFile(const std::string& path, std::string_view bytes) {
    std::string why;
    const std::unique_ptr<FileWriter> file = FileWriter::open(path, why);
    if (file && file->write(bytes, why) && file->place(why)) {
        return {};
    }
    return why;
}

} // namespace desktop

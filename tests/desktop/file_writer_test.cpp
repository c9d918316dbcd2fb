// SPDX-License-Identifier: MIT
// The program's one way of writing a file, on every kind of name a user can give it: what
// is written, what is refused with which words, and that nothing at the name changes before
// the file is placed, nor ever when it is refused or never placed. Beside it, a write the
// disk or the size limit refuses leaves the file as the previous write left it.
#include "desktop/file_writer.h"

#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// While set, the system's calls fail as they do on a file system that has no files without
// a name (vfat, NFS): the writer must then fall back to a named file beside the target.
bool noUnnamedFiles = false;

} // namespace

// The test's own openat, which the writer's calls reach before the C library's.
extern "C" int openat(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (noUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return int(syscall(SYS_openat, folder, path, flags, mode));
}

namespace {

constexpr uid_t Nobody = 65534;
const std::string Bytes = "the new content\n";

std::string contentOf(const std::string& path) {
    std::string content;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    char chunk[4096];
    for (ssize_t got; fd >= 0 && (got = read(fd, chunk, sizeof chunk)) > 0;) {
        content.append(chunk, std::size_t(got));
    }
    if (fd >= 0) {
        close(fd);
    }
    return content;
}

// The names in a folder, as bytes.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            names.insert(entry->d_name);
        }
        closedir(dir);
    }
    return names;
}

struct Seen {
    bool exists = false;
    struct stat status {};
    std::string content; // a regular file's, not through a link
    std::set<std::string> folder;

    bool operator==(const Seen& other) const {
        return exists == other.exists && status.st_mode == other.status.st_mode &&
               status.st_uid == other.status.st_uid && status.st_gid == other.status.st_gid &&
               status.st_ino == other.status.st_ino && content == other.content &&
               folder == other.folder;
    }
};

// What is at the path, and what the test's folder holds; `besideToo`: with the writer's
// named file beside the target left out, which a file system without unnamed files shows
// until the file is placed.
Seen seen(const std::string& path, const std::string& folder, bool besideToo = true) {
    Seen now;
    now.exists = lstat(path.c_str(), &now.status) == 0;
    if (now.exists && S_ISREG(now.status.st_mode)) {
        now.content = contentOf(path);
    }
    now.folder = namesIn(folder);
    std::erase_if(now.folder, [besideToo](const std::string& name) {
        return !besideToo && name.starts_with(".drovana-") && name.ends_with(".part");
    });
    return now;
}

// The writer run twice on the path: once left unplaced, which must change nothing, then
// placed, nothing changing before. An empty text when written, else why not.
std::string writeChecked(const std::string& path, const std::string& folder) {
    const Seen before = seen(path, folder);
    std::string why;
    for (bool place : {false, true}) {
        auto file = desktop::FileWriter::open(path, why);
        if (!file || !file->write(Bytes, why)) {
            return why;
        }
        if (!(seen(path, folder, !noUnnamedFiles) == before)) {
            return "changed before it was placed";
        }
        if (place && !file->place(why)) {
            return why;
        }
    }
    return {};
}

// The same in a child process that runs as the user nobody, as a user meets files of others.
std::string writeCheckedAsNobody(const std::string& path, const std::string& folder) {
    int report[2];
    if (pipe(report) != 0) {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        const bool dropped =
            setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0;
        const std::string why = dropped ? writeChecked(path, folder) : "cannot become nobody";
        desktop::writeAll(report[1], why);
        _exit(0);
    }
    close(report[1]);
    std::string why;
    char chunk[256];
    for (ssize_t got; (got = read(report[0], chunk, sizeof chunk)) > 0;) {
        why.append(chunk, std::size_t(got));
    }
    close(report[0]);
    waitpid(child, nullptr, 0);
    return why;
}

bool setUpFailed = false;

// A step of a case's set-up, which must succeed.
void must(int result) {
    setUpFailed = setUpFailed || result != 0;
}

mode_t userMask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

void makeFile(const std::string& path, mode_t mode, uid_t owner = getuid(),
              gid_t group = getgid()) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Longer than the new content: a file written over in place keeps none of its tail.
    desktop::writeAll(fd, "the old content, longer than the new\n");
    must(fd < 0 || fchown(fd, owner, group) || fchmod(fd, mode));
    close(fd);
}

// How a written path must look after: new, the old file's owners and mode on new content,
// the very same file with new content (in place), or the device or pipe as it was.
enum class Written { Refused, New, Replaced, InPlace, Through };

struct Case {
    const char* name;
    // Makes what the case needs in the folder; gives the path to write.
    std::function<std::string(const std::string& folder)> setUp;
    Written written;
    const char* refusal = ""; // the reason given, when refused
    bool asNobody = false;    // run as the user nobody, so the test must be the superuser
    bool superuser = false;   // the set-up makes files of another user
};

int pipeReader = -1; // the test's end of the pipe that a program reads

const std::string Name250(250, 'n');

const Case Cases[] = {
    {"new file", [](const std::string& f) { return f + "/game.txt"; }, Written::New},
    {"private file keeps its mode",
     [](const std::string& f) {
         makeFile(f + "/game.txt", 0600);
         return f + "/game.txt";
     },
     Written::Replaced},
    {"another user's file keeps its owner",
     [](const std::string& f) {
         makeFile(f + "/game.txt", 0640, Nobody, Nobody);
         return f + "/game.txt";
     },
     Written::Replaced, "", false, true},
    {"the user's own file in another group keeps its group",
     [](const std::string& f) {
         makeFile(f + "/game.txt", 0640, getuid(), Nobody);
         return f + "/game.txt";
     },
     Written::Replaced, "", false, true},
    {"a file the user may write but not give back to its owner",
     [](const std::string& f) {
         makeFile(f + "/game.txt", 0666, 0, 0);
         return f + "/game.txt";
     },
     Written::InPlace, "", true},
    {"a file in a read-only folder",
     [](const std::string& f) {
         makeFile(f + "/game.txt", 0644, Nobody, Nobody);
         must(chown(f.c_str(), Nobody, Nobody));
         must(chmod(f.c_str(), 0555));
         return f + "/game.txt";
     },
     Written::InPlace, "", true},
    {"a new file in a read-only folder",
     [](const std::string& f) {
         must(chown(f.c_str(), Nobody, Nobody));
         must(chmod(f.c_str(), 0555));
         return f + "/game.txt";
     },
     Written::Refused, "Permission denied", true},
    {"a read-only file",
     [](const std::string& f) {
         makeFile(f + "/game.txt", 0444);
         return f + "/game.txt";
     },
     Written::Refused, "the file is read-only"},
    {"a link to a file",
     [](const std::string& f) {
         makeFile(f + "/target", 0644);
         must(symlink("target", (f + "/link").c_str()));
         return f + "/link";
     },
     Written::Refused, "it is a symbolic link, which is followed only to a device or a pipe"},
    {"a link to a device",
     [](const std::string& f) {
         must(symlink("/dev/null", (f + "/link").c_str()));
         return f + "/link";
     },
     Written::Through},
    {"a device", [](const std::string&) { return std::string("/dev/null"); }, Written::Through},
    {"a pipe nobody reads",
     [](const std::string& f) {
         must(mkfifo((f + "/pipe").c_str(), 0600));
         return f + "/pipe";
     },
     Written::Refused, "no program reads the pipe (FIFO)"},
    {"a pipe a program reads",
     [](const std::string& f) {
         must(mkfifo((f + "/pipe").c_str(), 0600));
         pipeReader = open((f + "/pipe").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
         return f + "/pipe";
     },
     Written::Through},
    {"a socket",
     [](const std::string& f) {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         (f + "/socket").copy(address.sun_path, sizeof address.sun_path - 1);
         const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
         bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
         close(fd);
         return f + "/socket";
     },
     Written::Refused, "it is a socket"},
    {"a folder", [](const std::string& f) { return f; }, Written::Refused, "Is a directory"},
    {"a missing folder", [](const std::string& f) { return f + "/missing/game.txt"; },
     Written::Refused, "No such file or directory"},
    {"a 250-byte name", [](const std::string& f) { return f + "/" + Name250; }, Written::New},
    {"a 255-byte name over a file",
     [](const std::string& f) {
         makeFile(f + "/" + std::string(255, 'n'), 0644);
         return f + "/" + std::string(255, 'n');
     },
     Written::Replaced},
    {"a 256-byte name", [](const std::string& f) { return f + "/" + std::string(256, 'n'); },
     Written::Refused, "File name too long"},
    {"a name that is not UTF-8", [](const std::string& f) { return f + "/bad\xff.txt"; },
     Written::New},
    {"an empty name", [](const std::string&) { return std::string(); }, Written::Refused,
     "No such file or directory"},
    {"a name holding a NUL byte",
     [](const std::string& f) { return f + "/made" + std::string(1, '\0') + ".txt"; },
     Written::Refused, "the path holds a NUL byte"},
};

} // namespace

class FileWriterTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { noUnnamedFiles = false; }
    void eachKindOfName_data();
    void eachKindOfName();
    void failedWriteAddsNothing_data();
    void failedWriteAddsNothing();
    void nameHeldByAWriter_data();
    void nameHeldByAWriter();
    void fileWrittenInPlaceHeld();
};

void FileWriterTest::eachKindOfName_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("unnamed");
    for (bool unnamed : {true, false}) {
        for (int i = 0; i < int(std::size(Cases)); ++i) {
            QTest::addRow("%s%s", Cases[i].name, unnamed ? "" : ", no unnamed files")
                << i << unnamed;
        }
    }
}

namespace {

// The path as the case wants it after the writer ran: `name` is the path's name in the
// test's folder.
void requireOutcome(const Case& c, const Seen& before, const Seen& after, const std::string& name) {
    switch (c.written) {
    case Written::Refused:
    case Written::Through:
        QVERIFY2(after == before, "what the name names changed");
        break;
    case Written::New:
        QCOMPARE(QByteArray::fromStdString(after.content), QByteArray::fromStdString(Bytes));
        QCOMPARE(int(after.status.st_mode & 07777), int(0666 & ~userMask()));
        break;
    case Written::Replaced:
    case Written::InPlace:
        QCOMPARE(QByteArray::fromStdString(after.content), QByteArray::fromStdString(Bytes));
        QCOMPARE(after.status.st_mode, before.status.st_mode);
        QCOMPARE(after.status.st_uid, before.status.st_uid);
        QCOMPARE(after.status.st_gid, before.status.st_gid);
        QCOMPARE(after.status.st_ino == before.status.st_ino, c.written == Written::InPlace);
        break;
    }
    // A new file at the name itself, byte for byte, and nothing else beside it.
    std::set<std::string> expected = before.folder;
    if (c.written == Written::New) {
        expected.insert(name);
    }
    QVERIFY2(after.folder == expected, "the folder holds another name than the one given");
}

// What the pipe's reader got, if the case made one.
void requirePipeGotBytes() {
    if (pipeReader < 0) {
        return;
    }
    char got[64] = {};
    const ssize_t size = read(pipeReader, got, sizeof got);
    close(pipeReader);
    pipeReader = -1;
    QCOMPARE(QByteArray(got, int(std::max<ssize_t>(size, 0))), QByteArray::fromStdString(Bytes));
}

// A folder of the test's own, which everyone may write (the cases run as nobody write in
// it), removed with all it holds.
class Folder {
  public:
    Folder() {
        char name[] = "/tmp/drovana-file-writer-XXXXXX";
        path_ = mkdtemp(name) ? name : "";
        must(path_.empty() || chmod(path_.c_str(), 0777));
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

} // namespace

void FileWriterTest::eachKindOfName() {
    QFETCH(int, index);
    QFETCH(bool, unnamed);
    const Case& c = Cases[index];
    noUnnamedFiles = !unnamed;
    if ((c.asNobody || c.superuser) && geteuid() != 0) {
        QSKIP("needs the superuser, to make files of another user or to run as one");
    }
    setUpFailed = false;
    const Folder folder;
    const std::string path = c.setUp(folder.path());
    QVERIFY(!setUpFailed && !folder.path().empty());
    const Seen before = seen(path, folder.path());
    const std::string why =
        c.asNobody ? writeCheckedAsNobody(path, folder.path()) : writeChecked(path, folder.path());
    QCOMPARE(QString::fromStdString(why), QString(c.refusal));
    const std::string inFolder = folder.path() + "/";
    const std::string name = path.starts_with(inFolder) ? path.substr(inFolder.size()) : "";
    requireOutcome(c, before, seen(path, folder.path()), name);
    requirePipeGotBytes();
}

void FileWriterTest::failedWriteAddsNothing_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("the file size limit") << false;
    QTest::newRow("a full file system") << true;
}

namespace {

// Writes pieces of lines that end mid-line until the system refuses one, with its reason in
// `refused`; gives what went in.
std::string fillUntilRefused(desktop::FileWriter& file, std::string& refused) {
    const std::string piece = "a line of the game\na line of the game\na line";
    std::string written;
    while (refused.empty() && written.size() < 1024 * 1024) {
        if (file.write(piece, refused)) {
            written += piece;
        }
    }
    return written;
}

} // namespace

// The write that does not fit leaves the file as the writes before left it.
void FileWriterTest::failedWriteAddsNothing() {
    QFETCH(bool, fullDisk);
    char folderName[] = "/tmp/drovana-full-XXXXXX";
    QVERIFY(mkdtemp(folderName));
    const std::string path = std::string(folderName) + "/game.txt";
    if (fullDisk && mount("drovana-full", folderName, "tmpfs", 0, "size=64k") != 0) {
        rmdir(folderName);
        QSKIP("a small file system of its own needs the superuser");
    }
    desktop::letWritesFail();
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    struct rlimit limit = before;
    limit.rlim_cur = fullDisk ? before.rlim_cur : 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string why;
    std::string refused;
    std::string written;
    if (auto file = desktop::FileWriter::open(path, why); file && file->place(why)) {
        written = fillUntilRefused(*file, refused);
    }
    setrlimit(RLIMIT_FSIZE, &before);
    const std::string content = contentOf(path);
    unlink(path.c_str());
    if (fullDisk) {
        umount(folderName);
    }
    rmdir(folderName);
    QVERIFY2(!written.empty(), why.c_str());
    QCOMPARE(QString::fromStdString(refused),
             fullDisk ? "No space left on device" : "File too large");
    QCOMPARE(content.size(), written.size());
    QVERIFY(content == written);
}

void FileWriterTest::nameHeldByAWriter_data() {
    QTest::addColumn<bool>("unnamed");
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<bool>("secondOpensFirst");
    for (bool unnamed : {true, false}) {
        for (bool earlier : {true, false}) {
            for (bool secondOpensFirst : {false, true}) {
                QTest::addRow("%s, %s, the second opened %s the first placed",
                              earlier ? "an earlier file" : "no file",
                              unnamed ? "unnamed files" : "no unnamed files",
                              secondOpensFirst ? "before" : "after")
                    << unnamed << earlier << secondOpensFirst;
            }
        }
    }
}

// Two games recording to one name: the second is refused, when it opens or, had it opened
// before the first placed its file, when it places its own, and the first's file stays
// whole. Once the first writer is done, the name is free again.
void FileWriterTest::nameHeldByAWriter() {
    QFETCH(bool, unnamed);
    QFETCH(bool, earlier);
    QFETCH(bool, secondOpensFirst);
    noUnnamedFiles = !unnamed;
    const Folder folder;
    const std::string path = folder.path() + "/game.txt";
    if (earlier) {
        makeFile(path, 0644);
    }
    const std::string inUse = "it is in use by a game that records it";
    std::string why;
    auto first = desktop::FileWriter::open(path, why);
    QVERIFY2(first && first->write("the first game\n", why), why.c_str());
    std::unique_ptr<desktop::FileWriter> second;
    if (secondOpensFirst) {
        second = desktop::FileWriter::open(path, why);
        QVERIFY2(second && second->write("the second game\n", why), why.c_str());
    }
    QVERIFY2(first->place(why), why.c_str());
    QVERIFY(first->write("more of the first game\n", why));
    if (secondOpensFirst) {
        QVERIFY(!second->place(why));
    } else {
        QVERIFY(!desktop::FileWriter::open(path, why));
    }
    QCOMPARE(QString::fromStdString(why), QString::fromStdString(inUse));
    second.reset();
    QCOMPARE(contentOf(path), std::string("the first game\nmore of the first game\n"));
    QCOMPARE(seen(path, folder.path()).folder, (std::set<std::string>{".", "..", "game.txt"}));
    first.reset();
    QVERIFY2(desktop::writeWholeFile(path, Bytes).empty(), "the name stayed held");
    QCOMPARE(contentOf(path), Bytes);
}

// A file written over in place (in a folder the user may not write) is held as well: a
// game recording into it as the user nobody keeps another writer off it.
void FileWriterTest::fileWrittenInPlaceHeld() {
    if (geteuid() != 0) {
        QSKIP("needs the superuser, to run a writer as another user");
    }
    setUpFailed = false;
    const Folder folder;
    const std::string path = folder.path() + "/game.txt";
    makeFile(path, 0666, Nobody, Nobody);
    must(chown(folder.path().c_str(), Nobody, Nobody));
    must(chmod(folder.path().c_str(), 0555));
    QVERIFY(!setUpFailed);
    int placed[2], done[2];
    QVERIFY(pipe(placed) == 0 && pipe(done) == 0);
    const pid_t child = fork();
    if (child == 0) {
        close(placed[0]);
        close(done[1]);
        std::string why;
        const bool dropped =
            setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0;
        auto file = dropped ? desktop::FileWriter::open(path, why) : nullptr;
        const bool ready = file && file->write(Bytes, why) && file->place(why);
        desktop::writeAll(placed[1], ready ? "placed" : "not placed: " + why);
        close(placed[1]);
        char go;
        [[maybe_unused]] const ssize_t got = read(done[0], &go, 1);
        _exit(0);
    }
    close(placed[1]);
    close(done[0]);
    char said[256] = {};
    [[maybe_unused]] const ssize_t got = read(placed[0], said, sizeof said - 1);
    std::string why;
    const bool refused = !desktop::FileWriter::open(path, why);
    close(done[1]);
    close(placed[0]);
    waitpid(child, nullptr, 0);
    QCOMPARE(QString(said), QString("placed"));
    QVERIFY(refused);
    QCOMPARE(QString::fromStdString(why), QString("it is in use by a game that records it"));
    QCOMPARE(contentOf(path), Bytes);
}

QTEST_APPLESS_MAIN(FileWriterTest)
#include "file_writer_test.moc"

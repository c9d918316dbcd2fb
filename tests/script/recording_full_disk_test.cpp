// SPDX-License-Identifier: MIT
// A recording that runs out of room, on a small file system of its own (as the superuser)
// and under the file size limit: the game goes on, one line says the recording ended and
// that it replays, and what the file holds is a script the tool runs, ending on a whole line
// of the last input that fit.
#include "tests/support/game_fixture.h"
#include "tests/support/script_run.h"

#include "desktop/file_writer.h"
#include "script/recorder.h"
#include "script/recording_file.h"
#include "ui/automation.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int LeftKey = 37, RightKey = 39;
constexpr std::size_t Room = 64 * 1024;

// A folder whose file system has room for `Room` bytes: a tmpfs of that size, or a folder
// under that file size limit; the limit is lifted and the file system removed at the end.
class SmallRoom {
  public:
    explicit SmallRoom(bool fileSystem) : fileSystem_(fileSystem) {
        char name[] = "/tmp/drovana-small-XXXXXX";
        folder_ = mkdtemp(name) ? name : "";
        getrlimit(RLIMIT_FSIZE, &before_);
        if (fileSystem_) {
            ready_ = mount("drovana-small", folder_.c_str(), "tmpfs", 0, "size=64k") == 0;
        } else {
            struct rlimit limit = before_;
            limit.rlim_cur = Room;
            ready_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~SmallRoom() {
        lift();
        unlink(path().c_str());
        rmdir(folder_.c_str());
    }
    SmallRoom(const SmallRoom&) = delete;
    SmallRoom& operator=(const SmallRoom&) = delete;

    bool ready() const { return ready_; }
    std::string path() const { return folder_ + "/game.txt"; }

    // What the file holds, read with the room lifted (the file system kept till the end).
    QByteArray content() {
        setrlimit(RLIMIT_FSIZE, &before_);
        QFile file(QString::fromStdString(path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private:
    void lift() {
        setrlimit(RLIMIT_FSIZE, &before_);
        if (fileSystem_ && ready_) {
            umount(folder_.c_str());
        }
        ready_ = false;
    }

    bool fileSystem_;
    bool ready_ = false;
    std::string folder_;
    struct rlimit before_ {};
};

// Standard error as the test reads it, while the object exists.
// What the program writes to its standard error meanwhile: descriptor 2 into a file.
class CapturedErrors {
  public:
    CapturedErrors() {
        capture_.open();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(capture_.handle(), STDERR_FILENO);
    }
    ~CapturedErrors() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    std::string text() {
        std::fflush(stderr);
        capture_.seek(0);
        return capture_.readAll().toStdString();
    }

  private:
    QTemporaryFile capture_;
    int saved_ = -1;
};

} // namespace

class RecordingFullDiskTest : public QObject {
    Q_OBJECT

  private slots:
    void endsOnAWholeLineThatReplays_data();
    void endsOnAWholeLineThatReplays();
};

void RecordingFullDiskTest::endsOnAWholeLineThatReplays_data() {
    QTest::addColumn<bool>("fileSystem");
    QTest::addColumn<QString>("why");
    QTest::newRow("a full file system") << true << "No space left on device";
    QTest::newRow("the file size limit") << false << "File too large";
}

void RecordingFullDiskTest::endsOnAWholeLineThatReplays() {
    QFETCH(bool, fileSystem);
    QFETCH(QString, why);
    desktop::letWritesFail();
    SmallRoom room(fileSystem);
    if (!room.ready()) {
        QSKIP("a small file system of its own needs the superuser");
    }
    tests::GameFixture fixture;
    std::string reason;
    auto file =
        script::RecordingFile::create(room.path(), script::Recorder::firstLine("9.9.9"), reason);
    QVERIFY2(file && file->begin(reason), reason.c_str());
    CapturedErrors errors;
    int inputs = 0;
    {
        script::Recorder recorder(fixture.application(), fixture.game(), std::move(file),
                                  room.path());
        fixture.game().frmMain.menuBar().findByCaption("1 Bomb")->choose();
        // Far more inputs than the room holds lines for; the game goes on after the end.
        for (; inputs < 12000 && errors.text().empty(); ++inputs) {
            fixture.wait(1 + inputs % 7);
            ui::pressKey(fixture.game().frmMain, {.keyCode = inputs % 2 ? LeftKey : RightKey});
        }
        ui::pressKey(fixture.game().frmMain, {.keyCode = LeftKey});
    }
    QCOMPARE(QString::fromStdString(errors.text()),
             QString::fromStdString("drovana: cannot write " + room.path() + ": ") + why +
                 "; the recording ends with the last input that fit, and replays to there\n");
    const QByteArray content = room.content();
    QVERIFY2(std::size_t(content.size()) > Room - 64, "the recording stopped well before the end");
    QVERIFY(content.endsWith('\n'));
    const QString text = QString::fromUtf8(content);
    const QString last = text.section('\n', -2, -2);
    QVERIFY2(last.startsWith("wait ") || last == "key Left" || last == "key Right",
             qPrintable(last));
    const tests::ScriptRun run(text + "dump\n");
    QVERIFY2(run.ok(), qPrintable(run.error()));
}

QTEST_GUILESS_MAIN(RecordingFullDiskTest)
#include "recording_full_disk_test.moc"

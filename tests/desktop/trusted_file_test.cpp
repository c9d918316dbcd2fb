// SPDX-License-Identifier: MIT
// Which files code may be loaded from, as a user who is not the superuser meets them: the
// user's own files and the superuser's are trusted, those of another user are not, nor any
// under a folder another user owns or may write (a sticky shared folder aside). Run in a
// child process as the user nobody, so the superuser must run it.
#include "desktop/trusted_file.h"

#include <QTest>

#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;
constexpr uid_t Other = 65533; // a user who is neither the superuser nor nobody
constexpr uid_t Root = 0;

// Whether `path` is trusted by the user nobody; the answer comes from a child that runs as it.
bool trustedByNobody(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        const bool dropped =
            setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0;
        std::string why;
        _exit(dropped && !desktop::trustedFile(path, why).empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TrustedFileTest : public QObject {
    Q_OBJECT

  private slots:
    void asAnotherUser_data();
    void asAnotherUser();
};

void TrustedFileTest::asAnotherUser_data() {
    QTest::addColumn<uint>("folderOwner");
    QTest::addColumn<uint>("folderMode");
    QTest::addColumn<uint>("fileOwner");
    QTest::addColumn<uint>("fileMode");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("the user's own") << uint(Nobody) << 0755u << uint(Nobody) << 0644u << true;
    QTest::newRow("the superuser's") << uint(Root) << 0755u << uint(Root) << 0644u << true;
    QTest::newRow("the user's, in the superuser's folder")
        << uint(Root) << 0755u << uint(Nobody) << 0644u << true;
    QTest::newRow("another user's file") << uint(Nobody) << 0755u << uint(Other) << 0644u << false;
    QTest::newRow("in another user's folder")
        << uint(Other) << 0755u << uint(Nobody) << 0644u << false;
    QTest::newRow("the user's, writable by its group")
        << uint(Nobody) << 0755u << uint(Nobody) << 0664u << false;
    QTest::newRow("in the user's folder, writable by all")
        << uint(Nobody) << 0777u << uint(Nobody) << 0644u << false;
    QTest::newRow("in a shared sticky folder")
        << uint(Root) << 01777u << uint(Nobody) << 0644u << true;
}

void TrustedFileTest::asAnotherUser() {
    QFETCH(uint, folderOwner);
    QFETCH(uint, folderMode);
    QFETCH(uint, fileOwner);
    QFETCH(uint, fileMode);
    QFETCH(bool, trusted);
    if (geteuid() != 0) {
        QSKIP("needs the superuser, to make files of other users and to run as one");
    }
    char top[] = "/tmp/drovana-trusted-XXXXXX";
    QVERIFY(mkdtemp(top));
    chmod(top, 0755);
    const std::string folder = std::string(top) + "/folder";
    const std::string file = folder + "/plugin.so";
    QVERIFY(mkdir(folder.c_str(), 0700) == 0);
    QVERIFY(close(creat(file.c_str(), 0600)) == 0);
    const bool made = chown(file.c_str(), fileOwner, fileOwner) == 0 &&
                      chmod(file.c_str(), fileMode) == 0 &&
                      chown(folder.c_str(), folderOwner, folderOwner) == 0 &&
                      chmod(folder.c_str(), folderMode) == 0;
    const bool got = made && trustedByNobody(file);
    std::error_code ignored;
    std::filesystem::remove_all(top, ignored);
    QVERIFY(made);
    QCOMPARE(got, trusted);
}

QTEST_APPLESS_MAIN(TrustedFileTest)
#include "trusted_file_test.moc"

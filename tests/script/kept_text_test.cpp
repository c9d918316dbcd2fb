// SPDX-License-Identifier: MIT
// The text a replay keeps: it grows past what was reserved without losing a byte, giving
// back what was played leaves the rest as it was read, and it is kept up to its bound.
#include "script/kept_text.h"
#include "script/script_source.h"

#include <QTemporaryFile>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Bytes that differ from page to page, so a page lost, moved or zeroed shows.
std::string numbered(std::size_t bytes) {
    std::string text;
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += std::to_string(i) + '\n';
    }
    text.resize(bytes);
    return text;
}

} // namespace

class KeptTextTest : public QObject {
    Q_OBJECT

  private slots:
    void growsWholeAndGivesBackThePlayedPart_data() {
        QTest::addColumn<qsizetype>("reserved");
        QTest::addColumn<qsizetype>("bytes");
        QTest::addColumn<qsizetype>("played");
        QTest::newRow("a file read to its size")
            << qsizetype(5'000'000) << qsizetype(5'000'000) << qsizetype(3'000'001);
        QTest::newRow("a FIFO, nothing reserved")
            << qsizetype(0) << qsizetype(5'000'000) << qsizetype(4'999'999);
        QTest::newRow("a file that grew while read")
            << qsizetype(100'000) << qsizetype(3'000'000) << qsizetype(2'100'000);
        QTest::newRow("less played than is given back at once")
            << qsizetype(0) << qsizetype(3'000'000) << qsizetype(1000);
        QTest::newRow("exactly what is given back at once")
            << qsizetype(0) << qsizetype(3'000'000) << qsizetype(1024 * 1024);
    }

    void growsWholeAndGivesBackThePlayedPart() {
        QFETCH(qsizetype, reserved);
        QFETCH(qsizetype, bytes);
        QFETCH(qsizetype, played);
        const std::string text = numbered(std::size_t(bytes));
        script::KeptText kept;
        kept.reserve(std::size_t(reserved));
        for (std::size_t at = 0; at < text.size(); at += 65536) {
            kept.append(text.data() + at, std::min<std::size_t>(65536, text.size() - at));
        }
        QVERIFY(kept.view() == text);
        kept.releaseBefore(std::size_t(played));
        // The played pages went back to the system, in steps of a mebibyte: a page given
        // back reads as zeros.
        const bool givenBack = played >= 1024 * 1024;
        QCOMPARE(kept.view().front() == '\0', givenBack);
        QVERIFY2(kept.view().substr(std::size_t(played)) ==
                     std::string_view(text).substr(std::size_t(played)),
                 "what is still to be played is as it was read");
        script::KeptText moved = std::move(kept);
        QVERIFY(kept.empty());
        QCOMPARE(moved.size(), std::size_t(bytes));
        script::KeptText replaced;
        replaced.append("old", 3);
        replaced = std::move(moved);
        QVERIFY(moved.empty());
        QVERIFY(replaced.view().substr(std::size_t(played)) ==
                std::string_view(text).substr(std::size_t(played)));
        replaced.clear();
        QVERIFY(replaced.empty());
    }

    // Destroyed, the text is no longer mapped: a replay ended early (Ctrl+Q)
    // leaves nothing behind either.
    void givenBackWhole() {
        const std::string text = numbered(200'000);
        const void* place = nullptr;
        {
            script::KeptText kept;
            kept.append(text.data(), text.size());
            place = kept.view().data();
            unsigned char resident = 0;
            QCOMPARE(mincore(const_cast<void*>(place), 1, &resident), 0);
        }
        unsigned char resident = 0;
        QCOMPARE(mincore(const_cast<void*>(place), 1, &resident), -1);
        QCOMPARE(errno, ENOMEM);
    }

    // A script kept whole may reach its bound, not pass it.
    void keptUpToItsBound_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("kept");
        QTest::newRow("at the bound") << 100'000 << true;
        QTest::newRow("a byte past it") << 100'001 << false;
    }

    void keptUpToItsBound() {
        QFETCH(int, bytes);
        QFETCH(bool, kept);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(QByteArray(bytes - 1, 'x') + '\n');
        file.close();
        const int fd = open(file.fileName().toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        script::ScriptSource source(fd);
        source.keepText(100'000);
        std::string line;
        bool tooLarge = false;
        try {
            while (source.nextLine(line)) {
            }
        } catch (const script::ScriptTooLarge&) {
            tooLarge = true;
        }
        close(fd);
        QCOMPARE(!tooLarge, kept);
        if (kept) {
            QCOMPARE(source.takeText().size(), std::size_t(bytes));
        }
    }
};

QTEST_APPLESS_MAIN(KeptTextTest)
#include "kept_text_test.moc"

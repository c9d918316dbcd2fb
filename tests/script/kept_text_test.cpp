// SPDX-License-Identifier: MIT
// The text a replay keeps: it grows past what was reserved without losing a byte, and giving
// back what was played leaves the rest as it was read.
#include "script/kept_text.h"

#include <QTest>

#include <string>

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
        QVERIFY2(kept.view().substr(std::size_t(played)) ==
                     std::string_view(text).substr(std::size_t(played)),
                 "what is still to be played is as it was read");
        script::KeptText moved = std::move(kept);
        QVERIFY(kept.empty());
        QCOMPARE(moved.size(), std::size_t(bytes));
        moved.clear();
        QVERIFY(moved.empty());
    }
};

QTEST_APPLESS_MAIN(KeptTextTest)
#include "kept_text_test.moc"

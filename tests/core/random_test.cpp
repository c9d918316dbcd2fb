// SPDX-License-Identifier: MIT
// The program's generator seeded with 5800: the first draws are the top 24 bits of the
// first Mersenne Twister outputs times 2^-24, and the bomb positions they give are the
// ones every run of the game shows.
#include "core/random.h"

#include <QTest>

#include <charconv>
#include <cstdint>
#include <string>

class RandomTest : public QObject {
    Q_OBJECT

  private slots:
    void firstDrawsFromSeed5800_data();
    void firstDrawsFromSeed5800();
    void seedingAgainRestartsTheSequence();
};

namespace {

constexpr std::uint32_t GameSeed = 5800;

// The shortest decimal that reads back to the same float, as the script tool prints it.
QString shortest(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, int(result.ptr - text));
}

} // namespace

void RandomTest::firstDrawsFromSeed5800_data() {
    QTest::addColumn<int>("draw");
    QTest::addColumn<quint32>("output");
    QTest::addColumn<QString>("bombLeft");

    QTest::newRow("first") << 1 << quint32(1792491572u) << "2086.7349";
    QTest::newRow("second") << 2 << quint32(1778929329u) << "2070.946";
    QTest::newRow("third") << 3 << quint32(1952518356u) << "2273.0303";
}

void RandomTest::firstDrawsFromSeed5800() {
    QFETCH(int, draw);
    QFETCH(quint32, output);
    QFETCH(QString, bombLeft);

    core::Random random;
    random.seed(GameSeed);
    float r = 0;
    for (int i = 0; i < draw; ++i) {
        r = random.next();
    }
    // (x >> 8) has 24 bits, so this is exact in single precision.
    const float expected = float(output >> 8) / 16777216.0f;
    QVERIFY2(r == expected, qPrintable(QStringLiteral("draw %1 is %2, not %3")
                                           .arg(draw)
                                           .arg(double(r), 0, 'g', 10)
                                           .arg(double(expected), 0, 'g', 10)));
    QCOMPARE(shortest(r * 5000.0f), bombLeft);
}

void RandomTest::seedingAgainRestartsTheSequence() {
    core::Random random;
    random.seed(GameSeed);
    const float first = random.next();
    const float second = random.next();
    random.seed(GameSeed);
    QVERIFY(random.next() == first);
    QVERIFY(random.next() == second);
}

QTEST_APPLESS_MAIN(RandomTest)
#include "random_test.moc"

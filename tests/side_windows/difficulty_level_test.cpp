// SPDX-License-Identifier: MIT
// The text of the difficulty window's box and the level that "Ok" keeps from it: an
// optional sign right before the digits, blanks and tabs around them, within the 16-bit
// signed range; any other text keeps no level.
#include "side_windows/difficulty_window.h"

#include <QTest>

#include <string>

// Checks side_windows::ParseDifficultyLevel directly on byte strings, with no window opened. Qt
// Test runs each _data slot first, then calls the slot of the same name once per row, so the
// column names and types in a table must match what that slot fetches. One table pairs accepted
// texts with their level, the other lists texts that must give an empty result, and the two meet
// at the ends of the range.
class DifficultyLevelTest : public QObject {
    Q_OBJECT

  private slots:
    void textGivesLevel_data();
    void textGivesLevel();
    void textKeepsNoLevel_data();
    void textKeepsNoLevel();
};

namespace {

constexpr std::size_t Megabyte = 1 << 20;

// Borrows the bytes without copying, so the QByteArray must outlive the view; the length is passed
// along rather than found from a terminator.
std::string_view view(const QByteArray& text) {
    return {text.constData(), std::size_t(text.size())};
}

} // namespace

void DifficultyLevelTest::textGivesLevel_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("level");

    QTest::newRow("a digit") << QByteArray("3") << 3;
    QTest::newRow("blanks around") << QByteArray("  3 ") << 3;
    QTest::newRow("tabs around") << QByteArray("\t3\t") << 3;
    QTest::newRow("blanks and tabs mixed") << QByteArray(" \t 3\t ") << 3;
    QTest::newRow("a blank before the plus") << QByteArray(" +3") << 3;
    QTest::newRow("plus sign") << QByteArray("+7") << 7;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("leading zeros") << QByteArray("0005") << 5;
    QTest::newRow("smallest") << QByteArray("-32768") << -32768;
    QTest::newRow("largest") << QByteArray("32767") << 32767;
    QTest::newRow("blanks around a signed number") << QByteArray(" -12  ") << -12;
    // 1,048,577 characters whose value is still 4: length alone is no ground for refusal.
    QTest::newRow("a megabyte of zeros before a digit")
        << QByteArray(Megabyte, '0').append('4') << 4;
    QTest::newRow("a megabyte of blanks around a digit")
        << QByteArray(Megabyte, ' ').append('2').append(QByteArray(Megabyte, ' ')) << 2;
}

void DifficultyLevelTest::textGivesLevel() {
    QFETCH(QByteArray, text);
    QFETCH(int, level);
    const auto parsed = side_windows::ParseDifficultyLevel(view(text));
    // On failure QVERIFY2 returns from the slot, so the dereference below is reached only with a
    // value.
    QVERIFY2(parsed.has_value(), "the text is a number in range");
    QCOMPARE(int(*parsed), level);
}

void DifficultyLevelTest::textKeepsNoLevel_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blanks only") << QByteArray("   ");
    // Kept in 16 bits without a range check, 32768 would typically wrap to -32768.
    QTest::newRow("one past the largest") << QByteArray("32768");
    QTest::newRow("one past the smallest") << QByteArray("-32769");
    QTest::newRow("decimal point") << QByteArray("3.0");
    QTest::newRow("letters") << QByteArray("abc");
    // The whole text has to be a number; a parser that stopped at the first non-digit would give 3
    // here.
    QTest::newRow("a digit then a letter") << QByteArray("3a");
    QTest::newRow("exponent") << QByteArray("1e3");
    QTest::newRow("hexadecimal") << QByteArray("0x10");
    QTest::newRow("two numbers") << QByteArray("3 4");
    QTest::newRow("a sign alone") << QByteArray("+");
    QTest::newRow("a minus alone") << QByteArray("-");
    QTest::newRow("two signs") << QByteArray("+-3");
    QTest::newRow("a blank after the plus") << QByteArray("+ 3");
    QTest::newRow("a blank after the minus") << QByteArray("- 3");
    QTest::newRow("a tab after the plus") << QByteArray("+\t3");
    // Only blanks and tabs count as blanks: no other white space, no other alphabet's.
    QTest::newRow("a vertical tab before a digit") << QByteArray("\v3");
    QTest::newRow("a form feed after a digit") << QByteArray("3\f");
    QTest::newRow("a line break after a digit") << QByteArray("3\n");
    QTest::newRow("a carriage return before a digit") << QByteArray("\r3");
    QTest::newRow("a no-break space before a digit") << QByteArray("\u00a03");
    // Far past what any built-in integer holds, so a running total has to be bounded while the
    // digits are read, not checked only at the end.
    QTest::newRow("a megabyte of digits") << QByteArray(Megabyte, '9');
}

void DifficultyLevelTest::textKeepsNoLevel() {
    QFETCH(QByteArray, text);
    const auto parsed = side_windows::ParseDifficultyLevel(view(text));
    // The conditional in the message avoids dereferencing an empty result, should the message be
    // built even when the check passes.
    QVERIFY2(!parsed.has_value(),
             qPrintable(QStringLiteral("kept level %1").arg(parsed ? int(*parsed) : 0)));
}

// No application object is created, which is enough for tests that only parse text.
QTEST_APPLESS_MAIN(DifficultyLevelTest)
#include "difficulty_level_test.moc"

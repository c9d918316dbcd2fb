// SPDX-License-Identifier: MIT
// The key table: the codes the window system gives its keys, each key named once, and no row
// that would take a letter's or a digit's own code.
#include "core/key_codes.h"

#include <QTest>

#include <set>
#include <string>

// The key table is checked from two sides: lookups by name are compared with codes written out
// here, and a walk over every row tests the rules the table as a whole must keep. The first check
// is data-driven, so each row added by the _data slot runs the slot of the same name once.
class KeysTest : public QObject {
    Q_OBJECT

  private slots:
    void codesAreTheWindowSystems_data();
    void codesAreTheWindowSystems();
    void eachKeyNamedOnce();
};

void KeysTest::codesAreTheWindowSystems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("Space") << "Space" << 32;
    QTest::newRow("Left") << "Left" << 37;
    QTest::newRow("Up") << "Up" << 38;
    QTest::newRow("Right") << "Right" << 39;
    QTest::newRow("Down") << "Down" << 40;
    QTest::newRow("Enter") << "Enter" << 13;
    QTest::newRow("Escape") << "Escape" << 27;
    QTest::newRow("Tab") << "Tab" << 9;
    QTest::newRow("Backspace, the lowest") << "Backspace" << 8;
    QTest::newRow("F1") << "F1" << 112;
    QTest::newRow("F12") << "F12" << 123;
    QTest::newRow("Apostrophe, the highest") << "Apostrophe" << 222;
    // Enter is in the table but Return is not, and an unknown name gives 0.
    QTest::newRow("no such key") << "Return" << 0;
}

void KeysTest::codesAreTheWindowSystems() {
    QFETCH(QString, name);
    QFETCH(int, code);
    const std::string text = name.toStdString();
    QCOMPARE(core::namedKeyCode(text), code);
}

void KeysTest::eachKeyNamedOnce() {
    std::set<std::string_view> names;
    std::set<int> codes;
    for (const core::NamedKey& key : core::NamedKeys) {
        // insert().second is false when the value was already in the set, so a repeated name or
        // code fails at its second row.
        QVERIFY2(names.insert(key.name).second, key.name.data());
        QVERIFY2(codes.insert(key.code).second, key.name.data());
        // 0 must stay out of the table because it is the answer for an unknown name.
        QVERIFY2(key.code > 0 && key.code < 255, key.name.data());
        QVERIFY2(!core::isLetterOrDigitCode(key.code), key.name.data());
    }
    static_assert(core::KeySpace == 32 && core::KeyLeft == 37 && core::KeyUp == 38 &&
                  core::KeyRight == 39 && core::KeyDown == 40);
}

QTEST_APPLESS_MAIN(KeysTest)
#include "keys_test.moc"

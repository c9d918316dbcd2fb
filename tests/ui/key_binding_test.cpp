// SPDX-License-Identifier: MIT
// The toolkit's keys and the key table both ways: every named key has its own Qt key and comes
// back as the same code, the keypad's Enter is the main Enter, and a key the table does not
// know has no code.
#include "core/key_codes.h"
#include "ui/qt_keys.h"

#include <QTest>

class KeyBindingTest : public QObject {
    Q_OBJECT

  private slots:
    void everyNamedKeyBothWays();
    void keysBeyondTheTable_data();
    void keysBeyondTheTable();
};

void KeyBindingTest::everyNamedKeyBothWays() {
    for (const core::NamedKey& key : core::NamedKeys) {
        const Qt::Key qt = ui::detail::qtKey(key.code);
        QVERIFY2(qt != Qt::Key_unknown, key.name.data());
        QVERIFY2(ui::detail::virtualKeyCode(qt) == key.code, key.name.data());
    }
}

void KeyBindingTest::keysBeyondTheTable_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("code");
    QTest::newRow("Left arrow") << int(Qt::Key_Left) << 37;
    QTest::newRow("Space bar") << int(Qt::Key_Space) << 32;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
    QTest::newRow("main Enter") << int(Qt::Key_Return) << 13;
    QTest::newRow("letter A") << int(Qt::Key_A) << 65;
    QTest::newRow("digit 0") << int(Qt::Key_0) << 48;
    QTest::newRow("Menu key, not in the table") << int(Qt::Key_Menu) << 0;
}

void KeyBindingTest::keysBeyondTheTable() {
    QFETCH(int, qtKey);
    QFETCH(int, code);
    QCOMPARE(ui::detail::virtualKeyCode(qtKey), code);
}

QTEST_APPLESS_MAIN(KeyBindingTest)
#include "key_binding_test.moc"

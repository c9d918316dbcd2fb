// SPDX-License-Identifier: MIT
// A translated message's placeholders filled in: in the translation's order, each once, a
// value (a path) that holds a placeholder standing as it is, and a placeholder with no
// value, as a careless translation may hold, left as written rather than read past the end.
#include "desktop/language.h"

#include <QTest>

class FilledInTest : public QObject {
    Q_OBJECT

  private slots:
    void placeholders_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in order") << "cannot write %1: %2"
                                  << "cannot write a.txt: full";
        QTest::newRow("the other order") << "%2 — %1"
                                         << "full — a.txt";
        QTest::newRow("no value for it") << "%1, %2, %3"
                                         << "a.txt, full, %3";
        QTest::newRow("a lone mark at the end") << "100%"
                                                << "100%";
        QTest::newRow("digits without the mark") << "X11 on %1"
                                                 << "X11 on a.txt";
    }

    void placeholders() {
        QFETCH(QString, words);
        QFETCH(QString, filled);
        QCOMPARE(QString::fromStdString(desktop::filledIn(words.toStdString(), {"a.txt", "full"})),
                 filled);
    }

    void valueStandsAsItIs() {
        QCOMPARE(desktop::filledIn("cannot write %1: %2", {"%2.txt", "full"}),
                 std::string("cannot write %2.txt: full"));
    }
};

QTEST_APPLESS_MAIN(FilledInTest)
#include "filled_in_test.moc"

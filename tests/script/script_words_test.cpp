// SPDX-License-Identifier: MIT
// The words of a script line as the reader takes them, and as a message shows them: the
// quoted text of `text`, read exactly as the state block writes a text, and what it refuses.
#include "script/script.h"

#include <QTest>

#include <string>

namespace {

std::string bytes(const QByteArray& text) {
    return text.toStdString();
}

} // namespace

class ScriptWordsTest : public QObject {
    Q_OBJECT

  private slots:
    void quotedTextRead_data();
    void quotedTextRead();
    void quotedTextRefused_data();
    void quotedTextRefused();
    void textLineReadsBack_data();
    void textLineReadsBack();
};

void ScriptWordsTest::quotedTextRead_data() {
    QTest::addColumn<QByteArray>("argument"); // after "text frmSpeed.txtSpeed "
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("blank at the end") << QByteArray("\"3 \"") << QByteArray("3 ");
    QTest::newRow("empty in quotes") << QByteArray("\"\"") << QByteArray();
    QTest::newRow("escaped quote") << QByteArray("\"\\\"\"") << QByteArray("\"");
    QTest::newRow("escaped backslash") << QByteArray("\"a\\\\b\"") << QByteArray("a\\b");
    QTest::newRow("blanks after the line are the line's")
        << QByteArray("\" x \"  \t\r") << QByteArray(" x ");
    // Only a text that begins with a double quote is quoted: the plain form stands.
    QTest::newRow("plain with a quote inside") << QByteArray("a\"b\\") << QByteArray("a\"b\\");
}

void ScriptWordsTest::quotedTextRead() {
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, text);
    const script::Command command =
        script::readCommand(bytes("text frmSpeed.txtSpeed " + argument));
    QCOMPARE(QByteArray::fromStdString(command.text), text);
}

void ScriptWordsTest::quotedTextRefused_data() {
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QString>("message");
    QTest::newRow("no closing quote")
        << QByteArray("\"3 ") << "the text in quotes has no closing quote";
    QTest::newRow("a lone quote inside")
        << QByteArray("\"a\"b\"")
        << "nothing may follow the closing quote of a text, not \"b\\\"\" (a double quote inside "
           "the text is written \\\")";
    QTest::newRow("a word after it")
        << QByteArray("\"3\" x")
        << "nothing may follow the closing quote of a text, not \" x\" (a double quote inside "
           "the text is written \\\")";
    QTest::newRow("another escape")
        << QByteArray("\"a\\nb\"")
        << "in a text in quotes a backslash comes before \\\" or \\\\ only, not \"\\\\n\"";
    QTest::newRow("a backslash at the end")
        << QByteArray("\"a\\")
        << "in a text in quotes a backslash comes before \\\" or \\\\ only, not \"\\\\\"";
}

void ScriptWordsTest::quotedTextRefused() {
    QFETCH(QByteArray, argument);
    QFETCH(QString, message);
    try {
        script::readCommand(bytes("text frmSpeed.txtSpeed " + argument));
        QFAIL("the line was read");
    } catch (const script::ScriptError& error) {
        QCOMPARE(QString::fromStdString(error.what()), message);
    }
}

void ScriptWordsTest::textLineReadsBack_data() {
    QTest::addColumn<QByteArray>("text");
    for (const char* text :
         {"", "3", "3 ", " ", "\"", "\"\"", "a\\b", "\\\"", "\t", "x\r", " a b "}) {
        QTest::newRow(text) << QByteArray(text);
    }
    QTest::newRow("NUL") << QByteArray("a\0b", 3);
}

// The line the recorder writes for a text reads back as that text.
void ScriptWordsTest::textLineReadsBack() {
    QFETCH(QByteArray, text);
    const std::string line = script::textLine("frmSpeed.txtSpeed", bytes(text));
    QCOMPARE(QByteArray::fromStdString(script::readCommand(line).text), text);
}

QTEST_GUILESS_MAIN(ScriptWordsTest)
#include "script_words_test.moc"

// SPDX-License-Identifier: MIT
// The words of a script line as the reader takes them, and as a message shows them: the
// quoted text of `text`, read exactly as the state block writes a text, and what it refuses;
// and every character a reader could not tell from a blank or from nothing, and every byte
// that is not UTF-8, escaped in a message.
#include "script/script.h"
#include "script/words.h"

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
    void messageEscapes_data();
    void messageEscapes();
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

void ScriptWordsTest::messageEscapes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("shown");
    const auto row = [](const char* name, const QByteArray& text, const char* shown) {
        QTest::newRow(name) << text << QByteArray(shown);
    };
    row("plain", "1 Bomb", "\"1 Bomb\"");
    row("visible letters, marks and symbols", "日本 e\u0301 ñ €", "\"日本 e\u0301 ñ €\"");
    row("quote and backslash", "a\"b\\", "\"a\\\"b\\\\\"");
    row("NUL and tab", QByteArray("a\0\tb", 4), "\"a\\0\\tb\"");
    row("controls (Cc)", "\x1b[31m\r\x7f", "\"\\u{1B}[31m\\u{D}\\u{7F}\"");
    row("a C1 control, as UTF-8", "\xc2\x9b", "\"\\u{9B}\"");
    row("blanks that are not the space (Zs)", "1\u00a0B\u2003\u202f\u205f\u3000",
        "\"1\\u{A0}B\\u{2003}\\u{202F}\\u{205F}\\u{3000}\"");
    row("line and paragraph separators (Zl, Zp)", "a\u2028\u2029", "\"a\\u{2028}\\u{2029}\"");
    row("format characters (Cf)", "\u00ad\u200b\u200d\u202e\u2066\ufeff\U0001bca0\U000e0041",
        "\"\\u{AD}\\u{200B}\\u{200D}\\u{202E}\\u{2066}\\u{FEFF}\\u{1BCA0}\\u{E0041}\"");
    row("drawn as nothing, beyond the categories",
        "\u034f\u115f\u3164\uffa0\u17b4\u180b\ufe0f\U000e0100\u2800",
        "\"\\u{34F}\\u{115F}\\u{3164}\\u{FFA0}\\u{17B4}\\u{180B}\\u{FE0F}\\u{E0100}\\u{2800}\"");
    row("private use and unassigned (Co, Cn)", "\ue000\u0378", "\"\\u{E000}\\u{378}\"");
    row("a byte that is not UTF-8", "key \x9b", "\"key \\x{9B}\"");
    row("overlong, surrogate, past U+10FFFF, cut short",
        "\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe6\x97",
        "\"\\x{C0}\\x{AF} \\x{ED}\\x{A0}\\x{80} \\x{F4}\\x{90}\\x{80}\\x{80} \\x{E6}\\x{97}\"");
    // The highest lead byte of two, and a lead byte followed by no continuation.
    row("two bytes at their top, a lead without its follower",
        "\xdf\xbf \xc3"
        "A",
        "\"\xdf\xbf \\x{C3}A\"");
    // The least character of each length is well formed, not overlong: U+0800 and U+10000.
    row("three and four bytes at their least", "\xe0\xa0\x80 \xf0\x90\x80\x80",
        "\"\xe0\xa0\x80 \xf0\x90\x80\x80\"");
    // The last character there is, led by the highest lead byte of four (a noncharacter).
    row("four bytes at their top", "\xf4\x8f\xbf\xbf", "\"\\u{10FFFF}\"");
    // A long text is cut at a whole character, and its length said.
    row("long", QByteArray(79, 'a') + "é",
        ("\"" + std::string(79, 'a') + "\"... (81 bytes)").c_str());
}

void ScriptWordsTest::messageEscapes() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(script::quotedForMessage(bytes(text))), shown);
}

QTEST_GUILESS_MAIN(ScriptWordsTest)
#include "script_words_test.moc"

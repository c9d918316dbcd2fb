// SPDX-License-Identifier: MIT
// The recording of a game, in the test's process on the virtual clock: each kind of input
// becomes its script line, every ending writes the state block and the command that ended
// it, and the script tool replays what was written to that very state block. Beside it, the
// file a recording goes to, and the recordings a replay refuses before the window opens.
#include "tests/support/game_fixture.h"
#include "tests/support/script_run.h"

#include "script/key_names.h"
#include "script/recorder.h"
#include "script/recording_file.h"
#include "script/replay.h"
#include "script/script.h"
#include "script/state_dump.h"
#include "ui/automation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sstream>

using tests::GameFixture;

namespace {

constexpr int BackspaceKey = 8, TabKey = 9, QKey = 'Q';

// A game on the virtual clock whose inputs are recorded into a file of a folder of its own.
class RecordedGame {
  public:
    RecordedGame() : path_(folder_.filePath("game.txt").toStdString()) {
        std::string why;
        auto file = script::RecordingFile::create(path_, script::Recorder::firstLine("9.9.9"), why);
        QVERIFY2(file && file->begin(why), why.c_str());
        recorder_ = std::make_unique<script::Recorder>(fixture_.application(), fixture_.game(),
                                                       std::move(file), path_);
    }

    GameFixture& fixture() { return fixture_; }
    game::GameWindow& game() { return fixture_.game(); }
    ui::MenuItem& item(const char* caption) {
        return *game().frmMain.menuBar().findByCaption(caption);
    }

    // The lines written so far.
    QStringList lines() const {
        QFile file(QString::fromStdString(path_));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // The first line, then the script's lines without the state block's comment lines.
    QStringList commands() const {
        const QStringList all = lines();
        QStringList kept = all.mid(0, 1);
        for (const QString& line : all.mid(1)) {
            if (!line.startsWith("# ")) {
                kept << line;
            }
        }
        return kept;
    }
    // The state block the recording ends with, as the script tool prints it: the comment
    // lines after its dump.
    QString recordedBlock() const {
        const QStringList all = lines();
        QString block;
        for (const QString& line : all.mid(all.lastIndexOf("dump") + 1)) {
            if (line.startsWith("# ")) {
                block += line.mid(2) + '\n';
            }
        }
        return block;
    }
    QString text() const { return lines().join('\n') + '\n'; }

  private:
    QTemporaryDir folder_;
    std::string path_;
    GameFixture fixture_;
    std::unique_ptr<script::Recorder> recorder_;
};

// The first state block the tool printed, without the empty line that ends it.
QString firstBlock(const QString& output) {
    return output.section("\n\n", 0, 0) + '\n';
}

} // namespace

class RecordingTest : public QObject {
    Q_OBJECT

  private slots:
    void keysAreWrittenAsTheToolReadsThem_data();
    void keysAreWrittenAsTheToolReadsThem();
    void everyKeyReadsBack();
    void eachInputIsItsLine();
    void gameKeysAreTheirChanges();
    void textsReplayExactly_data();
    void textsReplayExactly();
    void lineBreakIsNoted();
    void endings_data();
    void endings();
    void replayedByTheToolToTheRecordedState();
    void recordingCutShortIsAScript();
    void fileReplacedWhole();
    void unwritableFiles_data();
    void unwritableFiles();
    void manyInputsAtOneMomentPlayInRuns();
    void refusedReplays_data();
    void refusedReplays();
};

void RecordingTest::keysAreWrittenAsTheToolReadsThem_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<QString>("name");
    QTest::newRow("arrow") << 37 << false << false << false << "Left";
    QTest::newRow("space bar") << 32 << false << false << false << "Space";
    QTest::newRow("letter") << 65 << true << false << false << "shift+A";
    QTest::newRow("digit key") << 48 << false << false << false << "0";
    // A code below 10 written as one digit would be a digit key.
    QTest::newRow("backspace") << BackspaceKey << false << false << false << "08";
    QTest::newRow("control key itself") << 17 << false << true << false << "ctrl+17";
    QTest::newRow("all modifiers") << 112 << true << true << true << "shift+ctrl+alt+112";
}

void RecordingTest::keysAreWrittenAsTheToolReadsThem() {
    QFETCH(int, code);
    QFETCH(bool, shift);
    QFETCH(bool, ctrl);
    QFETCH(bool, alt);
    QFETCH(QString, name);
    const auto written =
        script::keyName({.keyCode = code, .shift = shift, .ctrl = ctrl, .alt = alt});
    QVERIFY(written);
    QCOMPARE(QString::fromStdString(*written), name);
}

// Every key a script can name, with every set of modifiers, reads back as itself; a key
// without a code a script can name is not written.
void RecordingTest::everyKeyReadsBack() {
    for (int code = 1; code <= 254; ++code) {
        for (int mods = 0; mods < 8; ++mods) {
            const ui::KeyEvent key{.keyCode = code,
                                   .shift = (mods & 1) != 0,
                                   .ctrl = (mods & 2) != 0,
                                   .alt = (mods & 4) != 0};
            const auto name = script::keyName(key);
            QVERIFY2(name, qPrintable(QString::number(code)));
            const ui::KeyEvent read = script::parseKey(*name);
            QVERIFY2(read.keyCode == code && read.shift == key.shift && read.ctrl == key.ctrl &&
                         read.alt == key.alt,
                     name->c_str());
        }
    }
    QVERIFY(!script::keyName({.keyCode = 0}));
    QVERIFY(!script::keyName({.keyCode = 255}));
}

// Keys at the ship, menu choices, buttons, edits of the text box (typing, Backspace) and
// close boxes, with the game time between them; keys that go to a side window's controls
// are not keys at the ship, and a modifier key by itself is left out.
void RecordingTest::eachInputIsItsLine() {
    RecordedGame recorded;
    GameFixture& f = recorded.fixture();
    f.wait(120);
    ui::pressKey(recorded.game().frmMain, {.keyCode = 16, .shift = true}); // Shift itself
    ui::pressKey(recorded.game().frmMain, {.keyCode = 37});
    recorded.item("1 Bomb").choose();
    f.wait(75);
    recorded.item("Pause").choose();
    recorded.item("Difficulty").choose();
    f.settle();
    auto& speed = const_cast<ui::Window&>(recorded.game().frmSpeed()->built()->frmSpeed);
    ui::pressKey(speed, {.keyCode = '4'});
    ui::pressKey(speed, {.keyCode = '2'});
    f.wait(10);
    ui::pressKey(speed, {.keyCode = BackspaceKey});
    ui::pressKey(speed, {.keyCode = TabKey}); // to Ok: no edit
    ui::pressKey(speed, {.keyCode = ' '});    // presses Ok
    f.settle();
    recorded.item("About").choose();
    f.settle();
    recorded.game().frmAbout()->pressCloseBox();
    f.settle();
    QCOMPARE(recorded.commands(), QStringList({
                                      "# Recording of drovana 9.9.9",
                                      "wait 120",
                                      "key Left",
                                      "menu 1 Bomb",
                                      "wait 75",
                                      "menu Pause",
                                      "menu Difficulty",
                                      "text frmSpeed.txtSpeed 4",
                                      "text frmSpeed.txtSpeed 42",
                                      "wait 10",
                                      "text frmSpeed.txtSpeed 4",
                                      "click frmSpeed.Command1",
                                      "menu About",
                                      "close frmAbout",
                                  }));
}

// The desktop's game keys are written as what they do: P and the Pause key as the menu
// choice they make, F11 and Escape as the game window filling the screen and leaving it,
// each a line the tool reads. Escape with no fullscreen to leave, and a P with a modifier,
// are keys at the ship.
void RecordingTest::gameKeysAreTheirChanges() {
    RecordedGame recorded;
    ui::Window& window = recorded.game().frmMain;
    constexpr int pauseKey = core::keyCode("Pause"), f11 = core::keyCode("F11");
    constexpr int escape = core::keyCode("Escape");
    ui::pressKey(window, {.keyCode = 'P'});
    ui::pressKey(window, {.keyCode = pauseKey});
    ui::pressKey(window, {.keyCode = 'P', .shift = true});
    ui::pressKey(window, {.keyCode = f11});
    QVERIFY(window.fullScreen());
    ui::pressKey(window, {.keyCode = escape});
    QVERIFY(!window.fullScreen());
    ui::pressKey(window, {.keyCode = escape});
    ui::pressKey(window, {.keyCode = f11});
    ui::pressKey(window, {.keyCode = f11});
    recorded.fixture().settle();
    const QStringList expected = {
        "# Recording of drovana 9.9.9",
        "menu Pause",
        "menu Unpause",
        "key shift+P",
        "fullscreen on",
        "fullscreen off",
        "key Escape",
        "fullscreen on",
        "fullscreen off",
    };
    QCOMPARE(recorded.commands(), expected);
    for (const QString& line : expected.mid(1)) {
        QVERIFY2(script::readCommand(line.toStdString()).definition, qPrintable(line));
    }
    QCOMPARE(QString::fromStdString(recorded.game().mnuPause.caption()), "Pause");
}

void RecordingTest::textsReplayExactly_data() {
    QTest::addColumn<QString>("text"); // what the player leaves in the difficulty box
    QTest::addColumn<QString>("line"); // the line written for it; empty: not checked
    const QString box = "text frmSpeed.txtSpeed";
    QTest::newRow("plain") << "42" << box + " 42";
    QTest::newRow("empty") << "" << box;
    QTest::newRow("blank at the end") << "3 " << box + " \"3 \"";
    QTest::newRow("one blank") << " " << box + " \" \"";
    QTest::newRow("blank at the start") << " 4 a" << box + " \" 4 a\"";
    QTest::newRow("tabs") << "\t3\t" << box + " \"\t3\t\"";
    QTest::newRow("carriage return at the end") << "3\r" << box + " \"3\r\"";
    QTest::newRow("a double quote") << "\"" << box + " \"\\\"\"";
    QTest::newRow("two double quotes") << "\"\"" << box + " \"\\\"\\\"\"";
    QTest::newRow("looks quoted") << "\"3 \"" << box + " \"\\\"3 \\\"\"";
    QTest::newRow("quote inside") << "a\"b" << box + " a\"b";
    QTest::newRow("backslash") << "a\\b" << box + " a\\b";
    QTest::newRow("backslash and quote, quoted") << " \\\"" << box + " \" \\\\\\\"\"";
    QTest::newRow("non-ASCII") << QString::fromUtf8("ẞ日本😀\u00A0") << "";
    QTest::newRow("a NUL") << QString("a") + QChar(0) + "b"
                           << "";
    QTest::newRow("longest ASCII") << QString(ui::TextBox::MaxLength - 1, 'x') + ' ' << "";
    QTest::newRow("longest quotes") << QString(ui::TextBox::MaxLength, '"') << "";
    QTest::newRow("longest three-byte") << QString(ui::TextBox::MaxLength, QChar(0x65E5)) << "";
    // Past the box's bound the box keeps its first MaxLength units, and those are written.
    QTest::newRow("past the bound") << QString(ui::TextBox::MaxLength + 1000, 'y') << "";
}

// Whatever the player leaves in the box, the recording holds it on one line the script
// tool reads, and the tool's replay ends with that very text in the box.
void RecordingTest::textsReplayExactly() {
    QFETCH(QString, text);
    QFETCH(QString, line);
    RecordedGame recorded;
    recorded.item("Difficulty").choose();
    recorded.fixture().settle();
    auto& box = const_cast<ui::TextBox&>(recorded.game().frmSpeed()->built()->txtSpeed);
    box.replaceText(text.toStdString());
    const std::string held = text.left(ui::TextBox::MaxLength).toStdString();
    QCOMPARE(box.text(), held);
    recorded.game().frmMain.pressCloseBox();
    const QStringList commands = recorded.commands();
    if (!line.isEmpty()) {
        QCOMPARE(commands.at(commands.size() - 3), line); // before the dump and the close
    }
    QVERIFY(!recorded.text().contains("# The next line cannot hold"));
    const tests::ScriptRun run(recorded.text());
    QVERIFY2(run.ok(), qPrintable(run.error().left(300)));
    QCOMPARE(run.value(0, "frmSpeed.txtSpeed.Text"),
             QString::fromStdString(script::textInDumpQuotes(held)));
    QCOMPARE(firstBlock(run.output()), recorded.recordedBlock());
}

// A line break, which a paste or a screen reader can put into the one-line box, is the one
// thing no script line holds: the recording says so where it happens.
void RecordingTest::lineBreakIsNoted() {
    RecordedGame recorded;
    recorded.item("Difficulty").choose();
    recorded.fixture().settle();
    auto& box = const_cast<ui::TextBox&>(recorded.game().frmSpeed()->built()->txtSpeed);
    box.replaceText("a\nb ");
    const QStringList lines = recorded.lines();
    QCOMPARE(lines.mid(lines.size() - 2),
             QStringList({"# The next line cannot hold the line breaks of the box's text: its "
                          "replay differs there.",
                          "text frmSpeed.txtSpeed \"ab \""}));
}

void RecordingTest::endings_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("last");
    QTest::newRow("Exit") << "exit"
                          << "menu Exit";
    QTest::newRow("Ctrl+Q") << "ctrl+q"
                            << "menu Exit";
    QTest::newRow("close box") << "close box"
                               << "close frmMain";
    // A termination signal ends the program between inputs, as Exit does.
    QTest::newRow("signal") << "signal"
                            << "menu Exit";
}

// However the game ends, the recording ends with a wait to that moment, a dump, the state
// block as comments, and the command that ended it; nothing after.
void RecordingTest::endings() {
    QFETCH(QString, how);
    QFETCH(QString, last);
    RecordedGame recorded;
    recorded.item("2 Bombs").choose();
    recorded.fixture().wait(1300);
    if (how == "exit") {
        recorded.item("Exit").choose();
    } else if (how == "ctrl+q") {
        ui::pressKey(recorded.game().frmMain, {.keyCode = QKey, .ctrl = true});
    } else if (how == "close box") {
        recorded.game().frmMain.pressCloseBox();
    } else {
        recorded.fixture().application().endProgram();
    }
    QVERIFY(recorded.fixture().application().ended());
    const QStringList commands = recorded.commands();
    QCOMPARE(commands.mid(commands.size() - 3), QStringList({"wait 1300", "dump", last}));
    const QStringList lines = recorded.lines();
    QVERIFY(lines.contains("# time 1300"));
    QVERIFY(lines.contains("# Timer2.Enabled True")); // the state before the end stopped it
    QCOMPARE(lines.last(), last);
}

// The tool, given the recording, prints at its dump the state block the recording holds.
void RecordingTest::replayedByTheToolToTheRecordedState() {
    RecordedGame recorded;
    GameFixture& f = recorded.fixture();
    recorded.item("3 Bombs").choose();
    for (int step = 0; step < 40; ++step) {
        f.wait(37 + step % 5);
        ui::pressKey(recorded.game().frmMain, {.keyCode = step % 3 ? 32 : 37 + step % 4});
    }
    recorded.item("Introduction").choose();
    f.wait(900);
    recorded.game().frmMain.pressCloseBox();
    const tests::ScriptRun run(recorded.text());
    QVERIFY2(run.ok(), qPrintable(run.error()));
    QCOMPARE(firstBlock(run.output()), recorded.recordedBlock());
    QVERIFY(run.output().endsWith("\nexit\n"));
}

// A game that never ended (the program killed) leaves a script of what it did.
void RecordingTest::recordingCutShortIsAScript() {
    QString text;
    {
        RecordedGame recorded;
        recorded.item("1 Bomb").choose();
        recorded.fixture().wait(300);
        ui::pressKey(recorded.game().frmMain, {.keyCode = 32});
        text = recorded.text();
    }
    QVERIFY(!text.contains("dump"));
    const tests::ScriptRun run(text + "dump\n");
    QVERIFY2(run.ok(), qPrintable(run.error()));
    QCOMPARE(run.value(0, "time"), QString("300"));
    QCOMPARE(run.value(0, "Timer8.Enabled"), QString("True"));
}

// An earlier file of that name stays as it was until the recording begins, and is then
// replaced by the new recording, never added to.
void RecordingTest::fileReplacedWhole() {
    QTemporaryDir folder;
    const QString path = folder.filePath("game.txt");
    const QByteArray older = "an older recording\nwith lines\n";
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(older);
    old.close();
    std::string why;
    auto file = script::RecordingFile::create(path.toStdString(), "# first", why);
    QVERIFY2(file, why.c_str());
    const auto content = [&path] {
        QFile now(path);
        return now.open(QIODevice::ReadOnly) ? now.readAll() : QByteArray("(unreadable)");
    };
    QCOMPARE(content(), older);
    QVERIFY2(file->begin(why), why.c_str());
    QVERIFY(file->writeLine("wait 5", why));
    QCOMPARE(content(), QByteArray("# first\nwait 5\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"game.txt"})); // no new file left beside it
}

void RecordingTest::unwritableFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing folder") << "/nonexistent/game.txt"
                                    << "No such file or directory";
    QTest::newRow("a folder") << "/tmp"
                              << "Is a directory";
    // A device is written from the recording's beginning on, its first line then.
    QTest::newRow("full device") << "/dev/full"
                                 << "No space left on device";
}

void RecordingTest::unwritableFiles() {
    QFETCH(QString, path);
    QFETCH(QString, why);
    std::string reason;
    const auto file = script::RecordingFile::create(path.toStdString(), "# first", reason);
    QVERIFY(!file || !file->begin(reason));
    QCOMPARE(QString::fromStdString(reason), why);
}

// Inputs due at one moment are played in runs of a few milliseconds, each run a wake-up of
// the clock, so the event loop has its turn between them; the runs end where the tool ends.
void RecordingTest::manyInputsAtOneMomentPlayInRuns() {
    QTemporaryDir folder;
    const QString path = folder.filePath("game.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray recording = "# Recording of drovana 1.0.0\nmenu 1 Bomb\n" +
                                 QByteArray("menu About\nclose frmAbout\n").repeated(2000) +
                                 "dump\n";
    file.write(recording);
    file.close();
    GameFixture f;
    std::string why;
    const std::unique_ptr<script::Replay> replay = script::Replay::load(path.toStdString(), why);
    QVERIFY2(replay, why.c_str());
    std::ostringstream out, errors;
    replay->start(f.application(), f.game(), out, errors);
    f.wait(0);
    QVERIFY2(out.str().empty(), "the first run played every input due at that moment");
    int runs = 1;
    for (; out.str().empty() && runs < 1000000; ++runs) {
        f.wait(0);
    }
    QCOMPARE(errors.str(), std::string());
    QVERIFY2(replay->text().empty(), "the ended replay still holds its text");
    const tests::ScriptRun run(QString::fromUtf8(recording));
    QVERIFY2(run.ok(), qPrintable(run.error()));
    QCOMPARE(QString::fromStdString(out.str()), run.output());
    QVERIFY(runs > 1);
}

void RecordingTest::refusedReplays_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray mark = "# Recording of drovana 1.0.0\n";
    QTest::newRow("empty") << QByteArray() << "line 1: not a recording of drovana";
    QTest::newRow("a plain script")
        << QByteArray("menu 1 Bomb\nwait 100\n") << "line 1: not a recording of drovana";
    QTest::newRow("unknown command") << mark + "wait 10\njump\n"
                                     << "line 3: unknown command \"jump\"";
    QTest::newRow("bad key") << mark + "key Lefty\n"
                             << "line 2: unknown key \"Lefty\"";
    QTest::newRow("unknown window") << mark + "close frmMine\n"
                                    << "line 2: no such window \"frmMine\"";
    // A recording from a bug report writes no file on the machine of whoever watches it.
    QTest::newRow("shot") << mark + "shot frmMain /tmp/x.png\n"
                          << "line 2: a recording takes no shot";
    QTest::newRow("sound") << mark + "wait 10\nsound /tmp/x.wav\n"
                           << "line 3: a recording takes no sound";
    // The check before the window delivers every tick: its cost is bounded by a day of play.
    QTest::newRow("past a day of play")
        << mark + "wait 86000000\nmenu 1 Bomb\nwait 400001\n"
        << "line 4: wait 400001 takes the game past 86400000 ms (24 hours), longer than a "
           "replay plays";
    QTest::newRow("a wait the clock could never reach")
        << mark + "wait 9223372036854\n"
        << "line 2: wait 9223372036854 takes the game past 86400000 ms (24 hours), longer "
           "than a replay plays";
}

// Refused whole, before anything plays, with the line and the tool's own words.
void RecordingTest::refusedReplays() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath("game.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    std::string why;
    QVERIFY(!script::Replay::load(path.toStdString(), why));
    QCOMPARE(QString::fromStdString(why), "drovana: " + path + " " + message);
}

QTEST_GUILESS_MAIN(RecordingTest)
#include "recording_test.moc"

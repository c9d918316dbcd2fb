// SPDX-License-Identifier: MIT
// A game recorded in one language replays in another to the same state: the player chooses
// the menu items by their translated captions, and the recording names the controls and
// the game's own texts, never what the player read. The script tool replays it under
// another translation to the state block the recording ends with.
#include "tests/support/script_run.h"

#include "desktop/language.h"
#include "game/game_window.h"
#include "script/recorder.h"
#include "script/recording_file.h"
#include "ui/application.h"
#include "ui/automation.h"
#include "ui/translated.h"
#include "ui/window_widget.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

char name[] = "drovana-test";

// The menu item the player reads as the translation of CAPTION, chosen as a click does.
void chooseShown(const game::GameWindow& game, const char* caption) {
    // The caption goes through the same lookup the game's own texts use, so under English or a
    // translation the comparison is with what the menu displays; the first item that matches is
    // taken.
    const QString shown = ui::detail::translated(caption);
    for (QMenu* menu : game.frmMain.widget().findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == shown) {
                action->trigger();
                return;
            }
        }
    }
    QFAIL(qPrintable("no menu item reads " + shown));
}

// The state block that follows the last "dump" line, with the "# " cut from each line: "dump", "#
// a", "# b" gives "a\nb\n". Lines without that prefix are passed over. With no "dump" at all,
// lastIndexOf gives -1 and the search starts at the first line.
QString recordedBlock(const QString& text) {
    QString block;
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(lines.lastIndexOf("dump") + 1)) {
        if (line.startsWith("# ")) {
            block += line.mid(2) + '\n';
        }
    }
    return block;
}

} // namespace

// Each row plays and records a game in this process, reads the recording back, then hands it to
// the script tool with the other language and compares the two state blocks.
class RecordingAcrossLanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void replaysToTheRecordedState_data() {
        QTest::addColumn<QString>("recordedIn");
        QTest::addColumn<QString>("replayedIn");
        QTest::newRow("German, replayed in English") << "de"
                                                     << "en";
        QTest::newRow("Hebrew, replayed in Japanese") << "he"
                                                      << "ja";
        QTest::newRow("English, replayed in Russian") << "en"
                                                      << "ru";
    }

    void replaysToTheRecordedState() {
        QFETCH(QString, recordedIn);
        QFETCH(QString, replayedIn);
        QTemporaryDir folder;
        const std::string path = folder.filePath("game.txt").toStdString();
        // The language is chosen before the application exists and installed once it does, ahead
        // of the window whose menus are searched by translated text.
        QVERIFY(desktop::chooseLanguage(recordedIn.toStdString()));
        {
            ui::Application application(name, ui::Clock::Virtual);
            desktop::installLanguage();
            game::GameWindow game(application);
            std::string why;
            auto file =
                script::RecordingFile::create(path, script::Recorder::firstLine("9.9.9"), why);
            // Checked before the move below, which leaves file empty; why carries the reason into
            // the failure message.
            QVERIFY2(file && file->begin(why), why.c_str());
            script::Recorder recorder(application, game, std::move(file), path);
            application.processPendingEvents();
            chooseShown(game, "2 Bombs");
            // Steps divisible by 3 send a code from 37 to 40 (step 0 sends 37, step 3 sends 40,
            // step 6 sends 39), the others 32. The clock moves by 41 to 47 between keys, so the
            // spacing is uneven yet the same on every run.
            for (int step = 0; step < 30; ++step) {
                application.virtualClock().advance(41 + step % 7);
                ui::pressKey(game.frmMain, {.keyCode = step % 3 ? 32 : 37 + step % 4});
            }
            chooseShown(game, "Pause");
            chooseShown(game, "Unpause");
            chooseShown(game, "Difficulty");
            application.processPendingEvents();
            auto& speed = const_cast<ui::Window&>(game.frmSpeed()->built()->frmSpeed);
            ui::pressKey(speed, {.keyCode = '3'});
            ui::pressKey(speed, {.keyCode = 9});   // Tab, to Ok
            ui::pressKey(speed, {.keyCode = ' '}); // presses Ok
            chooseShown(game, "Introduction");
            application.virtualClock().advance(900);
            application.processPendingEvents();
            // The close is carried out while the recorder still lives; leaving the block then
            // destroys the recorder before the game and the application it was given.
            game.frmMain.pressCloseBox();
            application.processPendingEvents();
        }
        desktop::chooseLanguage("en");
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString recording = QString::fromUtf8(file.readAll());
        // The English caption is expected whatever language the item was chosen in.
        QVERIFY(recording.contains("\nmenu Unpause\n"));
        QVERIFY(recording.contains("Speed.DifficultyLevel 3"));
        const tests::ScriptRun run(recording, 1, {"--language", replayedIn});
        QVERIFY2(run.ok(), qPrintable(run.error()));
        // section keeps the output up to its first blank line and drops the newline there, so one
        // is added back to match recordedBlock, which ends every line with one.
        QCOMPARE(run.output().section("\n\n", 0, 0) + '\n', recordedBlock(recording));
    }
};

// The APPLESS main creates no application object, since each row builds its own.
QTEST_APPLESS_MAIN(RecordingAcrossLanguagesTest)
#include "recording_across_languages_test.moc"

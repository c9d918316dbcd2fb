// SPDX-License-Identifier: MIT
// What the game says in words to a listening screen reader, as the player meets it: H says
// the score and the state of play in every state there is; S says which way the sound cues'
// switch turned, and the player's choice then holds whatever the screen reader does; the
// round commands, Pause, Unpause and Reset confirm themselves once each. The words are taken
// where the window hands them to the screen reader's view.
#include "tests/support/game_fixture.h"

#include "game/game_window.h"
#include "ui/automation.h"
#include "ui/surface.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> said;

void hear(ui::detail::Surface&, const std::string& text) {
    said.push_back(text);
}

} // namespace

class PlayersWordsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        fixture_ = std::make_unique<tests::GameFixture>();
        ui::detail::Surface::speakThrough(hear);
        said.clear();
    }
    void cleanup() { fixture_.reset(); }

    void howThePlayGoes_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("words");
        QTest::newRow("before any round") << QStringList{} << "Score 0. No round.";
        QTest::newRow("one bomb") << QStringList{"menu 1 Bomb"} << "Score 0. One bomb round.";
        QTest::newRow("two bombs")
            << QStringList{"menu 2 Bombs", "wait 1300"} << "Score 0. Two bomb round.";
        QTest::newRow("three bombs") << QStringList{"menu 3 Bombs"} << "Score 0. Three bomb round.";
        QTest::newRow("paused") << QStringList{"menu 2 Bombs", "menu Pause"}
                                << "Score 0. Two bomb round, paused.";
        QTest::newRow("going on") << QStringList{"menu 3 Bombs", "menu Pause", "menu Unpause"}
                                  << "Score 0. Three bomb round.";
        QTest::newRow("after Reset")
            << QStringList{"menu 1 Bomb", "menu Reset"} << "Score 0. No round.";
        // Unpause picks the round up again, bombs and all.
        QTest::newRow("paused, then Reset")
            << QStringList{"menu 1 Bomb", "menu Pause", "menu Reset"}
            << "Score 0. One bomb round, paused.";
        QTest::newRow("paused before any round")
            << QStringList{"menu Pause"} << "Score 0. No round, paused.";
        // one_bomb_loss.script's loss at 1725 ms: the round goes on, "You Lose" shows.
        QTest::newRow("lost") << QStringList{"left 6", "menu 1 Bomb", "wait 1800"}
                              << "Score 0. One bomb round. You Lose.";
        QTest::newRow("lost, then paused")
            << QStringList{"left 6", "menu 1 Bomb", "wait 1800", "menu Pause"}
            << "Score 0. One bomb round, paused. You Lose.";
        QTest::newRow("lost, then Reset")
            << QStringList{"left 6", "menu 1 Bomb", "wait 1800", "menu Reset"}
            << "Score 0. No round.";
        // laser_hit.script's shot: 14 steps left, the laser fired at once.
        QTest::newRow("scored") << QStringList{"left 14", "menu 1 Bomb", "key 32", "wait 1000"}
                                << "Score 1. One bomb round.";
    }

    void howThePlayGoes() {
        QFETCH(QStringList, steps);
        QFETCH(QString, words);
        for (const QString& step : steps) {
            play(step);
        }
        said.clear();
        press('H');
        QCOMPARE(said, std::vector<std::string>{words.toStdString()});
    }

    void commandsConfirmThemselves() {
        for (const char* step : {"menu 1 Bomb", "menu 2 Bombs", "menu 3 Bombs", "menu Pause",
                                 "menu Unpause", "menu Reset", "menu Difficulty", "menu Empty"}) {
            play(step);
        }
        const std::vector<std::string> wanted{"One bomb round.",   "Two bomb round.",
                                              "Three bomb round.", "Paused.",
                                              "Going on.",         "Reset."};
        QCOMPARE(said, wanted);
    }

    // The player's choice holds from then on, whichever way the screen reader goes.
    void switchSaysWhichWayItTurned_data() {
        QTest::addColumn<bool>("readerRuns");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("no screen reader") << false << "Sound cues on."
                                          << "Sound cues off.";
        QTest::newRow("a screen reader") << true << "Sound cues off."
                                         << "Sound cues on.";
    }

    void switchSaysWhichWayItTurned() {
        QFETCH(bool, readerRuns);
        QFETCH(QString, first);
        QFETCH(QString, second);
        game::SoundCuesSwitch& cues = fixture_->game().SoundCues;
        cues.readerRuns(readerRuns);
        QCOMPARE(cues.on(), readerRuns);
        press('S');
        QCOMPARE(cues.on(), !readerRuns);
        cues.readerRuns(!readerRuns);
        cues.readerRuns(readerRuns);
        QCOMPARE(cues.on(), !readerRuns);
        press('S');
        QCOMPARE(cues.on(), readerRuns);
        QCOMPARE(said, (std::vector<std::string>{first.toStdString(), second.toStdString()}));
    }

    // Whoever plays the cues hears each turn of the switch once, and nothing else.
    void switchTellsItsTurns() {
        game::SoundCuesSwitch& cues = fixture_->game().SoundCues;
        std::vector<bool> told;
        cues.onChange([&told](bool on) { told.push_back(on); });
        cues.readerRuns(true);
        cues.readerRuns(true);
        press('S');
        cues.readerRuns(false);
        cues.choose(false);
        press('S');
        cues.onChange(nullptr);
        QCOMPARE(told, (std::vector<bool>{true, false, true}));
    }

  private:
    void press(int keyCode) {
        ui::pressKey(fixture_->game().frmMain, core::KeyEvent{.keyCode = keyCode});
    }

    void play(const QString& step) {
        const QString argument = step.section(' ', 1);
        if (step.startsWith("menu ")) {
            fixture_->game().frmMain.menuBar().findByCaption(argument.toStdString())->choose();
        } else if (step.startsWith("left ")) {
            for (int i = 0; i < argument.toInt(); ++i) {
                press(37);
            }
        } else if (step.startsWith("key ")) {
            press(argument.toInt());
        } else {
            fixture_->wait(argument.toInt());
        }
    }

    std::unique_ptr<tests::GameFixture> fixture_;
};

QTEST_APPLESS_MAIN(PlayersWordsTest)
#include "players_words_test.moc"

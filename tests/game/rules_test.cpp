// SPDX-License-Identifier: MIT
// The rules at their exact bounds, on positions that play cannot reach but a fault would
// move: the ship's moves from any place, the box tests of the round ticks at each strict
// bound, the laser tick's exact meeting with imgBomb1's bottom edge, the blink, the pause
// of each kind of round, and the respawned places against the generator. Each case builds
// a fresh game window on the virtual clock, places the sprites and runs one tick.
#include "tests/support/game_fixture.h"

#include "game/game_window.h"
#include "ui/automation.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float ParkedTop = 7000;

// A 2^30 twips position, where single precision keeps only every 64th value below it and
// every 128th above it, so that a sum compared exactly would give another answer.
constexpr float Far = 1073741824.0f;

// Where a sprite is put for a case.
struct Place {
    float left = 0;
    float top = 0;
};

void place(ui::Sprite& sprite, Place at) {
    sprite.setLeft(at.left);
    sprite.setTop(at.top);
}

} // namespace

Q_DECLARE_METATYPE(Place)

// Twips compared exactly: QCOMPARE on floats allows a relative difference of 1e-5, which
// would hide a step of 128 at 2^30 twips; on doubles its tolerance is below any float step.
#define COMPARE_TWIPS(actual, expected) QCOMPARE(double(actual), double(expected))

class GameRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void shipMovesFromAnyPlace_data();
    void shipMovesFromAnyPlace();
    void autoRepeatedKeyMovesEachTime();

    void laserTickParksBomb1OnExactMeeting_data();
    void laserTickParksBomb1OnExactMeeting();

    void lossTestBounds_data();
    void lossTestBounds();
    void hitTestBounds_data();
    void hitTestBounds();

    void blinkTogglesOnlyImgBang();
    void pauseAndResumeEachRound_data();
    void pauseAndResumeEachRound();
    void respawnsTakeTheGeneratorsDraws();
    void overflowingHitKeepsTheScore();

  private:
    void press(int keyCode);
    void runOneRoundTick();

    std::unique_ptr<tests::GameFixture> fixture_;
    game::GameWindow* game_ = nullptr;
};

void GameRulesTest::init() {
    fixture_ = std::make_unique<tests::GameFixture>();
    game_ = &fixture_->game();
}

void GameRulesTest::cleanup() {
    game_ = nullptr;
    fixture_.reset();
}

void GameRulesTest::press(int keyCode) {
    ui::pressKey(game_->frmMain, core::KeyEvent{.keyCode = keyCode});
}

// One tick of the one-bomb round, whatever else is placed.
void GameRulesTest::runOneRoundTick() {
    game_->Timer1.setEnabled(true);
    fixture_->wait(75);
}

void GameRulesTest::shipMovesFromAnyPlace_data() {
    QTest::addColumn<Place>("from");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<Place>("to");

    const int left = 37, up = 38, right = 39, down = 40;
    QTest::newRow("Left 5700 moves right to the bound")
        << Place{5700, 3000} << right << Place{5800, 3000};
    QTest::newRow("Left 5800 does not move right")
        << Place{5800, 3000} << right << Place{5800, 3000};
    QTest::newRow("Left 5750 moves right past the bound, unclamped")
        << Place{5750, 3000} << right << Place{5850, 3000};
    QTest::newRow("Left 5799.5 moves right")
        << Place{5799.5f, 3000} << right << Place{5899.5f, 3000};
    QTest::newRow("Left 100 does not move left") << Place{100, 3000} << left << Place{100, 3000};
    QTest::newRow("Left 150 moves left past the bound, unclamped")
        << Place{150, 3000} << left << Place{50, 3000};
    QTest::newRow("Top 0 does not move up") << Place{3000, 0} << up << Place{3000, 0};
    QTest::newRow("Top 50 moves up past the bound, unclamped")
        << Place{3000, 50} << up << Place{3000, -50};
    QTest::newRow("Top 5900 moves down to 6000") << Place{3000, 5900} << down << Place{3000, 6000};
    QTest::newRow("Top 5909 moves down") << Place{3000, 5909} << down << Place{3000, 6009};
    QTest::newRow("Top 5910 does not move down") << Place{3000, 5910} << down << Place{3000, 5910};
    QTest::newRow("Top 6000 does not move down") << Place{3000, 6000} << down << Place{3000, 6000};
    QTest::newRow("parked at 7000: Up brings it back")
        << Place{2400, 7000} << up << Place{2400, 6900};
    QTest::newRow("parked at 7000: Down is refused")
        << Place{2400, 7000} << down << Place{2400, 7000};
    QTest::newRow("parked at 7000: Left as usual")
        << Place{2400, 7000} << left << Place{2300, 7000};
}

void GameRulesTest::shipMovesFromAnyPlace() {
    QFETCH(Place, from);
    QFETCH(int, keyCode);
    QFETCH(Place, to);
    place(game_->picShip, from);
    press(keyCode);
    COMPARE_TWIPS(game_->picShip.left(), to.left);
    COMPARE_TWIPS(game_->picShip.top(), to.top);
}

// The window system repeats key-down while a key is held; each repeat is one more step.
void GameRulesTest::autoRepeatedKeyMovesEachTime() {
    press(39);
    QWidget* ship = game_->frmMain.widget().focusWidget();
    QVERIFY2(ship, "the ship holds the focus");
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(ship, &held);
    }
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(ship, &released);
    COMPARE_TWIPS(game_->picShip.left(), 3400.0f);
}

void GameRulesTest::laserTickParksBomb1OnExactMeeting_data() {
    QTest::addColumn<Place>("bomb1");
    QTest::addColumn<Place>("laserBefore");
    QTest::addColumn<bool>("bomb1Parked");
    QTest::addColumn<float>("laserAfter");
    QTest::addColumn<bool>("laserFlies");

    // Far apart across: the test looks at the Tops only.
    QTest::newRow("laser arrives at 1810, bomb bottom 1810")
        << Place{100, 1000} << Place{5000, 1910} << true << 1810.0f << true;
    QTest::newRow("laser arrives at 1800")
        << Place{100, 1000} << Place{5000, 1900} << false << 1800.0f << true;
    QTest::newRow("laser arrives at 1820")
        << Place{100, 1000} << Place{5000, 1920} << false << 1820.0f << true;
    QTest::newRow("laser already at 1810 climbs past")
        << Place{100, 1000} << Place{5000, 1810} << false << 1710.0f << true;
    QTest::newRow("parking tick compares 7000 with bomb Top 6190")
        << Place{100, 6190} << Place{5000, 50} << true << ParkedTop << false;
    QTest::newRow("parking tick, bomb Top 6200")
        << Place{100, 6200} << Place{5000, 50} << false << ParkedTop << false;
    QTest::newRow("laser arrives at 0, not parked, bomb Top -810")
        << Place{100, -810} << Place{5000, 100} << true << 0.0f << true;
    // Far + 810 is Far + 768 in single precision, and so is (Far + 896) - 100.
    QTest::newRow("the sum is taken in single precision")
        << Place{100, Far} << Place{5000, Far + 896} << true << Far + 768 << true;
}

void GameRulesTest::laserTickParksBomb1OnExactMeeting() {
    QFETCH(Place, bomb1);
    QFETCH(Place, laserBefore);
    QFETCH(bool, bomb1Parked);
    QFETCH(float, laserAfter);
    QFETCH(bool, laserFlies);
    place(game_->imgBomb1, bomb1);
    // Bomb 2 at the same Top is not tested by the laser tick.
    place(game_->imgBomb2, bomb1);
    place(game_->imgLaser, laserBefore);
    game_->Timer8.setEnabled(true);
    fixture_->wait(50);

    COMPARE_TWIPS(game_->imgBomb1.top(), bomb1Parked ? ParkedTop : bomb1.top);
    COMPARE_TWIPS(game_->imgBomb1.left(), bomb1.left);
    COMPARE_TWIPS(game_->imgBomb2.top(), bomb1.top);
    COMPARE_TWIPS(game_->imgLaser.top(), laserAfter);
    COMPARE_TWIPS(game_->imgLaser.left(), laserBefore.left);
    QCOMPARE(game_->Timer8.enabled(), laserFlies);
    QCOMPARE(int(game_->Score), 0);
}

// The ship at 3000, 3000 and the laser at rest at its layout place (720, 7200), far from
// every bomb of this table.
void GameRulesTest::lossTestBounds_data() {
    QTest::addColumn<Place>("bomb");
    QTest::addColumn<bool>("loss");

    QTest::newRow("Left = ship Left - 400") << Place{2600, 3000} << false;
    QTest::newRow("Left just right of ship Left - 400") << Place{2600.25f, 3000} << true;
    QTest::newRow("Left = ship Left + 1000") << Place{4000, 3000} << false;
    QTest::newRow("Left just left of ship Left + 1000") << Place{3999.75f, 3000} << true;
    QTest::newRow("Top + 810 = ship Top") << Place{3000, 2190} << false;
    QTest::newRow("Top + 810 just below ship Top") << Place{3000, 2190.25f} << true;
    QTest::newRow("Top = ship Top + 975") << Place{3000, 3975} << false;
    QTest::newRow("Top just above ship Top + 975") << Place{3000, 3974.75f} << true;
    QTest::newRow("laser's right reach does not apply: ship Left + 900")
        << Place{3900, 3000} << true;
}

void GameRulesTest::lossTestBounds() {
    QFETCH(Place, bomb);
    QFETCH(bool, loss);
    place(game_->imgBomb1, bomb);
    runOneRoundTick();

    QCOMPARE(game_->lblLose.visible(), loss);
    QCOMPARE(game_->Timer6.enabled(), loss);
    COMPARE_TWIPS(game_->picShip.top(), loss ? ParkedTop : 3000.0f);
    COMPARE_TWIPS(game_->picShip.left(), 3000.0f);
    if (loss) {
        COMPARE_TWIPS(game_->imgBang.left(), 3000.0f);
        COMPARE_TWIPS(game_->imgBang.top(), 3000.0f);
        COMPARE_TWIPS(game_->imgBang2.left(), 3000.0f);
        COMPARE_TWIPS(game_->imgBang2.top(), 3000.0f);
        // Parked by the loss, then respawned at the top in the same tick; the round goes on.
        COMPARE_TWIPS(game_->imgBomb1.top(), 0.0f);
        QVERIFY(game_->Timer1.enabled());
    }
    QCOMPARE(int(game_->Score), 0);
}

// The ship far away at 5800, 6000; the laser at rest (Timer8 off) at 2000, 2000.
void GameRulesTest::hitTestBounds_data() {
    QTest::addColumn<Place>("laser");
    QTest::addColumn<Place>("bomb");
    QTest::addColumn<bool>("hit");

    const Place laser{2000, 2000};
    QTest::newRow("Left = laser Left - 400") << laser << Place{1600, 2000} << false;
    QTest::newRow("Left just right of laser Left - 400") << laser << Place{1600.125f, 2000} << true;
    QTest::newRow("Left = laser Left + 400") << laser << Place{2400, 2000} << false;
    QTest::newRow("Left just left of laser Left + 400") << laser << Place{2399.875f, 2000} << true;
    QTest::newRow("Left = laser Left + 500, in a ship's reach only")
        << laser << Place{2500, 2000} << false;
    QTest::newRow("Top + 810 = laser Top") << laser << Place{2000, 1190} << false;
    QTest::newRow("Top + 810 just below laser Top") << laser << Place{2000, 1190.125f} << true;
    QTest::newRow("Top = laser Top + 975") << laser << Place{2000, 2975} << false;
    QTest::newRow("Top just above laser Top + 975") << laser << Place{2000, 2974.875f} << true;
    QTest::newRow("bomb at 5700 is tested before its last step")
        << Place{2000, 6500} << Place{2000, 5700} << true;
    QTest::newRow("bomb at 5600 against the same laser")
        << Place{2000, 6500} << Place{2000, 5600} << false;
    QTest::newRow("parked bomb and parked laser meet")
        << Place{2000, ParkedTop} << Place{2300, ParkedTop} << true;
    // Far - 400 is Far - 384 in single precision, and Far + 400 is Far + 384.
    QTest::newRow("Left - 400 in single precision")
        << Place{Far, 2000} << Place{Far - 384, 2000} << false;
    QTest::newRow("Left + 400 in single precision")
        << Place{Far, 2000} << Place{Far + 384, 2000} << false;
}

void GameRulesTest::hitTestBounds() {
    QFETCH(Place, laser);
    QFETCH(Place, bomb);
    QFETCH(bool, hit);
    place(game_->picShip, {5800, 6000});
    place(game_->imgLaser, laser);
    place(game_->imgBomb1, bomb);
    runOneRoundTick();

    QCOMPARE(int(game_->Score), hit ? 1 : 0);
    QCOMPARE(QString::fromStdString(game_->lblDisplay.caption()), hit ? "1" : "");
    COMPARE_TWIPS(game_->imgLaser.top(), hit ? ParkedTop : laser.top);
    COMPARE_TWIPS(game_->imgLaser.left(), laser.left);
    QVERIFY(!game_->lblLose.visible());
    if (hit) {
        // Parked by the hit, then respawned at the top in the same tick.
        COMPARE_TWIPS(game_->imgBomb1.top(), 0.0f);
    }
}

// imgBang2 stays as the loss left it while imgBang is hidden and shown in turn.
void GameRulesTest::blinkTogglesOnlyImgBang() {
    place(game_->imgBomb1, {3000, 3000});
    runOneRoundTick();
    QVERIFY(game_->Timer6.enabled());
    game_->Timer1.setEnabled(false);
    QList<bool> bang, bang2;
    for (int blink = 0; blink < 4; ++blink) {
        fixture_->wait(100);
        bang << game_->imgBang.visible();
        bang2 << game_->imgBang2.visible();
    }
    QCOMPARE(bang, (QList<bool>{false, true, false, true}));
    QCOMPARE(bang2, (QList<bool>{true, true, true, true}));
}

void GameRulesTest::pauseAndResumeEachRound_data() {
    QTest::addColumn<int>("bombCount");
    QTest::newRow("no round yet") << 0;
    QTest::newRow("one bomb") << 1;
    QTest::newRow("two bombs") << 2;
    QTest::newRow("three bombs") << 3;
}

// Pause stops the round and the laser; after Reset, Unpause enables the tick of the round
// last chosen, whose first tick respawns exactly that round's bombs.
void GameRulesTest::pauseAndResumeEachRound() {
    QFETCH(int, bombCount);
    const ui::MenuItem* const rounds[] = {nullptr, &game_->mnuOne, &game_->mnuTwo,
                                          &game_->mnuThree};
    if (bombCount > 0) {
        rounds[bombCount]->choose();
    }
    press(32);
    fixture_->wait(100);
    game_->mnuReset.choose();
    game_->mnuPause.choose();
    QCOMPARE(QString::fromStdString(game_->mnuPause.caption()), "Unpause");
    QVERIFY(!game_->Timer1.enabled() && !game_->Timer2.enabled() && !game_->Timer3.enabled());
    QVERIFY(!game_->Timer8.enabled());
    const float heldLaser = game_->imgLaser.top();
    fixture_->wait(300);

    game_->mnuPause.choose();
    QCOMPARE(QString::fromStdString(game_->mnuPause.caption()), "Pause");
    QCOMPARE(game_->Timer1.enabled(), bombCount == 1);
    QCOMPARE(game_->Timer2.enabled(), bombCount == 2);
    QCOMPARE(game_->Timer3.enabled(), bombCount == 3);
    QVERIFY(!game_->Timer8.enabled());
    fixture_->wait(75);

    const ui::Sprite* const bombs[] = {&game_->imgBomb1, &game_->imgBomb2, &game_->imgBomb3};
    for (int bomb = 0; bomb < 3; ++bomb) {
        COMPARE_TWIPS(bombs[bomb]->top(), bomb < bombCount ? 0.0f : ParkedTop);
    }
    COMPARE_TWIPS(game_->imgLaser.top(), heldLaser);
    QCOMPARE(int(game_->BombCount), bombCount);
}

// Each respawn takes the generator's next draw: the first Lefts are the ones the generator
// seeded with 5800 gives (its outputs 1792491572, 1778929329 and 1952518356), and every
// Left of 300 respawns is a field value within [0, 5000) where the bomb then stands at the
// top.
void GameRulesTest::respawnsTakeTheGeneratorsDraws() {
    const float firstLefts[] = {2086.7349f, 2070.946f, 2273.0303f};
    game_->picShip.setLeft(5800); // out of the bombs' way: they all start left of 5000
    game_->mnuOne.choose();
    COMPARE_TWIPS(game_->Bomb1Left, firstLefts[0]);
    for (int fall = 1; fall <= 300; ++fall) {
        fixture_->wait(58 * 75);
        const float left = game_->Bomb1Left;
        if (fall < 3) {
            COMPARE_TWIPS(left, firstLefts[fall]);
        }
        QVERIFY2(left >= 0 && left < 5000,
                 qPrintable(QString("respawn %1 at %2").arg(fall).arg(left)));
        COMPARE_TWIPS(game_->imgBomb1.left(), left);
        COMPARE_TWIPS(game_->imgBomb1.top(), 0.0f);
    }
}

// A hit at the highest score raises Overflow: it is reported once, the score and its caption
// stay at 32767, and the tick stops there, leaving the bomb and the laser parked.
void GameRulesTest::overflowingHitKeepsTheScore() {
    game_->Score = 32767;
    game_->lblDisplay.setCaption("32767");
    place(game_->picShip, {5800, 6000});
    place(game_->imgLaser, {2000, 2000});
    place(game_->imgBomb1, {2000, 2000});
    runOneRoundTick();

    QCOMPARE(fixture_->errors(), std::vector<std::string>{"Overflow"});
    QCOMPARE(fixture_->errorWords(),
             std::vector<std::string>{"Overflow: the score cannot count past 32767. It stays at "
                                      "32767, and play goes on."});
    QCOMPARE(int(game_->Score), 32767);
    QCOMPARE(QString::fromStdString(game_->lblDisplay.caption()), "32767");
    COMPARE_TWIPS(game_->imgBomb1.top(), ParkedTop);
    COMPARE_TWIPS(game_->imgLaser.top(), ParkedTop);
}

QTEST_APPLESS_MAIN(GameRulesTest)

#include "rules_test.moc"

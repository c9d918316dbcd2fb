// SPDX-License-Identifier: MIT
// The cues as a player hears them, from changes of the game's state: a bomb's pan is dead
// centre exactly while the laser's hit test would hold, on either side otherwise; each bomb
// has its voice and its third of the tick; the ship's step and bump, the shot, the hit and
// the loss; Pause and Reset silence what they stop. And the synthesiser: never above
// -12 dBFS, pan to one ear, the same samples however the time line is cut.
#include "sound/cue_design.h"
#include "sound/synthesiser.h"

#include "game/constants.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

using sound::Cue;
using sound::Cues;
using sound::PlayState;
using sound::Press;
using sound::Source;
using sound::Voice;

Q_DECLARE_METATYPE(sound::Press)

class CuesTest : public QObject {
    Q_OBJECT

  private slots:
    void bombPanIsCentredExactlyWhileTheLaserWouldMeetIt_data();
    void bombPanIsCentredExactlyWhileTheLaserWouldMeetIt();
    void pitchFallsWithTheBomb();
    void eachBombHasItsVoiceAndItsThirdOfTheTick();
    void shipStepsAndBumps_data();
    void shipStepsAndBumps();
    void shotHitAndLoss();
    void pauseAndResetSilenceWhatTheyStop();
    void mixNeverPassesMinus12dBFS();
    void panReachesOneEarAlone();
    void samplesDoNotDependOnHowTheTimeLineIsCut();
};

namespace {

// A round under way: the ship low at 3000, bomb 1 above it, the others parked.
PlayState roundState() {
    PlayState state;
    state.ship = {3000, 5900};
    state.bombs = {{{3500, 1000}, {2040, game::ParkedTop}, {2640, game::ParkedTop}}};
    state.laser = {720, 7200};
    return state;
}

const Cue* cueOf(const Cues& cues, Voice voice) {
    const auto found = std::find_if(cues.cues.begin(), cues.cues.end(),
                                    [voice](const Cue& cue) { return cue.voice == voice; });
    return found == cues.cues.end() ? nullptr : &*found;
}

bool silences(const Cues& cues, Source source) {
    return std::find(cues.silenced.begin(), cues.silenced.end(), source) != cues.silenced.end();
}

std::int16_t peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(int(sample)));
    }
    return std::int16_t(peak);
}

} // namespace

void CuesTest::bombPanIsCentredExactlyWhileTheLaserWouldMeetIt_data() {
    QTest::addColumn<float>("bombLeft");
    QTest::addColumn<int>("side"); // -1 left, 0 centre, +1 right
    // The ship at 3000: its laser at 3500 meets a bomb whose Left is strictly between 3100
    // and 3900.
    QTest::newRow("under the laser") << 3500.0f << 0;
    QTest::newRow("just inside the left reach") << 3100.5f << 0;
    QTest::newRow("on the left reach") << 3100.0f << -1;
    QTest::newRow("just inside the right reach") << 3899.5f << 0;
    QTest::newRow("on the right reach") << 3900.0f << 1;
    QTest::newRow("far left") << 0.0f << -1;
    QTest::newRow("far right") << 4999.0f << 1;
}

void CuesTest::bombPanIsCentredExactlyWhileTheLaserWouldMeetIt() {
    QFETCH(float, bombLeft);
    QFETCH(int, side);
    const float pan = sound::panForBomb(bombLeft, 3000);
    if (side == 0) {
        QCOMPARE(pan, 0.0f);
    } else {
        // Out of reach is a clear step to its side, never near the centre.
        QVERIFY2(pan * float(side) >= 0.3f, qPrintable(QString("pan %1").arg(double(pan))));
    }
    QVERIFY(std::abs(pan) <= 1.0f);
    // Further out sounds further out.
    if (side != 0) {
        QVERIFY(std::abs(sound::panForBomb(bombLeft + float(side) * 1000, 3000)) >= std::abs(pan));
    }
}

void CuesTest::pitchFallsWithTheBomb() {
    QCOMPARE(sound::hertzForHeight(0), 1100.0f);
    QCOMPARE(sound::hertzForHeight(5700), 275.0f);
    for (float top = 0; top < 5700; top += 100) {
        QVERIFY(sound::hertzForHeight(top + 100) < sound::hertzForHeight(top));
    }
}

void CuesTest::eachBombHasItsVoiceAndItsThirdOfTheTick() {
    PlayState before = roundState();
    before.bombs = {{{1000, 100}, {3500, 2000}, {4000, 3000}}};
    PlayState after = before;
    for (auto& bomb : after.bombs) {
        bomb.top += game::StepSize;
    }
    const Cues cues = sound::cuesBetween(before, after, Press::None);
    QCOMPARE(cues.cues.size(), std::size_t(3));
    const Voice voices[] = {Voice::Bomb1, Voice::Bomb2, Voice::Bomb3};
    for (int bomb = 0; bomb < 3; ++bomb) {
        const Cue* cue = cueOf(cues, voices[bomb]);
        QVERIFY2(cue, qPrintable(QString("no blip of bomb %1").arg(bomb + 1)));
        QCOMPARE(cue->delayMs, 25 * bomb);
        QCOMPARE(cue->hertz, sound::hertzForHeight(after.bombs[std::size_t(bomb)].top));
    }
    QCOMPARE(cueOf(cues, Voice::Bomb2)->pan, 0.0f); // under the laser
    QVERIFY(cueOf(cues, Voice::Bomb1)->pan < 0);
    // A bomb that does not move is not heard: the three-bomb round's waiting bombs.
    QVERIFY(sound::cuesBetween(before, before, Press::None).cues.empty());
}

void CuesTest::shipStepsAndBumps_data() {
    QTest::addColumn<Press>("press");
    QTest::addColumn<float>("leftAfter");
    QTest::addColumn<int>("voice");
    QTest::newRow("a step") << Press::Left << 2900.0f << int(Voice::ShipStep);
    QTest::newRow("at a bound") << Press::Right << 3000.0f << int(Voice::ShipBump);
}

void CuesTest::shipStepsAndBumps() {
    QFETCH(Press, press);
    QFETCH(float, leftAfter);
    QFETCH(int, voice);
    const PlayState before = roundState();
    PlayState after = before;
    after.ship.left = leftAfter;
    const Cues cues = sound::cuesBetween(before, after, press);
    QVERIFY(cueOf(cues, Voice(voice)));
    QCOMPARE(cues.cues.size(), std::size_t(1));
    // A key that is no arrow moves nothing and says nothing.
    QVERIFY(sound::cuesBetween(before, before, Press::Other).cues.empty());
}

void CuesTest::shotHitAndLoss() {
    const PlayState before = roundState();
    PlayState fired = before;
    fired.laser = {3500, 5900};
    fired.laserFlying = true;
    QVERIFY(cueOf(sound::cuesBetween(before, fired, Press::Space), Voice::LaserShot));

    PlayState climbed = fired;
    climbed.laser.top -= game::StepSize;
    const Cues climbing = sound::cuesBetween(fired, climbed, Press::None);
    const Cue* flight = cueOf(climbing, Voice::LaserFlight);
    QVERIFY(flight);
    QCOMPARE(flight->pan, 0.0f);

    PlayState hit = climbed;
    hit.score = 1;
    QVERIFY(cueOf(sound::cuesBetween(climbed, hit, Press::None), Voice::Hit));

    PlayState lost = before;
    lost.ship.top = game::ParkedTop;
    lost.bang = {before.ship.left, before.ship.top};
    lost.blinking = true;
    QVERIFY(cueOf(sound::cuesBetween(before, lost, Press::None), Voice::Loss));
    // A bomb waiting at ParkedTop that meets the parked ship again, tick after tick, is no
    // new loss.
    QVERIFY(!cueOf(sound::cuesBetween(lost, lost, Press::None), Voice::Loss));
    // The explosion crackles as it shows in view, not as it hides.
    PlayState shown = lost;
    shown.bangVisible = true;
    QVERIFY(cueOf(sound::cuesBetween(lost, shown, Press::None), Voice::Blink));
    QVERIFY(!cueOf(sound::cuesBetween(shown, lost, Press::None), Voice::Blink));
}

void CuesTest::pauseAndResetSilenceWhatTheyStop() {
    PlayState running = roundState();
    running.laserFlying = true;
    running.blinking = true;
    PlayState paused = running;
    paused.paused = true;
    paused.laserFlying = false;
    const Cues pause = sound::cuesBetween(running, paused, Press::None);
    QVERIFY(silences(pause, Source::Bomb1));
    QVERIFY(silences(pause, Source::Laser));
    QVERIFY(!silences(pause, Source::Explosion)); // the blink goes on during a pause

    PlayState reset = running;
    reset.blinking = false;
    reset.bombs[0].top = game::ParkedTop;
    reset.ship = {3000, 3000};
    const Cues cues = sound::cuesBetween(running, reset, Press::None);
    QVERIFY(silences(cues, Source::Bomb1));
    QVERIFY(silences(cues, Source::Explosion));
    QVERIFY(!silences(cues, Source::Laser)); // Reset leaves the laser flying
    QVERIFY(cues.cues.empty());
}

void CuesTest::mixNeverPassesMinus12dBFS() {
    // Every voice at once, on top of each other, at both ears' extremes.
    sound::Synthesiser synthesiser;
    for (int voice = int(Voice::Bomb1); voice <= int(Voice::Blink); ++voice) {
        for (const float pan : {-1.0f, 0.0f, 1.0f}) {
            synthesiser.play({Voice(voice), Source::Bomb1, 0, pan, 440}, 0);
        }
    }
    std::vector<std::int16_t> samples(48 * 800 * 2);
    synthesiser.render(0, samples);
    QVERIFY(peakOf(samples) <= sound::PeakSample);
    QVERIFY(peakOf(samples) > sound::PeakSample / 2); // and the cues are not made silent
    QVERIFY(sound::PeakSample <= 32767 * 0.2512);
}

void CuesTest::panReachesOneEarAlone() {
    sound::Synthesiser synthesiser;
    synthesiser.play({Voice::Bomb1, Source::Bomb1, 0, -1, 600}, 0);
    std::vector<std::int16_t> samples(48 * 30 * 2);
    synthesiser.render(0, samples);
    int left = 0, right = 0;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        left = std::max(left, std::abs(int(samples[i])));
        right = std::max(right, std::abs(int(samples[i + 1])));
    }
    QVERIFY(left > 4000);
    QCOMPARE(right, 0);
}

void CuesTest::samplesDoNotDependOnHowTheTimeLineIsCut() {
    const auto played = [] {
        sound::Synthesiser synthesiser;
        synthesiser.play({Voice::Loss, Source::Explosion, 0, 0.5f, 0}, 100);
        synthesiser.play({Voice::Bomb2, Source::Bomb2, 25, -0.4f, 700}, 1000);
        return synthesiser;
    };
    sound::Synthesiser whole = played();
    std::vector<std::int16_t> once(48 * 900 * 2);
    whole.render(0, once);

    sound::Synthesiser cut = played();
    std::vector<std::int16_t> pieces;
    for (const int frames : {1, 47, 4800, 10000, 28352}) {
        std::vector<std::int16_t> piece(std::size_t(frames) * 2);
        cut.render(std::int64_t(pieces.size() / 2), piece);
        pieces.insert(pieces.end(), piece.begin(), piece.end());
    }
    QCOMPARE(pieces.size(), once.size());
    QVERIFY(pieces == once);
    QVERIFY(cut.silentFrom(48 * 900));
}

QTEST_APPLESS_MAIN(CuesTest)
#include "cues_test.moc"

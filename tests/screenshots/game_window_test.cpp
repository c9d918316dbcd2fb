// SPDX-License-Identifier: MIT
// What the game window shows, read from the script tool's screenshots at 15 twips per
// pixel and at twice that resolution: the ship at its place, the parked sprites out of
// view, the drawing order (buildings over bombs, the score label over the laser, the ship
// over everything, imgBang over imgBang2), the field's outline and the score labels.
#include "pixels.h"
#include "tests/support/script_run.h"

#include <QTest>

#include <map>
#include <memory>
#include <utility>

using tests::ScriptRun;

namespace {

// The game window's layout, in twips.
constexpr float ClientWidth = 8010, ClientHeight = 6870;
constexpr float FieldSide = 6855;

struct Building {
    const char* name;
    float left, top, width, height;
};
constexpr Building Buildings[] = {
    {"img1", 0, 4920, 885, 1905},    {"img2", 1200, 3720, 855, 3210},
    {"img3", 2400, 5520, 840, 1410}, {"img4", 3480, 5040, 855, 1890},
    {"img5", 4680, 5880, 1080, 975}, {"img6", 6000, 4080, 840, 2760},
};

constexpr float ExplainBox[] = {4320, 120, 1335, 255}; // "Bombs Destroyed:"
constexpr float DisplayBox[] = {5640, 120, 495, 255};  // the score
constexpr float LoseBox[] = {2400, 1800, 2175, 495};   // "You Lose"

QRect box(const float (&twips)[4], int scale) {
    return pixelBox(twips[0], twips[1], twips[2], twips[3], scale);
}

QRegion buildings(int scale) {
    QRegion region;
    for (const Building& b : Buildings) {
        region += pixelBox(b.left, b.top, b.width, b.height, scale);
    }
    return region;
}

QString keys(const char* key, int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("key %1\n").arg(QLatin1String(key));
    }
    return text;
}

bool isGrey(QRgb c) {
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

bool isDark(QRgb c) {
    return qGray(c) < 96;
}

// The scenarios, each run once per scale factor and shared by the checks that read it.
enum class Scenario { Loss, BombBehindBuilding, ShipOverBomb, Hit, LoseOverBomb, LaserUnderLabel };

// From the start: the ship 6 steps left (Left 2400) is met by the first bomb (Left
// 2086.7349) in the tick at 1725 ms; a laser fired at the start is in flight at 300 ms
// and parked after 1550 ms. Timer6 first hides imgBang at 1825 ms.
QString lossScript() {
    return "shot start\n" + keys("Left", 6) +
           "menu 1 Bomb\n"
           "key Space\n"
           "wait 300\n"
           "dump\n"
           "shot flying\n"
           "wait 1450\n"
           "dump\n"
           "shot bangShown\n"
           "wait 100\n"
           "dump\n"
           "shot bangHidden\n";
}

// 51 ticks of 75 ms bring the first bomb to Top 5100 (340 px), its lower part level with
// img3's roof at 368 px; the ship at 3000 is out of its way.
QString bombBehindBuildingScript() {
    return "shot start\n"
           "menu 1 Bomb\n"
           "wait 3825\n"
           "dump\n"
           "shot behind\n";
}

// A three-bomb round makes no loss test, so the first bomb (Left 2086.7349) falls through
// the ship moved 10 steps left (Left 2000): after 27 ticks its Top is 2700 (180 px), its
// lower part inside the ship's box at 200 px.
QString shipOverBombScript() {
    return keys("Left", 10) + "menu 3 Bombs\n"
                              "wait 2025\n"
                              "dump\n"
                              "shot over\n";
}

// The ship 14 steps left (Left 1600) puts the laser (Left 2100) under the first bomb
// (Left 2086.7349): fired at the start it meets the falling bomb long before 1000 ms.
QString hitScript() {
    return keys("Left", 14) + "menu 1 Bomb\n"
                              "key Space\n"
                              "wait 1000\n"
                              "dump\n"
                              "shot afterHit\n";
}

// After the loss of lossScript() the bomb comes back at Left 2070.946 (138 px); 19 ticks
// after its return at 1825 ms its Top is 2000 (133 px): its round top lies in the left
// end of the loss message's box (160 to 305 px, 120 to 153 px).
QString loseOverBombScript() {
    return keys("Left", 6) + "menu 1 Bomb\n"
                             "wait 3250\n"
                             "dump\n"
                             "shot loseOverBomb\n";
}

// The ship 9 steps right (Left 3900) fires the laser at Left 4400, under "Bombs Destroyed:"
// (4320 to 5655): 28 ticks of 50 ms lift it from 3000 to Top 200, its upper end inside the
// label's box (120 to 375) and the rest below it. No bomb falls.
QString laserUnderLabelScript() {
    return "shot start\n" + keys("Right", 9) +
           "key Space\n"
           "wait 1400\n"
           "dump\n"
           "shot underLabel\n";
}

QString script(Scenario scenario) {
    switch (scenario) {
    case Scenario::Loss:
        return lossScript();
    case Scenario::BombBehindBuilding:
        return bombBehindBuildingScript();
    case Scenario::ShipOverBomb:
        return shipOverBombScript();
    case Scenario::Hit:
        return hitScript();
    case Scenario::LoseOverBomb:
        return loseOverBombScript();
    case Scenario::LaserUnderLabel:
        return laserUnderLabelScript();
    }
    return {};
}

} // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT

  private slots:
    void imageIsTheClientArea_data() { scales(); }
    void imageIsTheClientArea();
    void shipAtItsStartPlace_data() { scales(); }
    void shipAtItsStartPlace();
    void parkedSpritesOutOfView_data() { scales(); }
    void parkedSpritesOutOfView();
    void fieldOutline_data() { scales(); }
    void fieldOutline();
    void scoreLabelsAtStart_data() { scales(); }
    void scoreLabelsAtStart();
    void scoreShownAfterHit_data() { scales(); }
    void scoreShownAfterHit();
    void buildingHidesBombBehindIt_data() { scales(); }
    void buildingHidesBombBehindIt();
    void scoreLabelHidesLaserBehindIt_data() { scales(); }
    void scoreLabelHidesLaserBehindIt();
    void shipHidesBombOverlappingIt_data() { scales(); }
    void shipHidesBombOverlappingIt();
    void bangCoversBang2AfterLoss_data() { scales(); }
    void bangCoversBang2AfterLoss();
    void loseMessageAfterLoss_data() { scales(); }
    void loseMessageAfterLoss();
    void loseMessageShowsBombBehindIt_data() { scales(); }
    void loseMessageShowsBombBehindIt();
    void spritesWithoutBoxes_data();
    void spritesWithoutBoxes();
    void buildingWindowsEvenlySized_data() { scales(); }
    void buildingWindowsEvenlySized();

  private:
    static void scales();
    // The scenario's run at the current row's scale, made on first use.
    const ScriptRun& run(Scenario scenario);
    static int scale();
    static QRgb background(const QImage& shot);

    std::map<std::pair<Scenario, int>, std::unique_ptr<ScriptRun>> runs_;
};

void ScreenshotTest::scales() {
    QTest::addColumn<int>("scale");
    QTest::newRow("96 dpi") << 1;
    QTest::newRow("scale factor 2") << 2;
}

int ScreenshotTest::scale() {
    return *static_cast<int*>(QTest::qData("scale", qMetaTypeId<int>()));
}

const ScriptRun& ScreenshotTest::run(Scenario scenario) {
    auto& slot = runs_[{scenario, scale()}];
    if (!slot) {
        slot = std::make_unique<ScriptRun>(script(scenario), scale());
    }
    return *slot;
}

// The strip right of the field holds nothing: its colour is the window's background.
QRgb ScreenshotTest::background(const QImage& shot) {
    return shot.pixel(shot.width() - 1, 0) | 0xFF000000;
}

#define REQUIRE_RUN(run) QVERIFY2((run).ok(), qPrintable((run).error()))

#define REQUIRE_SAME(difference) QVERIFY2((difference).isEmpty(), qPrintable(difference))

void ScreenshotTest::imageIsTheClientArea() {
    const ScriptRun& loss = run(Scenario::Loss);
    REQUIRE_RUN(loss);
    const QImage start = loss.shot("start");
    QVERIFY(!start.isNull());
    QCOMPARE(start.size(), QSize(pixels(ClientWidth, scale()), pixels(ClientHeight, scale())));
    QCOMPARE(start.size(), QSize(534, 458) * scale());
}

void ScreenshotTest::shipAtItsStartPlace() {
    const ScriptRun& loss = run(Scenario::Loss);
    REQUIRE_RUN(loss);
    const QImage start = loss.shot("start");
    const QImage ship = picture("ship", scale());
    QCOMPARE(ship.size(), QSize(68, 60) * scale());
    // 3000, 3000 twips is pixel 200, 200; at scale 2 the picture drawn at twice the size,
    // device pixel for device pixel.
    REQUIRE_SAME(comparePicture(start, QPoint(200, 200) * scale(), ship));
    // Nothing of it beside its box: the pixels around it are the background.
    const QRect around = QRect(QPoint(199, 199) * scale(), QSize(70, 62) * scale());
    const QRegion ring = QRegion(around).subtracted(QRect(QPoint(200, 200) * scale(), ship.size()));
    const QRgb plain = background(start);
    QCOMPARE(countPixels(start, ring, [plain](QRgb c) { return c != plain; }), 0);
}

void ScreenshotTest::parkedSpritesOutOfView() {
    const ScriptRun& loss = run(Scenario::Loss);
    REQUIRE_RUN(loss);
    const QImage start = loss.shot("start");
    // Colours found only in the moving sprites' pictures: not in the ship, the buildings,
    // the background, the text, nor any grey.
    QSet<QRgb> common = coloursOf(picture("ship", scale()));
    for (int i = 1; i <= 6; ++i) {
        common += coloursOf(picture(QStringLiteral("building%1").arg(i), scale()));
    }
    common.insert(background(start));
    // The score caption's text blends its black into the face grey, the pictures' own
    // background, as the pictures' outlines do.
    common += coloursOf(start.copy(box(ExplainBox, scale())));
    const QRegion everywhere(start.rect());

    struct Moving {
        const char* picture;
        const char* inView; // a shot of the same run in which the sprite is in view
    };
    for (const Moving& sprite : {Moving{"bomb", "flying"}, Moving{"laser", "flying"},
                                 Moving{"bang", "bangShown"}, Moving{"bang2", "bangHidden"}}) {
        QSet<QRgb> own = coloursOf(picture(sprite.picture, scale())).subtract(common);
        own.removeIf([](QRgb c) { return isGrey(c); });
        QVERIFY2(!own.isEmpty(), sprite.picture);
        const auto isOwn = [&own](QRgb c) { return own.contains(c); };
        const int atStart = countPixels(start, everywhere, isOwn);
        QVERIFY2(atStart == 0, qPrintable(QStringLiteral("%1 pixels of %2's colours at start")
                                              .arg(atStart)
                                              .arg(sprite.picture)));
        // The same colours are found once the sprite is in view: the check can see it.
        QVERIFY2(countPixels(loss.shot(sprite.inView), everywhere, isOwn) > 0,
                 qPrintable(
                     QStringLiteral("%1 not seen in shot %2").arg(sprite.picture, sprite.inView)));
    }
}

void ScreenshotTest::fieldOutline() {
    const ScriptRun& loss = run(Scenario::Loss);
    REQUIRE_RUN(loss);
    const QImage start = loss.shot("start");
    const int s = scale();
    const int side = pixels(FieldSide, s);
    QCOMPARE(side, 457 * s);
    const QRgb plain = background(start);
    QVERIFY2(plain != qRgb(0, 0, 0), "the background is not the outline's black");
    const QRegion covered = buildings(s);

    // A border one pixel wide (s device pixels), black, wherever no building stands on it.
    const QRect square(0, 0, side, side);
    const QRegion border = QRegion(square).subtracted(square.adjusted(s, s, -s, -s));
    const QRegion visibleBorder = border.subtracted(covered);
    const int black = countPixels(start, visibleBorder, [](QRgb c) { return c == qRgb(0, 0, 0); });
    QCOMPARE(black, countPixels(start, visibleBorder, [](QRgb) { return true; }));

    // Not filled and no wider: just inside it along the top and the sides lies background.
    const QRegion inside = QRegion(s, s, side - 2 * s, s) + QRect(s, s, s, 300 * s) +
                           QRect(side - 2 * s, s, s, 250 * s);
    QCOMPARE(countPixels(start, inside, [plain](QRgb c) { return c != plain; }), 0);

    // Right of the square and below it, away from the buildings: plain background.
    const QRegion outside =
        QRegion(QRect(side, 0, start.width() - side, start.height())) +
        QRegion(QRect(0, side, side, start.height() - side)).subtracted(covered);
    QCOMPARE(countPixels(start, outside, [plain](QRgb c) { return c != plain; }), 0);
}

void ScreenshotTest::scoreLabelsAtStart() {
    const ScriptRun& loss = run(Scenario::Loss);
    REQUIRE_RUN(loss);
    const QImage start = loss.shot("start");
    const int s = scale();
    const QRgb plain = background(start);
    const QRect explain = box(ExplainBox, s);
    const QRect display = box(DisplayBox, s);
    QCOMPARE(explain, QRect(QPoint(288, 8) * s, QSize(89, 17) * s));

    // "Bombs Destroyed:" is dark text inside its box, and nothing of it spills out of it.
    const int dark = countPixels(start, explain, isDark);
    QVERIFY2(dark > 40 * s * s, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
    const QRegion nearby = QRegion(QRect(230 * s, s, 225 * s, 50 * s)).subtracted(explain);
    QCOMPARE(countPixels(start, nearby, [plain](QRgb c) { return c != plain; }), 0);
    // The score's box is empty until the first hit.
    QCOMPARE(countPixels(start, display, [plain](QRgb c) { return c != plain; }), 0);
}

void ScreenshotTest::scoreShownAfterHit() {
    const ScriptRun& hit = run(Scenario::Hit);
    REQUIRE_RUN(hit);
    QCOMPARE(hit.value(0, "Score"), QString("1"));
    QCOMPARE(hit.value(0, "lblDisplay.Caption"), QString("\"1\""));
    const QImage after = hit.shot("afterHit");
    const int s = scale();
    const QRgb plain = background(after);
    const QRect explain = box(ExplainBox, s);
    const QRect display = box(DisplayBox, s);
    const int dark = countPixels(after, display, isDark);
    QVERIFY2(dark > 3 * s * s, qPrintable(QStringLiteral("%1 dark pixels in the score").arg(dark)));
    const QRegion nearby = QRegion(QRect(230 * s, s, 225 * s, 50 * s)) - explain - display;
    QCOMPARE(countPixels(after, nearby, [plain](QRgb c) { return c != plain; }), 0);
    // The caption is unchanged by the hit, but for the column that the score's box, drawn
    // after it, shares with it (5640 to 5655 twips).
    const ScriptRun& loss = run(Scenario::Loss);
    REQUIRE_RUN(loss);
    REQUIRE_SAME(compareShots(after, loss.shot("start"), QRegion(explain).subtracted(display)));
}

void ScreenshotTest::buildingHidesBombBehindIt() {
    const ScriptRun& behind = run(Scenario::BombBehindBuilding);
    REQUIRE_RUN(behind);
    const int s = scale();
    const QRect bomb =
        pixelBox(behind.twips(0, "imgBomb1.Left"), behind.twips(0, "imgBomb1.Top"), 435, 810, s);
    const QRegion hidden = QRegion(bomb).intersected(buildings(s));
    QVERIFY2(!hidden.isEmpty(), "the scenario puts the bomb behind a building");
    QVERIFY2(hidden != QRegion(bomb), "part of the bomb stands above the roofs");

    const QImage shot = behind.shot("behind");
    // Where bomb and building overlap, the building is as it was at start.
    REQUIRE_SAME(compareShots(shot, behind.shot("start"), hidden));
    // The rest of the bomb is its picture.
    REQUIRE_SAME(comparePicture(shot, bomb.topLeft(), picture("bomb", s),
                                QRegion(bomb).subtracted(hidden).translated(-bomb.topLeft())));
}

void ScreenshotTest::scoreLabelHidesLaserBehindIt() {
    const ScriptRun& under = run(Scenario::LaserUnderLabel);
    REQUIRE_RUN(under);
    const int s = scale();
    const QRect laser =
        pixelBox(under.twips(0, "imgLaser.Left"), under.twips(0, "imgLaser.Top"), 105, 780, s);
    const QRegion hidden = QRegion(laser).intersected(box(ExplainBox, s));
    QVERIFY2(!hidden.isEmpty(), "the scenario puts the laser behind the label");
    QVERIFY2(hidden != QRegion(laser), "part of the laser stands below the label");

    const QImage shot = under.shot("underLabel");
    // Where laser and label overlap, the label is as it was at start.
    REQUIRE_SAME(compareShots(shot, under.shot("start"), hidden));
    // The rest of the laser is its picture.
    REQUIRE_SAME(comparePicture(shot, laser.topLeft(), picture("laser", s),
                                QRegion(laser).subtracted(hidden).translated(-laser.topLeft())));
}

void ScreenshotTest::shipHidesBombOverlappingIt() {
    const ScriptRun& over = run(Scenario::ShipOverBomb);
    REQUIRE_RUN(over);
    const int s = scale();
    const QImage shipPicture = picture("ship", s);
    const QRect ship(
        QPoint(pixels(over.twips(0, "picShip.Left"), s), pixels(over.twips(0, "picShip.Top"), s)),
        shipPicture.size());
    const QRect bomb =
        pixelBox(over.twips(0, "imgBomb1.Left"), over.twips(0, "imgBomb1.Top"), 435, 810, s);
    QVERIFY2(ship.intersects(bomb) && !ship.contains(bomb),
             "the scenario puts the bomb partly over the ship");

    const QImage shot = over.shot("over");
    REQUIRE_SAME(comparePicture(shot, ship.topLeft(), shipPicture));
    REQUIRE_SAME(comparePicture(shot, bomb.topLeft(), picture("bomb", s),
                                QRegion(bomb).subtracted(ship).translated(-bomb.topLeft())));
}

void ScreenshotTest::bangCoversBang2AfterLoss() {
    const ScriptRun& loss = run(Scenario::Loss);
    REQUIRE_RUN(loss);
    const int s = scale();
    QCOMPARE(loss.value(1, "lblLose.Visible"), QString("True"));
    QCOMPARE(loss.value(1, "imgBang.Visible"), QString("True"));
    QCOMPARE(loss.value(2, "imgBang.Visible"), QString("False"));
    const QPoint corner(pixels(loss.twips(1, "imgBang.Left"), s),
                        pixels(loss.twips(1, "imgBang.Top"), s));
    QCOMPARE(corner, QPoint(pixels(loss.twips(1, "imgBang2.Left"), s),
                            pixels(loss.twips(1, "imgBang2.Top"), s)));

    const QImage bang = picture("bang", s);
    const QImage bang2 = picture("bang2", s);
    QCOMPARE(bang2.size() - bang.size(), QSize(1, 1) * s);
    // Shown, imgBang covers imgBang2 but for a one-pixel strip at its right and bottom.
    const QImage shown = loss.shot("bangShown");
    REQUIRE_SAME(comparePicture(shown, corner, bang));
    REQUIRE_SAME(
        comparePicture(shown, corner, bang2, QRegion(bang2.rect()).subtracted(bang.rect())));
    // Hidden, imgBang2 shows whole.
    REQUIRE_SAME(comparePicture(loss.shot("bangHidden"), corner, bang2));
}

void ScreenshotTest::loseMessageAfterLoss() {
    const ScriptRun& loss = run(Scenario::Loss);
    REQUIRE_RUN(loss);
    const int s = scale();
    const QRect lose = box(LoseBox, s);
    const auto red = [](QRgb c) { return c == qRgb(255, 0, 0); };
    QCOMPARE(countPixels(loss.shot("start"), lose, red), 0);
    const int shown = countPixels(loss.shot("bangShown"), lose, red);
    QVERIFY2(shown > 100 * s * s, qPrintable(QStringLiteral("%1 red pixels").arg(shown)));
}

// Only the text of "You Lose" is drawn: the bomb behind its box shows around the letters.
void ScreenshotTest::loseMessageShowsBombBehindIt() {
    const ScriptRun& run = this->run(Scenario::LoseOverBomb);
    REQUIRE_RUN(run);
    QCOMPARE(run.value(0, "lblLose.Visible"), QString("True"));
    const int s = scale();
    const QRect bomb =
        pixelBox(run.twips(0, "imgBomb1.Left"), run.twips(0, "imgBomb1.Top"), 435, 810, s);
    const QRect behind = bomb.intersected(box(LoseBox, s));
    QVERIFY2(!behind.isEmpty(), "the scenario puts the bomb behind the loss message");
    const QImage shot = run.shot("loseOverBomb");
    const QImage bombPicture = picture("bomb", s);
    const QRgb bombBackground = bombPicture.pixel(0, 0);
    // Pixels of the bomb's own drawing (not its background) seen inside the message's box.
    int seen = 0;
    for (int y = behind.top(); y <= behind.bottom(); ++y) {
        for (int x = behind.left(); x <= behind.right(); ++x) {
            const QRgb drawn = bombPicture.pixel(x - bomb.left(), y - bomb.top());
            seen += drawn != bombBackground && shot.pixel(x, y) == drawn;
        }
    }
    QVERIFY2(seen > 20 * s * s, qPrintable(QStringLiteral("%1 pixels of the bomb seen").arg(seen)));
    const auto red = [](QRgb c) { return c == qRgb(255, 0, 0); };
    QVERIFY(countPixels(shot, box(LoseBox, s), red) > 100 * s * s);
}

void ScreenshotTest::spritesWithoutBoxes_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QString>("shot");
    QTest::addColumn<int>("dump"); // the dump that gives the sprites' places in that shot
    QTest::addColumn<QStringList>("sprites");
    for (int s : {1, 2}) {
        QTest::addRow("start, scale %d", s)
            << s << int(Scenario::Loss) << "start" << -1 << QStringList{"picShip"};
        QTest::addRow("three-bomb round, scale %d", s)
            << s << int(Scenario::ShipOverBomb) << "over" << 0
            << QStringList{"imgBomb1", "imgBomb2", "imgBomb3"};
        QTest::addRow("loss, burst, scale %d", s)
            << s << int(Scenario::Loss) << "bangShown" << 1 << QStringList{"imgBang"};
        QTest::addRow("loss, fireball, scale %d", s)
            << s << int(Scenario::Loss) << "bangHidden" << 2 << QStringList{"imgBang2"};
    }
}

// A sprite's picture is drawn on the grey of the field: where the picture shows its own
// background at the box's corners, it is within 4 levels per channel of the field there.
void ScreenshotTest::spritesWithoutBoxes() {
    QFETCH(int, scenario);
    QFETCH(QString, shot);
    QFETCH(int, dump);
    QFETCH(QStringList, sprites);
    const ScriptRun& run = this->run(Scenario(scenario));
    REQUIRE_RUN(run);
    const QImage image = run.shot(shot);
    const int s = scale();
    const QRgb field = background(image);
    const std::map<QString, std::pair<QString, QSize>> pictures = {
        {"picShip", {"ship", {68, 60}}},  {"imgBomb1", {"bomb", {29, 54}}},
        {"imgBomb2", {"bomb", {29, 54}}}, {"imgBomb3", {"bomb", {29, 54}}},
        {"imgBang", {"bang", {82, 76}}},  {"imgBang2", {"bang2", {83, 77}}},
    };
    for (const QString& sprite : sprites) {
        const auto& [name, size] = pictures.at(sprite);
        const QPoint corner = dump < 0 ? QPoint(200, 200) * s
                                       : QPoint(pixels(run.twips(dump, sprite + ".Left"), s),
                                                pixels(run.twips(dump, sprite + ".Top"), s));
        const QRect place(corner, size * s);
        QVERIFY2(image.rect().contains(place), qPrintable(sprite + " is in view"));
        const QRgb own = picture(name, s).pixel(0, 0);
        QCOMPARE(describe(image.pixel(place.topLeft())), describe(own));
        const int worst =
            std::max({std::abs(qRed(own) - qRed(field)), std::abs(qGreen(own) - qGreen(field)),
                      std::abs(qBlue(own) - qBlue(field))});
        QVERIFY2(worst <= 4, qPrintable(QStringLiteral("%1's box %2 on the field's %3")
                                            .arg(sprite, describe(own), describe(field))));
    }
}

// The narrowed buildings' four windows in a row come out equally wide, 8 pixels at scale 1
// and 16 device pixels at scale 2, on a line through the first row; img5, drawn at its
// picture's size, keeps windows 10 pixels wide.
void ScreenshotTest::buildingWindowsEvenlySized() {
    const ScriptRun& loss = run(Scenario::Loss);
    REQUIRE_RUN(loss);
    const QImage start = loss.shot("start");
    const int s = scale();
    constexpr QRgb Yellow = qRgb(255, 255, 0);
    for (const Building& b : Buildings) {
        const QRect front = pixelBox(b.left, b.top, b.width, b.height, s);
        const int y = front.top() + 15 * s; // inside the first row of windows
        QList<int> widths;
        int run = 0;
        for (int x = front.left(); x <= front.right() + 1; ++x) {
            const bool lit = x <= front.right() && start.pixel(x, y) == Yellow;
            if (lit) {
                ++run;
            } else if (run > 0) {
                widths.append(run);
                run = 0;
            }
        }
        const int window = QLatin1String(b.name) == QLatin1String("img5") ? 10 : 8;
        QVERIFY2(widths == QList<int>(4, window * s),
                 qPrintable(QStringLiteral("%1: windows %2 wide").arg(b.name).arg([&] {
                     QStringList list;
                     for (int w : widths) {
                         list << QString::number(w);
                     }
                     return list.join(", ");
                 }())));
    }
}

QTEST_GUILESS_MAIN(ScreenshotTest)
#include "game_window_test.moc"

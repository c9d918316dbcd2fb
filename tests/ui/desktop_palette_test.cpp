// SPDX-License-Identifier: MIT
// Every window on a light and on a dark desktop (qt6ct's "darker" scheme): the same pixels
// on both, the layout's colours whatever the theme, and every text readable against what
// it is drawn on, the menu bar, its menus, the buttons and the text box included.
#include "tests/support/game_fixture.h"
#include "ui/automation.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

// Relative luminance and contrast ratio as readability guidelines define them.
double luminance(QRgb c) {
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text and what it is drawn on, read from an area that holds only the two: the
// background is the commonest colour, the text's the colour that the five pixels standing
// out most from it reach at least (the cores of the glyphs' strokes; a stray dot or two of
// a frame does not count).
struct TextColours {
    QRgb text = 0;
    QRgb background = 0;
    double ratio() const { return contrast(text, background); }
};

TextColours textColours(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    std::vector<QRgb> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            pixels.push_back(image.pixel(x, y) | 0xFF000000);
            ++counts[pixels.back()];
        }
    }
    TextColours found;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            found.background = it.key();
        }
    }
    const QRgb background = found.background;
    std::sort(pixels.begin(), pixels.end(), [background](QRgb a, QRgb b) {
        return contrast(a, background) > contrast(b, background);
    });
    found.text = pixels.at(std::min<std::size_t>(4, pixels.size() - 1));
    return found;
}

QImage grabbed(QWidget& widget) {
    widget.ensurePolished();
    if (widget.isWindow() && !widget.isVisible()) {
        widget.resize(widget.sizeHint());
    }
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What each window shows, with every side window open, a score on the board and a level
// typed in the difficulty window; read in one run of the toolkit, which then ends.
struct Looks {
    std::map<QString, QImage> images;
    int menuBarHeight = 0;
    QColor desktopWindowColour; // the desktop's own, which the game's windows do not follow
    const QImage& image(const QString& name) const { return images.at(name); }
};

// The ship 14 steps left puts the laser under the first bomb of a round.
void scoreAHit(tests::GameFixture& session) {
    game::GameWindow& game = session.game();
    for (int i = 0; i < 14; ++i) {
        ui::pressKey(game.frmMain, {.keyCode = 37});
    }
    game.mnuOne.choose();
    ui::pressKey(game.frmMain, {.keyCode = 32});
    session.wait(1000);
}

Looks lookAtEveryWindow() {
    tests::GameFixture session;
    game::GameWindow& game = session.game();
    game.mnuIntro.choose();
    game.mnuAbout.choose();
    game.mnuSpeed.choose();
    game.frmSpeed()->built()->txtSpeed.typeText("3");
    scoreAHit(session);
    Looks looks;
    looks.images["frmMain"] = grabbed(game.frmMain.widget());
    looks.images["frmIntro"] = grabbed(game.frmIntro()->built()->frmIntro.widget());
    looks.images["frmAbout"] = grabbed(game.frmAbout()->built()->frmAbout.widget());
    looks.images["frmSpeed"] = grabbed(game.frmSpeed()->built()->frmSpeed.widget());
    for (const auto& menu : game.frmMain.menuBar().menus()) {
        const QString name = QString::fromStdString(menu->name());
        looks.images[name] = grabbed(*game.frmMain.widget().findChild<QMenu*>(name));
    }
    looks.menuBarHeight = game.frmMain.widget().menuBar()->height();
    looks.desktopWindowColour = QApplication::palette().color(QPalette::Window);
    if (game.Score != 1) {
        looks.images.clear(); // no score to read: the checks say so
    }
    return looks;
}

enum class Desktop { Light, Dark };

// The texts, each in an area of its window holding that text and its background only
// (frames left out), in logical pixels.
struct Text {
    const char* name;
    const char* image;
    QRect area;      // in the window below its menu bar, or in the menu
    bool belowMenus; // true for the game window's client area
};

const Text Texts[] = {
    {"menu bar", "frmMain", QRect(0, 0, 130, 18), false},
    {"File menu", "mnuFile", QRect(3, 3, 60, 100), false},
    {"Options menu", "mnuOptions", QRect(3, 3, 50, 30), false},
    {"Help menu", "mnuHelp", QRect(3, 3, 50, 30), false},
    {"Bombs Destroyed:", "frmMain", QRect(288, 8, 89, 17), true},
    {"the score", "frmMain", QRect(376, 8, 33, 17), true},
    {"the introduction's line", "frmIntro", QRect(176, 320, 177, 24), false},
    {"the about box's heading", "frmAbout", QRect(40, 8, 73, 24), false},
    {"the about box's paragraph", "frmAbout", QRect(8, 32, 145, 65), false},
    {"the about box's Ok", "frmAbout", QRect(20, 116, 121, 33), false},
    {"the invitation", "frmSpeed", QRect(64, 104, 161, 24), false},
    {"the level typed", "frmSpeed", QRect(121, 130, 46, 15), false},
    {"the picture button's Ok", "frmSpeed", QRect(76, 232, 137, 20), false},
};

} // namespace

class DesktopPaletteTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void darkDesktopIsInEffect();
    void windowsLookTheSameOnEveryDesktop();
    void textsReadable_data();
    void textsReadable();

  private:
    const Looks& looks(Desktop desktop);
    void useDesktop(Desktop desktop);

    QByteArray lightConfig_; // the configuration folder the test was given
    std::map<Desktop, std::unique_ptr<Looks>> looks_;
};

// qt6ct's platform theme gives the desktop its "darker" colour scheme with the Fusion
// style, the style the light desktop has too (tests/support/dark_desktop).
void DesktopPaletteTest::initTestCase() {
    lightConfig_ = qgetenv("XDG_CONFIG_HOME");
}

void DesktopPaletteTest::useDesktop(Desktop desktop) {
    if (desktop == Desktop::Dark) {
        qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
        qputenv("XDG_CONFIG_HOME", DROVANA_DARK_DESKTOP);
    } else {
        // The light desktop is the test's own, not the settings of whoever runs it.
        qunsetenv("QT_QPA_PLATFORMTHEME");
        if (lightConfig_.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", lightConfig_);
        }
    }
}

const Looks& DesktopPaletteTest::looks(Desktop desktop) {
    auto& slot = looks_[desktop];
    if (!slot) {
        useDesktop(desktop);
        slot = std::make_unique<Looks>(lookAtEveryWindow());
    }
    return *slot;
}

void DesktopPaletteTest::darkDesktopIsInEffect() {
    QVERIFY2(looks(Desktop::Dark).desktopWindowColour.lightness() < 100,
             "qt6ct's dark scheme did not reach the toolkit (is qt6ct installed?)");
    QVERIFY(looks(Desktop::Light).desktopWindowColour.lightness() > 200);
}

void DesktopPaletteTest::windowsLookTheSameOnEveryDesktop() {
    const Looks& light = looks(Desktop::Light);
    const Looks& dark = looks(Desktop::Dark);
    QVERIFY2(light.images.size() == 7, "every window drawn, with the score after a hit");
    for (const auto& [name, image] : light.images) {
        QVERIFY2(!image.isNull(), qPrintable(name));
        QVERIFY2(image == dark.image(name),
                 qPrintable(name + " differs between the light and the dark desktop"));
    }
    // The layout's colours: the face grey, the introduction's black, the difficulty white.
    const int bar = light.menuBarHeight;
    QCOMPARE(light.image("frmMain").pixel(500, bar + 200), qRgb(0xD6, 0xD3, 0xCE));
    QCOMPARE(light.image("frmMain").pixel(500, bar / 2), qRgb(0xD6, 0xD3, 0xCE));
    QCOMPARE(light.image("frmIntro").pixel(5, 5), qRgb(0, 0, 0));
    QCOMPARE(light.image("frmIntro").pixel(5, 304), qRgb(255, 255, 255));
    QCOMPARE(light.image("frmAbout").pixel(2, 2), qRgb(0xD6, 0xD3, 0xCE));
    QCOMPARE(light.image("frmSpeed").pixel(311, 257), qRgb(255, 255, 255));
}

void DesktopPaletteTest::textsReadable_data() {
    QTest::addColumn<int>("desktop");
    QTest::addColumn<int>("text");
    for (Desktop desktop : {Desktop::Light, Desktop::Dark}) {
        for (int i = 0; i < int(std::size(Texts)); ++i) {
            QTest::addRow("%s, %s", desktop == Desktop::Light ? "light" : "dark", Texts[i].name)
                << int(desktop) << i;
        }
    }
}

void DesktopPaletteTest::textsReadable() {
    QFETCH(int, desktop);
    QFETCH(int, text);
    const Looks& seen = looks(Desktop(desktop));
    const Text& t = Texts[text];
    const QRect area = t.belowMenus ? t.area.translated(0, seen.menuBarHeight) : t.area;
    const TextColours colours = textColours(seen.image(t.image), area);
    QVERIFY2(colours.ratio() >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                    .arg(colours.text & 0xFFFFFF, 6, 16)
                                                    .arg(colours.background & 0xFFFFFF, 6, 16)
                                                    .arg(colours.ratio(), 0, 'f', 2)));
}

QTEST_APPLESS_MAIN(DesktopPaletteTest)
#include "desktop_palette_test.moc"

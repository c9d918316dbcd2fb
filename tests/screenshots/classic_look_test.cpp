// SPDX-License-Identifier: MIT
// The game window with its menu bar (and with its first list open, and the list), the about
// box, the difficulty window (its text box holding the focus, then its "Ok"), the text box's
// edit menu and the error report look the same, pixel for pixel, on every desktop: under the
// default style, with QT_STYLE_OVERRIDE=Fusion or Windows, and under qt6ct's dark scheme, at
// scale factors 1 and 2. They are drawn in the game's classic style, as Command1 and the
// menus are: the about box's "Ok" in the standard scheme's grey with raised 3-D edges, the
// text box white in a sunken frame. At scale 2 each is its scale-1 shot with every pixel
// doubled, but in its texts and pictures, which are drawn afresh at twice the size. (The
// report's words, button and font: tests/errors.)
//
// The toolkit reads the style it is told to use once per process, so each desktop is shot
// by this program run again as a child (--shoot FOLDER) with that desktop's environment.
#include "core/errors.h"
#include "tests/screenshots/pixels.h"
#include "tests/support/game_fixture.h"
#include "ui/automation.h"
#include "ui/error_report.h"
#include "ui/look/palette.h"
#include "ui/window_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <utility>

namespace {

// The program's own path, for running itself as the shooting child.
QString selfPath;

// The pictures each desktop gives, by file name.
const QStringList Shots = {"main",   "main_list_open",     "list",
                           "about",  "speed_text_focused", "speed_ok_focused",
                           "report", "speed_menu"};

struct Desktop {
    const char* name;
    std::map<QString, QString> environment; // an empty value unsets the variable
};

const Desktop Desktops[] = {
    {"default style", {}},
    {"QT_STYLE_OVERRIDE=Fusion", {{"QT_STYLE_OVERRIDE", "Fusion"}}},
    {"QT_STYLE_OVERRIDE=Windows", {{"QT_STYLE_OVERRIDE", "Windows"}}},
    {"qt6ct's dark scheme",
     {{"QT_QPA_PLATFORMTHEME", "qt6ct"}, {"XDG_CONFIG_HOME", DROVANA_DARK_DESKTOP}}},
};

constexpr int TabKey = 9;
constexpr int LeftKey = 37;
constexpr int SpaceKey = 32;

QImage grabbed(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool save(const QImage& image, const QString& folder, const QString& name) {
    return image.save(folder + "/" + name + ".png");
}

// The child: every window shot on the desktop its environment gives, into `folder`, with
// what the desktop is (its style, and its own window colour, which the game does not follow).
int shootEveryWindow(const QString& folder) {
    tests::GameFixture session;
    QApplication::setCursorFlashTime(0); // a caret that does not blink meanwhile
    game::GameWindow& game = session.game();

    bool saved = save(grabbed(game.frmMain.widget()), folder, "main");
    // The menu bar's first list open, as a click on its title opens it, its first item
    // highlighted: the title pressed in, and the list.
    QMenuBar& bar = *game.frmMain.widget().menuBar();
    bar.setActiveAction(bar.actions().constFirst());
    QMenu* list = bar.actions().constFirst()->menu();
    list->setActiveAction(list->actions().constFirst());
    session.settle();
    saved &= list->isVisible() && save(grabbed(game.frmMain.widget()), folder, "main_list_open") &&
             save(grabbed(*list), folder, "list");
    list->hide();
    session.settle();
    game.mnuAbout.choose();
    session.settle();
    saved &= save(grabbed(game.frmAbout()->built()->frmAbout.widget()), folder, "about");

    game.mnuSpeed.choose();
    session.settle();
    auto& speed = const_cast<ui::Window&>(game.frmSpeed()->built()->frmSpeed);
    game.frmSpeed()->built()->txtSpeed.typeText("3");
    session.settle();
    saved &= speed.widget().findChild<QLineEdit*>()->hasFocus() &&
             save(grabbed(speed.widget()), folder, "speed_text_focused");
    ui::pressKey(speed, {.keyCode = TabKey});
    session.settle();
    saved &= speed.widget().findChild<QAbstractButton*>()->hasFocus() &&
             save(grabbed(speed.widget()), folder, "speed_ok_focused");

    // The text box's menu, opened from the keyboard over the selected text, its first item
    // highlighted as the arrow keys would.
    auto& box = *speed.widget().findChild<QLineEdit*>();
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    saved &= menu != nullptr;
    if (menu) {
        menu->setActiveAction(menu->actions().constFirst());
        session.settle();
        saved &= save(grabbed(*menu), folder, "speed_menu");
        menu->close();
    }

    // The score's overflow, raised by a hit at 32767 as in play, reported as the program does.
    ui::detail::ErrorReport report;
    core::setErrorReporter(
        [&report](const std::string&, const std::string& words) { report.show(words); });
    game.Score = 32767;
    for (int i = 0; i < 14; ++i) {
        ui::pressKey(game.frmMain, {.keyCode = LeftKey});
    }
    game.mnuOne.choose();
    ui::pressKey(game.frmMain, {.keyCode = SpaceKey});
    session.wait(1000);
    session.settle();
    saved &= report.box() && save(grabbed(*report.box()), folder, "report");
    report.close();

    QFile facts(folder + "/desktop.txt");
    saved &= facts.open(QIODevice::WriteOnly);
    facts.write(QApplication::style()->name().toUtf8() + "\n" +
                QByteArray::number(QApplication::palette().color(QPalette::Window).lightness()) +
                "\n");
    return saved ? 0 : 1;
}

// Where two pictures first differ, and by how many pixels; empty if they are the same.
QString difference(const QImage& seen, const QImage& reference) {
    if (seen.size() != reference.size()) {
        return QStringLiteral("%1x%2, not %3x%4")
            .arg(seen.width())
            .arg(seen.height())
            .arg(reference.width())
            .arg(reference.height());
    }
    int count = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) != reference.pixel(x, y)) {
                if (count++ == 0) {
                    first = {x, y};
                }
            }
        }
    }
    if (count == 0) {
        return {};
    }
    return QStringLiteral("%1 pixels differ, the first at %2,%3: %4 instead of %5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(seen.pixel(first) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .arg(reference.pixel(first) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QRgb systemColour(ui::SystemColour index) {
    return ui::detail::toQColor(ui::Colour::system(index)).rgb();
}

int grey(QRgb colour) {
    return qGray(colour);
}

// One desktop's shots at one scale, taken by a child run of this program.
struct Shot {
    QString error;
    std::map<QString, QImage> images;
    QString style;
    int windowLightness = -1;
};

// The colours the game's chrome is drawn in: its faces, 3-D edges, highlight and plain
// texts. A pixel of any other colour is a text's antialiasing or a picture's.
QSet<QRgb> flatColours() {
    const QPalette palette = ui::detail::standardSchemePalette();
    QSet<QRgb> colours;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            colours.insert(palette.color(group, QPalette::ColorRole(role)).rgb());
        }
    }
    return colours;
}

// Where texts and pictures are, in logical pixels: every pixel one logical pixel or less
// from a pixel of neither shot in a flat colour. A text at scale 2 is drawn from the font at
// twice the size, and a picture from its own drawing at twice the size, not doubled, so
// there the two scales may differ; everywhere else, the faces and every edge and frame,
// scale 2 is scale 1 doubled.
QImage textAndPictures(const QImage& one, const QImage& two) {
    const QSet<QRgb> flat = flatColours();
    QImage ink(one.size(), QImage::Format_Mono);
    ink.fill(0);
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            bool inked = !flat.contains(one.pixel(x, y));
            for (int d = 0; d < 4 && !inked; ++d) {
                inked = !flat.contains(two.pixel(2 * x + d % 2, 2 * y + d / 2));
            }
            if (!inked) {
                continue;
            }
            for (int ny = std::max(0, y - 1); ny <= std::min(one.height() - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(one.width() - 1, x + 1); ++nx) {
                    ink.setPixel(nx, ny, 1);
                }
            }
        }
    }
    return ink;
}

} // namespace

class ClassicLookTest : public QObject {
    Q_OBJECT

  public:
    ClassicLookTest();

  private slots:
    void desktopsInEffect();
    void sameOnEveryDesktop_data();
    void sameOnEveryDesktop();
    void classicFaces_data();
    void classicFaces();
    void scaleTwoIsScaleOneDoubled_data();
    void scaleTwoIsScaleOneDoubled();

  private:
    const Shot& shot(int desktop, int scale);
    std::map<std::pair<int, int>, Shot> shots_;
    QTemporaryDir folder_;
};

ClassicLookTest::ClassicLookTest() {
    // DROVANA_KEEP_SHOTS=1 keeps the pictures, to look at them.
    if (qEnvironmentVariableIsSet("DROVANA_KEEP_SHOTS")) {
        folder_.setAutoRemove(false);
        qInfo("the pictures are kept in %s", qPrintable(folder_.path()));
    }
}

const Shot& ClassicLookTest::shot(int desktop, int scale) {
    auto [slot, made] = shots_.try_emplace({desktop, scale});
    Shot& taken = slot->second;
    if (!made) {
        return taken;
    }
    const QString folder = folder_.filePath(QStringLiteral("%1-%2").arg(desktop).arg(scale));
    QDir().mkpath(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", QString::number(scale));
    for (const auto& [name, value] : Desktops[desktop].environment) {
        environment.insert(name, value);
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(selfPath, {"--shoot", folder});
    if (!child.waitForFinished(120'000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        taken.error = QStringLiteral("the shooting child failed (%1): %2")
                          .arg(child.exitCode())
                          .arg(QString::fromLocal8Bit(child.readAllStandardError()));
        return taken;
    }
    for (const QString& name : Shots) {
        taken.images[name] =
            QImage(folder + "/" + name + ".png").convertToFormat(QImage::Format_RGB32);
    }
    QFile facts(folder + "/desktop.txt");
    if (facts.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = facts.readAll().split('\n');
        taken.style = QString::fromUtf8(lines.value(0));
        taken.windowLightness = lines.value(1).toInt();
    }
    return taken;
}

// Each desktop is what it says: the style asked for, and the dark scheme dark.
void ClassicLookTest::desktopsInEffect() {
    // qt6ct's own style is Fusion under another name, as its configuration asks.
    const QString expected[] = {"fusion", "fusion", "windows", "qt6ct-style"};
    for (int d = 0; d < int(std::size(Desktops)); ++d) {
        const Shot& taken = shot(d, 1);
        QVERIFY2(taken.error.isEmpty(), qPrintable(taken.error));
        QVERIFY2(
            taken.style == expected[d],
            qPrintable(QStringLiteral("%1 gave the style %2").arg(Desktops[d].name, taken.style)));
    }
    QVERIFY2(shot(3, 1).windowLightness < 100,
             "qt6ct's dark scheme did not reach the toolkit (is qt6ct installed?)");
    QVERIFY(shot(0, 1).windowLightness > 200);
}

void ClassicLookTest::sameOnEveryDesktop_data() {
    QTest::addColumn<int>("desktop");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("image");
    for (int scale : {1, 2}) {
        for (int d = 1; d < int(std::size(Desktops)); ++d) {
            for (const QString& name : Shots) {
                QTest::addRow("%s, scale %d, %s", Desktops[d].name, scale, qPrintable(name))
                    << d << scale << name;
            }
        }
    }
}

void ClassicLookTest::sameOnEveryDesktop() {
    QFETCH(int, desktop);
    QFETCH(int, scale);
    QFETCH(QString, image);
    const Shot& reference = shot(0, scale);
    const Shot& seen = shot(desktop, scale);
    QVERIFY2(reference.error.isEmpty(), qPrintable(reference.error));
    QVERIFY2(seen.error.isEmpty(), qPrintable(seen.error));
    QVERIFY(!reference.images.at(image).isNull());
    const QString differs = difference(seen.images.at(image), reference.images.at(image));
    QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("unlike the default style: ") + differs));
}

void ClassicLookTest::classicFaces_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QRect>("control"); // in logical pixels
    QTest::addColumn<bool>("raised");   // a button's face; else the text box's sunken frame
    QTest::newRow("the about box's Ok") << "about" << QRect(16, 112, 129, 41) << true;
    QTest::newRow("the difficulty window's text box")
        << "speed_text_focused" << QRect(120, 128, 49, 19) << false;
}

// Read on the default style at scale 1: the control's middle row and column run from its
// outer edge to its face, lit along the top and left and shaded along the bottom and right
// for a raised button, the other way round for the sunken box.
void ClassicLookTest::classicFaces() {
    QFETCH(QString, image);
    QFETCH(QRect, control);
    QFETCH(bool, raised);
    const Shot& taken = shot(0, 1);
    QVERIFY2(taken.error.isEmpty(), qPrintable(taken.error));
    const QImage& seen = taken.images.at(image);
    const QRgb face = systemColour(ui::SystemColour::ButtonFace);
    const QColor inside = QColor(seen.pixel(control.left() + 4, control.top() + 4));
    QCOMPARE(inside, QColor(raised ? face : systemColour(ui::SystemColour::ActiveTitleText)));
    const int midX = control.center().x(), midY = control.center().y();
    const int topEdge =
        std::max(grey(seen.pixel(midX, control.top())), grey(seen.pixel(midX, control.top() + 1)));
    const int bottomEdge = std::min(grey(seen.pixel(midX, control.bottom())),
                                    grey(seen.pixel(midX, control.bottom() - 1)));
    const int leftEdge = std::max(grey(seen.pixel(control.left(), midY)),
                                  grey(seen.pixel(control.left() + 1, midY)));
    if (raised) {
        QVERIFY2(topEdge > grey(face) && leftEdge > grey(face), "lit along the top and left");
        QVERIFY2(bottomEdge < grey(face), "shaded along the bottom");
    } else {
        QVERIFY2(std::min(grey(seen.pixel(midX, control.top())),
                          grey(seen.pixel(midX, control.top() + 1))) < grey(face),
                 "shaded along the top");
        QVERIFY2(std::max(grey(seen.pixel(midX, control.bottom())),
                          grey(seen.pixel(midX, control.bottom() - 1))) >= grey(face),
                 "lit along the bottom");
    }
}

void ClassicLookTest::scaleTwoIsScaleOneDoubled_data() {
    QTest::addColumn<QString>("image");
    for (const QString& name : Shots) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

// Scale 2 is scale 1 with every pixel made a square of two by two, the texts and pictures
// aside: a bevel, a focus frame, the text box's frame or a menu's one device pixel thin at
// scale 2 is half the width it should be, and its inner half shows the face instead.
void ClassicLookTest::scaleTwoIsScaleOneDoubled() {
    QFETCH(QString, image);
    const Shot& one = shot(0, 1);
    const Shot& two = shot(0, 2);
    QVERIFY2(one.error.isEmpty(), qPrintable(one.error));
    QVERIFY2(two.error.isEmpty(), qPrintable(two.error));
    const QImage& small = one.images.at(image);
    const QImage& large = two.images.at(image);
    QCOMPARE(large.size(), small.size() * 2);
    const QImage doubled =
        small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage inked = textAndPictures(small, large);
    int differing = 0, compared = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            if (inked.pixelIndex(x / 2, y / 2) != 0) {
                continue;
            }
            ++compared;
            if (large.pixel(x, y) != doubled.pixel(x, y) && differing++ == 0) {
                first = {x, y};
            }
        }
    }
    if (differing > 0) {
        QFAIL(qPrintable(QStringLiteral("%1 of %2 pixels outside the texts and pictures differ, "
                                        "the first at %3,%4: %5 instead of %6")
                             .arg(differing)
                             .arg(compared)
                             .arg(first.x())
                             .arg(first.y())
                             .arg(describe(large.pixel(first)), describe(doubled.pixel(first)))));
    }
}

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--shoot") {
        return shootEveryWindow(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication application(argc, argv);
    selfPath = QCoreApplication::applicationFilePath();
    ClassicLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "classic_look_test.moc"

// SPDX-License-Identifier: MIT
// The three side windows as the player sees them: each client area's size and background,
// the introduction's rule and its one line of red text, the about box's heading, paragraph
// and button, and the difficulty window's emblems, centred invitation, text box and
// picture button, flat white; the focus frames and the caret that show where the keyboard
// is. Read from the pixels the windows paint.
#include "tests/support/game_fixture.h"
#include "ui/automation.h"
#include "ui/look/palette.h"
#include "ui/window_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

QImage paintedClientArea(const ui::Window& window) {
    return window.widget().surface().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor systemColour(ui::SystemColour index) {
    return ui::detail::toQColor(ui::Colour::system(index));
}

// The smallest box holding every pixel inside `area` that differs from `background`.
QRect inkWithin(const QImage& image, const QRect& area, QRgb background) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Pixels of `colour` anywhere in the image, outside `allowed`.
int strayPixels(const QImage& image, QRgb colour, const QRect& allowed) {
    int stray = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            stray += image.pixel(x, y) == colour && !allowed.contains(x, y);
        }
    }
    return stray;
}

// A control as its window paints it, in the window's own pixels.
QImage paintedControl(QWidget& control) {
    return control.window()
        ->grab(QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return count;
}

// How far apart two colours are, in levels of the channel that differs most.
int levelsApart(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

constexpr int TabKey = 9;

constexpr QRgb Red = 0xffff0000;
constexpr QRgb White = 0xffffffff;

} // namespace

class SideWindowsLookTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { session_ = std::make_unique<tests::GameFixture>(); }
    void cleanup() { session_.reset(); }

    void introductionShowsOneRedLineUnderItsRule() {
        game().mnuIntro.choose();
        const ui::Window& window = game().frmIntro()->built()->frmIntro;
        QImage image = paintedClientArea(window);
        QCOMPARE(image.size(), QSize(561, 364));
        QCOMPARE(QColor(image.pixel(0, 0)), systemColour(ui::SystemColour::ButtonText));
        // The rule: one white row at 4560 twips across the whole width.
        for (int x = 0; x < 561; ++x) {
            QCOMPARE(image.pixel(x, 304), White);
        }
        QCOMPARE(image.pixel(10, 303), image.pixel(0, 0));
        QCOMPARE(image.pixel(10, 305), image.pixel(0, 0));
        // Element 0 alone, its red text inside its own box in the row.
        const QRect first(176, 320, 177, 24);
        QVERIFY(!inkWithin(image, first, image.pixel(0, 0)).isEmpty());
        QCOMPARE(strayPixels(image, Red, first), 0);
        // One slideshow step later, element 1 alone.
        session_->wait(800);
        image = paintedClientArea(window);
        const QRect second(112, 320, 339, 24);
        QCOMPARE(strayPixels(image, Red, second), 0);
        const QRect ink = inkWithin(image, second, image.pixel(0, 0));
        QVERIFY2(ink.width() > 250, "the longer line fills most of its box");
        QVERIFY2(std::abs((ink.left() - 112) - (450 - ink.right())) <= 2, "the text is centred");
    }

    void aboutBoxHeadingParagraphAndButton() {
        game().mnuAbout.choose();
        const QImage image = paintedClientArea(game().frmAbout()->built()->frmAbout);
        QCOMPARE(image.size(), QSize(161, 169));
        const QRgb face = systemColour(ui::SystemColour::ButtonFace).rgb();
        QCOMPARE(image.pixel(0, 0), face);
        const QRect heading = inkWithin(image, QRect(40, 8, 73, 25), face);
        QVERIFY2(heading.height() >= 14, "the 18-point heading is large");
        const QRect paragraph = inkWithin(image, QRect(8, 32, 145, 65), face);
        QVERIFY2(paragraph.height() >= 40, "the paragraph wraps over several lines");
        QVERIFY(paragraph.left() <= 10);
        QVERIFY(!inkWithin(image, QRect(16, 112, 129, 41), face).isEmpty());
        QCOMPARE(inkWithin(image, QRect(0, 98, 161, 13), face), QRect());
    }

    void difficultyWindowEmblemsInvitationAndPictureButton() {
        game().mnuSpeed.choose();
        const QImage image = paintedClientArea(game().frmSpeed()->built()->frmSpeed);
        QCOMPARE(image.size(), QSize(312, 258));
        const QRgb white = systemColour(ui::SystemColour::ActiveTitleText).rgb();
        QCOMPARE(image.pixel(311, 257), white);
        const QImage emblem = QImage(":/pictures/emblem.png").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.copy(0, 0, 102, 104), emblem);
        QCOMPARE(image.copy(208, 0, 102, 104), emblem);
        const QRect invitation = inkWithin(image, QRect(64, 104, 161, 24), white);
        QVERIFY(!invitation.isEmpty());
        QVERIFY2(std::abs((invitation.left() - 64) - (224 - invitation.right())) <= 2,
                 "the invitation is centred in its box");
        QVERIFY(!inkWithin(image, QRect(120, 128, 49, 19), white).isEmpty());
        // The cartoon bomb stands above the caption, centred across the button.
        const QImage bomb =
            QImage(":/pictures/cartoon_bomb.png").convertToFormat(QImage::Format_RGB32);
        const QPoint topLeft = findPicture(image, bomb, QRect(72, 152, 145, 105));
        QVERIFY2(topLeft.x() >= 0, "the bomb picture is on the button");
        QVERIFY(std::abs((topLeft.x() - 72) - (216 - (topLeft.x() + 123))) <= 2);
    }

    // At scale factor 2 the emblem and the cartoon bomb are their drawings made at twice
    // the size, device pixel for device pixel: neither enlarged blocks nor smoothed.
    void difficultyPicturesAtTwiceTheSize() {
        session_.reset();
        qputenv("QT_SCALE_FACTOR", "2");
        session_ = std::make_unique<tests::GameFixture>();
        qunsetenv("QT_SCALE_FACTOR");
        game().mnuSpeed.choose();
        const QImage image = paintedClientArea(game().frmSpeed()->built()->frmSpeed);
        QCOMPARE(image.size(), QSize(624, 516));
        const QImage emblem =
            QImage(":/pictures/emblem@2x.png").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(emblem.size(), QSize(204, 208));
        QCOMPARE(image.copy(0, 0, 204, 208), emblem);
        QCOMPARE(image.copy(416, 0, 204, 208), emblem);
        const QImage bomb =
            QImage(":/pictures/cartoon_bomb@2x.png").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bomb.size(), QSize(248, 138));
        QVERIFY2(findPicture(image, bomb, QRect(144, 304, 290, 210)).x() >= 0,
                 "the button shows the bomb drawn at twice the size");
    }

    // Where the keyboard is shows without a click: the about box's "Ok" wears its focus
    // frame as the box opens, the difficulty window's "Ok" once Tab reaches it, and the
    // text box its caret as the window opens. Each control is compared with itself without
    // the focus.
    void focusShows_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("about box's Ok on opening") << "frmAbout.cmdOk";
        QTest::newRow("difficulty window's Ok after Tab") << "frmSpeed.Command1";
        QTest::newRow("text box's caret on opening") << "frmSpeed.txtSpeed";
    }

    void focusShows() {
        QFETCH(QString, control);
        QApplication::setCursorFlashTime(0); // a caret that does not blink meanwhile
        QWidget* widget = nullptr;
        if (control == "frmAbout.cmdOk") {
            game().mnuAbout.choose();
            widget = game().frmAbout()->built()->frmAbout.widget().findChild<QAbstractButton*>();
        } else {
            game().mnuSpeed.choose();
            auto& window = const_cast<ui::Window&>(game().frmSpeed()->built()->frmSpeed);
            if (control == "frmSpeed.Command1") {
                session_->settle();
                ui::pressKey(window, {.keyCode = TabKey});
                widget = window.widget().findChild<QAbstractButton*>();
            } else {
                widget = window.widget().findChild<QLineEdit*>();
            }
        }
        session_->settle();
        QVERIFY2(widget->hasFocus(), qPrintable(control + " holds the focus"));
        const QImage focused = paintedControl(*widget);
        widget->clearFocus();
        const QImage unfocused = paintedControl(*widget);
        QVERIFY2(differingPixels(focused, unfocused) >= 10,
                 qPrintable(control + " looks the same with and without the focus"));
    }

    // The picture button's face is the window's flat white, not a shaded gradient, and the
    // cartoon bomb's very light grey shows no box on it. Read on its rows between the
    // picture and the caption, and on its columns beside the picture, inside the edges.
    void pictureButtonFaceIsFlatWhite() {
        game().mnuSpeed.choose();
        session_->settle();
        QWidget* button =
            game().frmSpeed()->built()->frmSpeed.widget().findChild<QAbstractButton*>();
        const QImage face = paintedControl(*button);
        const QImage bomb =
            QImage(":/pictures/cartoon_bomb.png").convertToFormat(QImage::Format_RGB32);
        const QPoint at = findPicture(face, bomb, face.rect());
        QVERIFY2(at.x() >= 0, "the bomb picture is on the button");
        const QRgb white = systemColour(ui::SystemColour::ActiveTitleText).rgb();
        const int inside = 4; // the 3-D edges
        const QRect besideLeft(inside, inside, at.x() - inside, face.height() - 2 * inside);
        const QRect besideRight(at.x() + bomb.width(), inside,
                                face.width() - inside - at.x() - bomb.width(),
                                face.height() - 2 * inside);
        const QRect below(inside, at.y() + bomb.height(), face.width() - 2 * inside, 3);
        for (const QRect& area : {besideLeft, besideRight, below}) {
            QVERIFY(!area.isEmpty());
            QCOMPARE(inkWithin(face, area, white), QRect());
        }
        QVERIFY2(levelsApart(bomb.pixel(0, 0), white) <= 4,
                 qPrintable(QStringLiteral("the picture's background is %1 levels from white")
                                .arg(levelsApart(bomb.pixel(0, 0), white))));
    }

  private:
    static QPoint findPicture(const QImage& image, const QImage& picture, const QRect& area) {
        for (int y = area.top(); y + picture.height() <= area.bottom() + 1; ++y) {
            for (int x = area.left(); x + picture.width() <= area.right() + 1; ++x) {
                if (image.copy(x, y, picture.width(), picture.height()) == picture) {
                    return {x, y};
                }
            }
        }
        return {-1, -1};
    }

    game::GameWindow& game() { return session_->game(); }
    std::unique_ptr<tests::GameFixture> session_;
};

QTEST_APPLESS_MAIN(SideWindowsLookTest)
#include "side_windows_look_test.moc"

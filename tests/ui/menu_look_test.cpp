// SPDX-License-Identifier: MIT
// The menus' dropped-down lists as the standard scheme draws them, on the game window's
// own face grey, with raised 3-D edges and the chosen item in the highlight, so the lists
// share the window's palette. Read from the pixels an open list paints, at both scales.
// A menu bar's title under the pointer keeps its caption in place; only a pressed one moves it.
#include "tests/support/game_fixture.h"
#include "ui/look/palette.h"
#include "ui/window_widget.h"

#include <QAction>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

QRgb systemColour(ui::SystemColour index) {
    return ui::detail::toQColor(ui::Colour::system(index)).rgb();
}

// The colour most pixels of an image have.
QRgb commonest(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(most)) {
            most = it.key();
        }
    }
    return most;
}

int grey(QRgb colour) {
    return qGray(colour);
}

// Where a menu bar title's caption is drawn, in the given state: the box round its black
// pixels, the caption's own colour (the edges are lit or grey, never black).
QRect captionDrawn(const QMenuBar& bar, QStyle::State state, int scale) {
    QStyleOptionMenuItem title;
    title.initFrom(&bar);
    title.menuItemType = QStyleOptionMenuItem::Normal;
    title.text = QStringLiteral("File");
    title.rect = QRect(0, 0, 60, bar.height());
    title.state = QStyle::State_Enabled | state;
    QImage image(title.rect.size() * scale, QImage::Format_RGB32);
    image.fill(systemColour(ui::SystemColour::ButtonFace));
    {
        QPainter painter(&image);
        painter.scale(scale, scale); // as the field scaled to its window draws
        bar.style()->drawControl(QStyle::CE_MenuBarItem, &title, &painter, &bar);
    }
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (grey(image.pixel(x, y)) < 40) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    return drawn;
}

} // namespace

class MenuLookTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        session_.reset();
        qunsetenv("QT_SCALE_FACTOR");
    }

    void openListIsTheWindowsFaceWithRaisedEdges_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("scale 1") << 1;
        QTest::newRow("scale 2") << 2;
    }

    void openListIsTheWindowsFaceWithRaisedEdges() {
        QFETCH(int, scale);
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
        session_ = std::make_unique<tests::GameFixture>();
        QMenuBar& bar = *session_->game().frmMain.widget().menuBar();
        auto* file = bar.findChild<QMenu*>("mnuFile");
        // The list as a click on "File" drops it, its first item under the pointer.
        file->popup(bar.mapToGlobal(QPoint(0, bar.height())));
        file->setActiveAction(file->actions().first());
        session_->settle();
        const QImage list = file->grab().toImage().convertToFormat(QImage::Format_RGB32);
        file->hide();

        const QRgb face = systemColour(ui::SystemColour::ButtonFace);
        QCOMPARE(QColor(commonest(list)), QColor(face));
        // Raised: its two outer lines lit along the top and left, in shadow along the
        // bottom and right; each line a logical pixel wide, `scale` device pixels.
        const int right = list.width() - 1, bottom = list.height() - 1;
        const int in = scale; // from the outer line to the inner one
        const int middleX = list.width() / 2, middleY = list.height() / 2;
        const auto lit = [&](QPoint outer, QPoint inner) {
            return std::max(grey(list.pixel(outer)), grey(list.pixel(inner))) > grey(face);
        };
        const auto shaded = [&](QPoint outer, QPoint inner) {
            return std::max(grey(list.pixel(outer)), grey(list.pixel(inner))) < grey(face);
        };
        QVERIFY2(lit({middleX, 0}, {middleX, in}), "the top edge is lit");
        QVERIFY2(lit({0, middleY}, {in, middleY}), "the left edge is lit");
        QVERIFY2(shaded({middleX, bottom}, {middleX, bottom - in}), "the bottom edge is in shadow");
        QVERIFY2(shaded({right, middleY}, {right - in, middleY}), "the right edge is in shadow");
        // "Reset", the item under the pointer, in the scheme's highlight.
        const QRect reset = file->actionGeometry(file->actions().first());
        const QPoint inReset(reset.left() + 4, reset.center().y());
        QCOMPARE(QColor(list.pixel(inReset * scale)),
                 QColor(ui::detail::standardSchemePalette().color(QPalette::Highlight)));
    }

    // A title under the pointer is raised, its caption where it stands; only a title
    // pressed in (its list open) has its caption pushed down and right.
    void onlyAPressedTitleShiftsItsCaption_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("painter at scale 1") << 1;
        QTest::newRow("painter at scale 2") << 2;
    }

    void onlyAPressedTitleShiftsItsCaption() {
        QFETCH(int, scale);
        session_ = std::make_unique<tests::GameFixture>();
        const QMenuBar& bar = *session_->game().frmMain.widget().menuBar();
        const QRect resting = captionDrawn(bar, {}, scale);
        QVERIFY(!resting.isEmpty());
        QCOMPARE(captionDrawn(bar, QStyle::State_Selected, scale), resting);
        QVERIFY2(captionDrawn(bar, QStyle::State_Selected | QStyle::State_Sunken, scale) != resting,
                 "a pressed title's caption does not move");
    }

  private:
    std::unique_ptr<tests::GameFixture> session_;
};

QTEST_APPLESS_MAIN(MenuLookTest)
#include "menu_look_test.moc"

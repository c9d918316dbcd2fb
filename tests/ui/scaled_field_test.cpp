// SPDX-License-Identifier: MIT
// The game window's field drawn scaled to its window, on the offscreen platform: at every
// size the client area shows the designed one scaled by the one factor at which it fits,
// centred, the margin in the window's background colour; the field's outline as thick as a
// pixel scaled, its corners where the scale puts them, the ship on its place; the labels'
// texts scaled with the field. The script tool's shot stays at the designed size, and the
// side windows keep theirs.
#include "tests/support/game_fixture.h"
#include "ui/look/palette.h"
#include "ui/window_widget.h"

#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The client area and the field in pixels, as laid out (15 twips per pixel).
constexpr int ClientWidth = 534, ClientHeight = 458, FieldSide = 457;
constexpr int ShipLeft = 200, ShipTop = 200, ShipWidth = 68, ShipHeight = 60;
// "Bombs Destroyed:" (lblExplain), in pixels.
constexpr int ExplainLeft = 288, ExplainTop = 8, ExplainWidth = 89, ExplainHeight = 17;
constexpr QRgb Black = 0xff000000;

QRgb background() {
    return ui::detail::toQColor(ui::Colour::system(ui::SystemColour::ButtonFace)).rgb();
}

// The columns and rows of `image` within `area` that hold a pixel darker than mid grey.
QRect darkPixels(const QImage& image, const QRect& area) {
    QRect dark;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                dark |= QRect(x, y, 1, 1);
            }
        }
    }
    return dark;
}

} // namespace

class ScaledFieldTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { session_ = std::make_unique<tests::GameFixture>(); }
    void cleanup() { session_.reset(); }

    void fieldFillsItsWindow_data();
    void fieldFillsItsWindow();
    void shotKeepsTheDesignedSize();
    void sideWindowsKeepTheirSize();

  private:
    // The client area (below the menu bar) of the game window resized to `size`, as drawn.
    QImage clientAreaAt(QSize size) {
        ui::detail::WindowWidget& widget = session_->game().frmMain.widget();
        widget.resize(size);
        session_->settle();
        return widget.surface().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<tests::GameFixture> session_;
};

void ScaledFieldTest::fieldFillsItsWindow_data() {
    QTest::addColumn<QSize>("client"); // the client area's size, below the menu bar
    QTest::newRow("smaller, 400 x 330") << QSize(400, 330);
    QTest::newRow("twice the size") << QSize(2 * ClientWidth, 2 * ClientHeight);
    QTest::newRow("wider than the field: margins left and right") << QSize(1900, 1040);
    QTest::newRow("taller than the field: margins above and below") << QSize(600, 1000);
    QTest::newRow("a little larger, 1.3 times") << QSize(694, 595);
}

void ScaledFieldTest::fieldFillsItsWindow() {
    QFETCH(QSize, client);
    ui::detail::WindowWidget& widget = session_->game().frmMain.widget();
    const QImage image = clientAreaAt(client + QSize(0, widget.menuBar()->height()));
    QCOMPARE(image.size(), client);
    const double factor =
        std::min(double(client.width()) / ClientWidth, double(client.height()) / ClientHeight);
    const int originX = int(std::lround((client.width() - ClientWidth * factor) / 2));
    const int originY = int(std::lround((client.height() - ClientHeight * factor) / 2));
    const auto at = [&](double x, double y) {
        return QPoint(originX + int(std::lround(x * factor)),
                      originY + int(std::lround(y * factor)));
    };
    // The outline's corners, and its thickness: as many pixels as one pixel scaled.
    const QPoint topLeft = at(0, 0), bottomRight = at(FieldSide, FieldSide) - QPoint(1, 1);
    QCOMPARE(QColor(image.pixel(topLeft)), QColor(Black));
    QCOMPARE(QColor(image.pixel(bottomRight.x(), topLeft.y())), QColor(Black));
    const int thickness = std::max(1, int(std::lround(factor)));
    const QPoint alongTop(at(FieldSide / 2.0, 0).x(), topLeft.y());
    for (int row = 0; row < thickness; ++row) {
        QVERIFY2(image.pixel(alongTop + QPoint(0, row)) == Black, "the outline is too thin");
    }
    QCOMPARE(QColor(image.pixel(alongTop + QPoint(0, thickness + 1))), QColor(background()));
    // The margin, wherever the field leaves one, and the strip beside the field.
    if (originX > 1) {
        QCOMPARE(QColor(image.pixel(originX / 2, client.height() / 2)), QColor(background()));
        QCOMPARE(QColor(image.pixel(client.width() - 1 - originX / 2, client.height() / 2)),
                 QColor(background()));
    }
    if (originY > 1) {
        QCOMPARE(QColor(image.pixel(client.width() / 2, originY / 2)), QColor(background()));
        QCOMPARE(QColor(image.pixel(client.width() / 2, client.height() - 1 - originY / 2)),
                 QColor(background()));
    }
    // The ship on its place: its middle is the ship, the field beside it plain.
    const QRgb ship = image.pixel(at(ShipLeft + ShipWidth / 2.0, ShipTop + ShipHeight / 2.0));
    QVERIFY2(ship != background() && ship != Black, "the ship is not at its place");
    QCOMPARE(QColor(image.pixel(at(ShipLeft + ShipWidth + 30, ShipTop + 5))), QColor(background()));
    // The ship's widget stands where the field shows it, so a click on it lands on it.
    const QRect shipBox = session_->game().frmMain.widget().surface().childrenRect();
    QVERIFY2(std::abs(shipBox.left() - at(ShipLeft, 0).x()) <= 1 &&
                 std::abs(shipBox.width() - ShipWidth * factor) <= 1.5,
             "the ship's control is not where its picture is drawn");
    // "Bombs Destroyed:" as wide and as tall as the scale makes it, inside its scaled box.
    const QRect box(at(ExplainLeft, ExplainTop),
                    at(ExplainLeft + ExplainWidth, ExplainTop + ExplainHeight));
    const QRect text = darkPixels(image, box);
    QVERIFY2(!text.isEmpty(), "the label's text is not drawn");
    QVERIFY2(text.width() > 0.6 * ExplainWidth * factor && text.height() > 4 * factor,
             qPrintable(QStringLiteral("the label's text is %1 x %2 pixels at the scale %3")
                            .arg(text.width())
                            .arg(text.height())
                            .arg(factor)));
}

// Whatever size the window is shown at, the script tool's picture of it is the designed one.
void ScaledFieldTest::shotKeepsTheDesignedSize() {
    QTemporaryDir folder;
    const ui::Window& window = session_->game().frmMain;
    const QString designed = folder.filePath("designed.png"), large = folder.filePath("large.png");
    QVERIFY(window.saveClientShot(designed.toStdString()).empty());
    clientAreaAt(QSize(1500, 1100));
    QVERIFY(window.saveClientShot(large.toStdString()).empty());
    const QImage before(designed), after(large);
    QCOMPARE(after.size(), QSize(ClientWidth, ClientHeight));
    QVERIFY2(before.convertToFormat(QImage::Format_RGB32) ==
                 after.convertToFormat(QImage::Format_RGB32),
             "the shot of the window shown large differs from the designed one");
}

// A side window keeps its designed size: it cannot be made larger.
void ScaledFieldTest::sideWindowsKeepTheirSize() {
    session_->game().frmMain.menuBar().findByCaption("About")->choose();
    session_->settle();
    const ui::Window& about = session_->game().frmAbout()->built()->frmAbout;
    ui::detail::WindowWidget& widget = about.widget();
    const QSize designed = widget.size();
    widget.resize(designed * 2);
    session_->settle();
    QCOMPARE(widget.size(), designed);
    QCOMPARE(widget.minimumSize(), widget.maximumSize());
}

QTEST_APPLESS_MAIN(ScaledFieldTest)
#include "scaled_field_test.moc"
